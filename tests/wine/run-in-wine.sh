#!/usr/bin/env bash
# Runs one Windows program under Wine in a session of its own (private 32-bit prefix; $DISPLAY,
# or else a private Xvfb), stops it after TARMELON_WINE_TIMEOUT seconds (default 120), then
# ends every process the session started. Exits with the program's status. With
# TARMELON_WINE_DPI set, the session's screen runs at that many pixels per inch.
# Usage: run-in-wine.sh [--wine-dir DIR] PROGRAM.exe [ARGUMENT...]
#   DIR holds the template prefix and the sessions' prefixes (default: ./wine).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../scripts/lib/wine-session.sh
source "$here/../../scripts/lib/wine-session.sh"

wine_dir=$PWD/wine
if [ "${1:-}" = --wine-dir ]; then
  [ $# -ge 2 ] || { echo "run-in-wine: --wine-dir needs a folder" >&2; exit 2; }
  wine_dir=$2
  shift 2
fi
[ $# -ge 1 ] || { echo "usage: run-in-wine.sh [--wine-dir DIR] PROGRAM.exe [ARGUMENT...]" >&2; exit 2; }
program=$1
shift
[ -f "$program" ] || { echo "run-in-wine: no program $program" >&2; exit 2; }

limit=${TARMELON_WINE_TIMEOUT:-120}
wine_session_start "$wine_dir"
status=0
timeout -k 10 "$limit" wine "$program" "$@" </dev/null || status=$?
if [ "$status" -eq 124 ]; then
  echo "run-in-wine: $(basename "$program") did not finish within $limit s" >&2
fi
exit "$status"
