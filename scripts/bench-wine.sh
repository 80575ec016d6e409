#!/usr/bin/env bash
# The Wine benchmark of the tree builds: under a load of idle threads and windows, times
# Tarmelon's "First Task" (the first build and two rebuilds) and "Last Task", and the floor
# program's builds (the same system calls and tree inserts, nothing else), alternately in one
# run, and prints the medians and Tarmelon's ratio to the floor at each size. Takes minutes;
# not part of the tests.
#
#   scripts/bench-wine.sh [THREADS...]     (1000 3000 5000 when none are given)
#
# BENCH_ROUNDS sets the rounds per size (5); BENCH_WINDOWS_PER_THREAD the share of the load's
# threads that own a window (a third: "1/3"); BENCH_TARMELON another Tarmelon.exe to time, such
# as an earlier build. Results go to build/bench-wine/results.txt too.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
rounds=${BENCH_ROUNDS:-5}
share=${BENCH_WINDOWS_PER_THREAD:-1/3}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 3000 5000)

cmake --preset win32 >/dev/null
cmake --build --preset win32 >/dev/null
# The run works on copies, so that building again while it runs changes nothing in it.
out=$root/build/bench-wine
programs=$out/programs
rm -rf "$programs"
mkdir -p "$programs"
cp "${BENCH_TARMELON:-$root/build/win32/app/Tarmelon.exe}" "$programs/Tarmelon.exe"
cp "$root"/build/win32/bench/wine/bench_{load,floor,driver}.exe "$programs/"

# Wine's server holds about 3.3 descriptors per thread of the load.
ulimit -Sn "$(ulimit -Hn)"
# Every Wine thread with a window holds a connection to the X server, so the run gets a
# private one that takes as many as X allows.
unset DISPLAY
export WINE_SESSION_XVFB_ARGS="-maxclients 2048"
# shellcheck source=lib/wine-session.sh
source scripts/lib/wine-session.sh
wine_session_start "$root/build/wine"

samples=$out/samples.txt
: >"$samples"

# Runs a program of the run and prints its output without carriage returns.
run() { wine "$@" </dev/null | tr -d '\r'; }

# Appends "SIZE WHO BUILD MILLISECONDS [THREADS]" for every timed build a program printed.
record() {
  local size=$1
  awk -v size="$size" '$1 == "tarmelon" || $1 == "floor" {
    print size, $1, $2, $3, ($1 == "floor" ? $6 : "-") }' >>"$samples"
}

for size in "${sizes[@]}"; do
  windows=$((size * ${share%/*} / ${share#*/}))
  echo "== $size threads, $windows of them with a window: starting the load"
  # The load reads its stop request from one pipe and reports on another.
  rm -f "$out/load.in" "$out/load.out"
  mkfifo "$out/load.in" "$out/load.out"
  wine "$programs/bench_load.exe" "$size" "$windows" <"$out/load.in" >"$out/load.out" 2>&1 &
  load_pid=$!
  exec {load_in}>"$out/load.in" {load_out}<"$out/load.out"
  ready=
  read -r -t 900 ready <&"$load_out" || true
  ready=${ready%$'\r'}
  case $ready in
    ready*) echo "   $ready" ;;
    *) echo "bench-wine: the load did not get ready: $ready" >&2; exit 1 ;;
  esac
  for round in $(seq "$rounds"); do
    echo "   round $round of $rounds"
    run "$programs/bench_driver.exe" "Z:$programs/Tarmelon.exe" | record "$size"
    run "$programs/bench_floor.exe" | record "$size"
  done
  echo stop >&"$load_in"
  wait "$load_pid" || true
  exec {load_in}>&- {load_out}<&-
done

# Medians per size and build, the ratios and the time per thread of the system.
awk '
  function median(key,   n, i, j, t, v) {
    n = count[key]
    if (n == 0) return 0
    for (i = 1; i <= n; i++) v[i] = value[key, i]
    for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  {
    key = $1 SUBSEP $2 SUBSEP $3
    value[key, ++count[key]] = $4
    if ($2 == "floor") { threadsKey = $1 SUBSEP "threads"; value[threadsKey, ++count[threadsKey]] = $5 }
    if (!($1 in seen)) { seen[$1] = 1; order[++sizes] = $1 }
  }
  END {
    printf "\n| load threads | threads seen | Tarmelon first | rebuild | Last Task | floor first | floor rebuild | ratio first | ratio rebuild | µs/thread first | µs/thread rebuild | floor µs/thread |\n"
    printf "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n"
    for (s = 1; s <= sizes; s++) {
      size = order[s]
      threads = median(size SUBSEP "threads")
      tf = median(size SUBSEP "tarmelon" SUBSEP "first"); tr = median(size SUBSEP "tarmelon" SUBSEP "rebuild")
      tl = median(size SUBSEP "tarmelon" SUBSEP "last")
      ff = median(size SUBSEP "floor" SUBSEP "first"); fr = median(size SUBSEP "floor" SUBSEP "rebuild")
      printf "| %d | %d | %.0f ms | %.0f ms | %.0f ms | %.0f ms | %.0f ms | %.2f | %.2f | %.0f | %.0f | %.0f |\n",
        size, threads, tf, tr, tl, ff, fr, ff ? tf / ff : 0, fr ? tr / fr : 0,
        threads ? 1000 * tf / threads : 0, threads ? 1000 * tr / threads : 0, threads ? 1000 * fr / threads : 0
    }
  }' "$samples" | tee "$out/results.txt"
echo "Samples: $samples"
