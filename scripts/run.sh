#!/usr/bin/env bash
# Installs what is missing, builds Tarmelon.exe (win32 preset) and runs it under Wine. With a
# display it runs there until its window is closed; without one it runs on a private X
# server, saves a screenshot of the main window and ends.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD

scripts/install-deps.sh
cmake --preset win32
cmake --build --preset win32

# shellcheck source=lib/wine-session.sh
source scripts/lib/wine-session.sh
program=$root/build/win32/app/Tarmelon.exe
caption="Tarmelon, Brantic srl"
screenshot=$root/build/screenshots/tarmelon.png
[ -f "$program" ] || wine_session_fail "no $program: the build made no program"

wine_session_start "$root/build/wine"
if ! wine_session_has_private_display; then
  echo "Running Tarmelon on $DISPLAY"
  wine "$program"
  exit
fi

echo "No display: running Tarmelon on a private X server ($DISPLAY)"
# With no window manager there, Wine draws the window frames itself, so the capture shows
# the caption and borders too.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
wine "$program" </dev/null &
program_pid=$!

main_window() {
  window=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1)
  [ -n "$window" ] && return 0
  kill -0 "$program_pid" 2>/dev/null || wine_session_fail "Tarmelon ended before its main window appeared"
  return 1
}
# The picture is taken once two captures in a row are the same: the window has finished drawing.
window_settled() {
  import -window "$window" "png:$screenshot.new" 2>/dev/null || return 1
  local now
  now=$(md5sum <"$screenshot.new")
  [ "$now" = "${last_capture:-}" ] && return 0
  last_capture=$now
  return 1
}

wine_session_poll 60 main_window || wine_session_fail "no window \"$caption\" within 60 s"
mkdir -p "$(dirname "$screenshot")"
wine_session_poll 20 window_settled || echo "The window was still changing after 20 s; saving the last capture"
mv "$screenshot.new" "$screenshot"
echo "Screenshot of the main window: $screenshot"
