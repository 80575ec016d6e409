# Sourced by the Wine benchmarks after wine_session_start: puts Wine's server and every measured
# program on chosen cores, since a Wine program costs several times more when it runs on another
# core than the server it asks, and a scheduler that moves them mixes the two costs in one run.
#
#   bench_placement_start      waits for any server of the prefix to end, starts the session's
#                              server on its core, persistent until the session ends, and
#                              prints the placement
#   bench_pinned COMMAND...    runs COMMAND on the programs' core (Wine's own children inherit it)
#   bench_placement            the placement as one line, for the results
#
# TARMELON_BENCH_PLACEMENT: "same" (the default) puts the programs on the server's core,
# "across" on another one. TARMELON_BENCH_CORE: the server's core (the last core this shell may
# use when unset); across, the programs take the allowed core before it (or after, from core 0).

bench_server_core=
bench_program_core=
bench_server_pid=

bench_placement_fail() {
  echo "bench-placement: $*" >&2
  exit 1
}

# The cores this shell may run on, one a line.
bench_allowed_cores() {
  local list range
  list=$(taskset -pc $$ | sed 's/.*: *//')
  for range in ${list//,/ }; do
    if [[ $range == *-* ]]; then seq "${range%-*}" "${range#*-}"; else echo "$range"; fi
  done
}

bench_choose_cores() {
  local placement=${TARMELON_BENCH_PLACEMENT:-same} cores
  mapfile -t cores < <(bench_allowed_cores)
  bench_server_core=${TARMELON_BENCH_CORE:-${cores[-1]}}
  local i index=
  for i in "${!cores[@]}"; do [ "${cores[$i]}" = "$bench_server_core" ] && index=$i; done
  [ -n "$index" ] || bench_placement_fail "core $bench_server_core is not one this shell may use (${cores[*]})"
  case $placement in
    same) bench_program_core=$bench_server_core ;;
    across)
      [ ${#cores[@]} -gt 1 ] || bench_placement_fail "\"across\" needs two cores; this shell may use one"
      if [ "$index" -gt 0 ]; then bench_program_core=${cores[$((index - 1))]}; else bench_program_core=${cores[1]}; fi
      ;;
    *) bench_placement_fail "TARMELON_BENCH_PLACEMENT must be \"same\" or \"across\", not \"$placement\"" ;;
  esac
}

bench_placement() {
  local where="the same core"
  [ "$bench_server_core" = "$bench_program_core" ] || where="different cores"
  echo "placement: wineserver on core $bench_server_core, the measured programs on core $bench_program_core ($where)"
}

bench_placement_start() {
  bench_choose_cores
  # A server that an earlier command of the session started would keep its own placement.
  timeout 30 wineserver -w || bench_placement_fail "the prefix's server did not end"
  taskset -c "$bench_server_core" wineserver --persistent --foreground </dev/null >/dev/null 2>&1 &
  bench_server_pid=$!
  local tries=50
  until taskset -pc "$bench_server_pid" 2>/dev/null | grep -q ": $bench_server_core\$"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] && kill -0 "$bench_server_pid" 2>/dev/null || bench_placement_fail "wineserver did not start on core $bench_server_core"
    sleep 0.1
  done
  bench_placement
}

bench_pinned() { taskset -c "$bench_program_core" "$@"; }
