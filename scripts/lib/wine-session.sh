# Sourced by tests/wine/run-in-wine.sh and scripts/run.sh: a Wine session made of a private
# 32-bit prefix that no other session shares, a display, and the clean-up of every process
# the session started. Works as root, without stdin, and many sessions at once.
#
#   wine_session_start STATE_DIR        sets WINEPREFIX (and DISPLAY when none is set); an
#                                       EXIT trap ends the session. With TARMELON_WINE_DPI
#                                       set, the prefix's screen runs at that many pixels
#                                       per inch (96 when unset). With TARMELON_WINE_WM=openbox
#                                       a private X server runs that window manager, as every
#                                       Windows desktop has one; none runs otherwise
#   wine_session_has_private_display    true when the session started its own X server
#
# WINE_SESSION_XVFB_ARGS, when set, adds options to the private X server's command line.

# No Mono or Gecko install prompts, no debug channels, a 32-bit Windows. A test adds load
# orders of its own in TARMELON_WINE_DLLOVERRIDES ("name,name=n,b"): Wine reads them when a
# process starts, from the environment it was started with, so a program under test cannot
# set them for the programs it starts.
export WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=${TARMELON_WINE_DLLOVERRIDES:+;$TARMELON_WINE_DLLOVERRIDES}"

wine_session_state_dir=
wine_session_xvfb_pid=
wine_session_wm_pid=
wine_session_prefix=

wine_session_fail() {
  echo "wine-session: $*" >&2
  exit 1
}

# Polls COMMAND... every tenth of a second until it succeeds or SECONDS have passed.
wine_session_poll() {
  local seconds=$1; shift
  local tries=$((seconds * 10))
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

wine_session_display_ready() {
  local number
  number=$(cat "$wine_session_state_dir/display.$$" 2>/dev/null) || return 1
  [ -n "$number" ] && [ -S "/tmp/.X11-unix/X$number" ] || return 1
  export DISPLAY=":$number"
}

# Xvfb picks a free display number itself and reports it once it accepts clients, so
# sessions started together never race for the same number.
wine_session_start_xvfb() {
  command -v Xvfb >/dev/null || wine_session_fail "no DISPLAY and no Xvfb (scripts/install-deps.sh installs it)"
  # shellcheck disable=SC2086 # the options are words on purpose
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 ${WINE_SESSION_XVFB_ARGS:-} \
    3>"$wine_session_state_dir/display.$$" </dev/null >/dev/null 2>&1 &
  wine_session_xvfb_pid=$!
  wine_session_poll 20 wine_session_display_ready || wine_session_fail "Xvfb did not start within 20 s"
}

wine_session_wm_manages() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# The window manager has taken the screen once it names its check window on the root window.
wine_session_start_wm() {
  case $1 in
    openbox) ;;
    *) wine_session_fail "TARMELON_WINE_WM must be openbox or unset, not '$1'" ;;
  esac
  command -v "$1" >/dev/null || wine_session_fail "no $1 (scripts/install-deps.sh installs it)"
  command -v xprop >/dev/null || wine_session_fail "no xprop (scripts/install-deps.sh installs it)"
  "$1" --sm-disable </dev/null >/dev/null 2>&1 &
  wine_session_wm_pid=$!
  wine_session_poll 20 wine_session_wm_manages || wine_session_fail "$1 did not manage the screen within 20 s"
}

# The template prefix is made once per Wine version and version of this file, under a lock,
# and published by a rename only once it is complete, so a session never sees a half-made one.
wine_session_template() {
  local template=$1
  if [ ! -d "$template" ]; then
    (
      flock -w 600 9 || wine_session_fail "timed out waiting for another session to make the prefix"
      if [ ! -d "$template" ]; then
        rm -rf "$template.partial"
        WINEPREFIX="$template.partial" timeout -k 10 300 wineboot -i </dev/null >/dev/null 2>&1 \
          || wine_session_fail "wineboot did not finish within 300 s"
        WINEPREFIX="$template.partial" timeout -k 10 60 wineserver -w
        # Wine's own TrueType fonts (Marlett draws the caption buttons, Tahoma is the default
        # GUI face) are found only in the prefix's font folder.
        cp /usr/share/wine/fonts/*.ttf "$template.partial/drive_c/windows/Fonts/"
        mv "$template.partial" "$template"
      fi
    ) 9>"$wine_session_state_dir/prefix-template.lock" || exit 1
  fi
}

# A session's prefix is a copy of the template; the system DLLs, most of its size, are hard
# links because Wine only reads them.
wine_session_copy_prefix() {
  local template=$1 system32=drive_c/windows/system32
  wine_session_prefix=$(mktemp -d "$wine_session_state_dir/sessions/prefix.XXXXXX")
  tar -C "$template" --exclude="./$system32" -cf - . | tar -C "$wine_session_prefix" -xf -
  cp -al "$template/$system32" "$wine_session_prefix/$system32"
  export WINEPREFIX="$wine_session_prefix"
}

wine_session_end() {
  if [ -n "$wine_session_prefix" ]; then
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    timeout 30 wineserver -w >/dev/null 2>&1 || true
    rm -rf "$wine_session_prefix"
  fi
  if [ -n "$wine_session_wm_pid" ]; then
    kill "$wine_session_wm_pid" 2>/dev/null || true
    wait "$wine_session_wm_pid" 2>/dev/null || true
  fi
  if [ -n "$wine_session_xvfb_pid" ]; then
    kill "$wine_session_xvfb_pid" 2>/dev/null || true
    wait "$wine_session_xvfb_pid" 2>/dev/null || true
  fi
  rm -f "$wine_session_state_dir/display.$$"
}

# The screen's pixels per inch, as the display settings of the system keep them.
wine_session_set_dpi() {
  [[ $1 =~ ^[0-9]+$ ]] && [ "$1" -ge 48 ] || wine_session_fail "TARMELON_WINE_DPI must be a whole number from 48 up, not '$1'"
  timeout -k 10 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    </dev/null >/dev/null 2>&1 || wine_session_fail "could not set the prefix's DPI to $1"
}

wine_session_has_private_display() {
  [ -n "$wine_session_xvfb_pid" ]
}

wine_session_start() {
  mkdir -p "$1/sessions"
  wine_session_state_dir=$(cd "$1" && pwd)
  trap wine_session_end EXIT
  trap 'exit 143' TERM
  trap 'exit 130' INT
  if [ -z "${DISPLAY:-}" ]; then
    wine_session_start_xvfb
    [ -z "${TARMELON_WINE_WM:-}" ] || wine_session_start_wm "$TARMELON_WINE_WM"
  fi
  local recipe
  recipe=$({ wine --version; cat "${BASH_SOURCE[0]}"; } | md5sum | cut -c1-12)
  local template="$wine_session_state_dir/prefix-template-$recipe"
  wine_session_template "$template"
  wine_session_copy_prefix "$template"
  [ -z "${TARMELON_WINE_DPI:-}" ] || wine_session_set_dpi "$TARMELON_WINE_DPI"
}
