#!/usr/bin/env bash
# The soak: builds the native tree (and with it the Windows tree), then runs Tarmelon under
# Wine on a desktop that a churn program keeps busy, for BUILDS builds (default 500), "First
# Task" and "Last Task" in turn. Prints a line per 50 builds and one summary line; exits
# non-zero on a crash, an error box, a stuck build or private bytes that keep growing.
# Usage: scripts/soak.sh [BUILDS]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

builds=${1:-500}
case $builds in '' | *[!0-9]*) echo "usage: scripts/soak.sh [BUILDS]" >&2; exit 2 ;; esac

scripts/install-deps.sh
cmake --preset native >/dev/null
cmake --build --preset native
soak=build/native/win32/tests/wine/soak/soak.exe
[ -f "$soak" ] || { echo "soak: no $soak (is the Windows tree built? TARMELON_WINE_TESTS)" >&2; exit 2; }

# The soak finds the programs it starts from its working folder, as the test entries do.
top=$PWD
work=$(dirname "$soak")/soak.work
mkdir -p "$work"
cd "$work"
# About a second a build at the most, and a minute to start.
TARMELON_WINE_TIMEOUT=$((builds + 60)) exec "$top/tests/wine/run-in-wine.sh" --wine-dir "$top/build/native/wine" \
  "$top/$soak" "$builds"
