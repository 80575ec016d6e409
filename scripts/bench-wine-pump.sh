#!/usr/bin/env bash
# The Wine benchmark of a long build's pacing: under a load, times Tarmelon's "First Task" (the
# first build and two rebuilds) and "Last Task" and, from a second thread, the longest stretch
# in which the main window answered no message, for this Tarmelon and for one without the
# pacing, alternately in one run; prints the medians and the ratio of the build times. Wine's
# server and the measured programs run on chosen cores (scripts/lib/bench-placement.sh: the
# same one unless TARMELON_BENCH_PLACEMENT=across). Takes minutes; not part of the tests.
#
#   scripts/bench-wine-pump.sh [LOAD...]     (threads:5000 windows:20000 when none are given)
#
# A load is threads:N (N idle threads, a third of them with a window, as scripts/bench-wine.sh
# makes them) or windows:N (one thread of one program with N hidden windows). BENCH_ROUNDS sets
# the rounds per load (5); BENCH_BASELINE a Tarmelon.exe without the pacing, else one is built
# from the commit before it came. Results go to build/bench-pump/results.txt too.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD
rounds=${BENCH_ROUNDS:-5}
loads=("$@")
[ ${#loads[@]} -gt 0 ] || loads=(threads:5000 windows:20000)

out=$root/build/bench-pump
programs=$out/programs
mkdir -p "$out"
cmake --preset win32 >/dev/null
cmake --build --preset win32 >/dev/null
baseline=${BENCH_BASELINE:-}
if [ -z "$baseline" ]; then
  before=$(git log --diff-filter=A --format=%H -- app/BuildFeedback.cpp | tail -n 1)^
  rm -rf "$out/baseline"
  git worktree add --force --detach "$out/baseline" "$before" >/dev/null
  (cd "$out/baseline" && cmake --preset win32 >/dev/null && cmake --build --preset win32 --target Tarmelon >/dev/null)
  cp "$out/baseline/build/win32/app/Tarmelon.exe" "$out/baseline.exe"
  git worktree remove --force "$out/baseline"
  baseline=$out/baseline.exe
fi
# The run works on copies, so that building again while it runs changes nothing in it.
rm -rf "$programs"
mkdir -p "$programs/pump" "$programs/baseline"
cp "$root/build/win32/app/Tarmelon.exe" "$programs/pump/Tarmelon.exe"
cp "$baseline" "$programs/baseline/Tarmelon.exe"
cp "$root"/build/win32/bench/wine/bench_{load,window_load,driver}.exe "$programs/"

# shellcheck source=lib/bench-session.sh
source scripts/lib/bench-session.sh
bench_session_start "$root/build/wine-pump"

samples=$out/samples.txt
: >"$samples"
for load in "${loads[@]}"; do
  kind=${load%%:*}
  size=${load#*:}
  echo "== $load: starting the load"
  case $kind in
    threads) bench_load_start "$out" 1800 "$programs/bench_load.exe" "$size" $((size / 3)) ;;
    windows) bench_load_start "$out" 1800 "$programs/bench_window_load.exe" "$size" ;;
    *) echo "bench-wine-pump: no load $load" >&2; exit 1 ;;
  esac
  for round in $(seq "$rounds"); do
    echo "   round $round of $rounds"
    # Which goes first alternates, so that a drift of the machine's speed favours neither.
    order=(pump baseline)
    [ $((round % 2)) -eq 0 ] && order=(baseline pump)
    for who in "${order[@]}"; do
      bench_pinned wine "$programs/bench_driver.exe" "Z:$programs/$who/Tarmelon.exe" 2 --probe </dev/null |
        tr -d '\r' |
        awk -v load="$load" -v round="$round" -v who="$who" '$1 == "tarmelon" { print load, round, who, $2, $3, $6 }' \
          >>"$samples"
    done
  done
  bench_load_stop
done

echo
{ bench_placement; awk -f scripts/lib/bench-pump-report.awk "$samples"; } | tee "$out/results.txt"
echo "Samples: $samples"
