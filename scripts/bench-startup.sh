#!/usr/bin/env bash
# The Wine benchmark of the start-up and the About box: starts Tarmelon and the bare program
# (bench/wine/BareMain.cpp: the same window and About box in plain Win32) in alternate order,
# round after round, times each from outside with bench_startup, and prints per figure the
# medians and the median of the rounds' ratios of Tarmelon to the bare program, with the lowest
# and highest. Takes a minute or two; not part of the tests.
#
#   scripts/bench-startup.sh [ROUNDS]      (9 when not given)
#
# BENCH_TARMELON names another Tarmelon.exe to time, such as an earlier build. Wine's server
# and the programs run on cores of their own choice (scripts/lib/bench-placement.sh: the same
# core unless TARMELON_BENCH_PLACEMENT=across). Results go to build/bench-startup/results.txt.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
rounds=${1:-9}

# shellcheck source=lib/bench-session.sh
source scripts/lib/bench-session.sh
out=$root/build/bench-startup
programs=$out/programs
bench_copy_programs "$out" "${BENCH_TARMELON:-$root/build/win32/app/Tarmelon.exe}" bare startup
bench_session_start "$root/build/wine"

samples=$out/samples.txt
: >"$samples"

# The private memory of the idle program (kilobytes), twice: all that no other process maps,
# resident or swapped, the pages of its program file included (those the copy into the run's
# folder left unwritten to disk count as its own); and the anonymous pages, which no file backs,
# and swap: what Windows counts as a process's private bytes, which leave out the pages of its
# image. The program's command line is the path the driver started it by.
private_memory() {
  local pid
  pid=$(pgrep -f -x -- "$1" | head -n 1)
  [ -n "$pid" ] || { echo "bench-startup: cannot find the process of $1" >&2; exit 1; }
  awk '/^Private_(Clean|Dirty):/ { all += $2 }
       /^Anonymous:/ { unbacked += $2 }
       /^Swap:/ { all += $2; unbacked += $2 }
       END { print all, unbacked }' "/proc/$pid/smaps_rollup"
}

# Times one start of a program and appends "ROUND WHO FIGURE VALUE" for each figure.
measure() {
  local round=$1 who=$2 exe="Z:$programs/$3" line all unbacked
  coproc DRIVER { bench_pinned wine "$programs/bench_startup.exe" "$exe"; }
  local driver=$DRIVER_PID  # bash forgets it once the driver has ended
  while IFS= read -r line <&"${DRIVER[0]}"; do
    line=${line%$'\r'}
    case $line in
      measure-memory)
        read -r all unbacked < <(private_memory "$exe")
        [ -n "$unbacked" ] || exit 1
        echo "$round $who memory $all" >>"$samples"
        echo "$round $who unbacked $unbacked" >>"$samples"
        echo go >&"${DRIVER[1]}"
        ;;
      [a-z]*" "[0-9]*) echo "$round $who $line" >>"$samples" ;;
      *) echo "bench-startup: $line" >&2 ;;
    esac
  done
  wait "$driver"
}

echo "   warming up"
measure 0 tarmelon Tarmelon.exe
measure 0 bare bench_bare.exe
for round in $(seq "$rounds"); do
  echo "   round $round of $rounds"
  if [ $((round % 2)) -eq 1 ]; then
    measure "$round" tarmelon Tarmelon.exe
    measure "$round" bare bench_bare.exe
  else
    measure "$round" bare bench_bare.exe
    measure "$round" tarmelon Tarmelon.exe
  fi
done

echo
{ bench_placement; awk -f scripts/lib/startup-report.awk "$samples"; } | tee "$out/results.txt"
echo "Samples: $samples"
