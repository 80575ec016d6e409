# Sourced by the Wine benchmarks: the session they measure in, a private X server and Wine
# prefix with Wine's server and the measured programs placed on their cores.
#
#   bench_session_start STATE_DIR   starts the session (wine-session.sh) on a private X server
#                                   and places the server (bench-placement.sh)
here_bench_session=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine-session.sh
source "$here_bench_session/wine-session.sh"
# shellcheck source=bench-placement.sh
source "$here_bench_session/bench-placement.sh"

bench_session_start() {
  # Wine's server holds about 3.3 descriptors per thread of a load, and every Wine thread with
  # a window holds a connection to the X server, so the run gets a private one that takes as
  # many as X allows.
  ulimit -Sn "$(ulimit -Hn)"
  unset DISPLAY
  export WINE_SESSION_XVFB_ARGS="-maxclients 2048"
  wine_session_start "$1"
  bench_placement_start
}
