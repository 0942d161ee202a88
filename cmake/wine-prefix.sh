#!/bin/sh
# The Wine prefix of one build tree, made once and shared by its tests.
#   wine-prefix.sh start DIR   make DIR a quiet prefix that runs 32- and 64-bit
#                              programs, if it is not one yet, and keep a
#                              wineserver running for it
#   wine-prefix.sh stop DIR    stop that wineserver
# Making a prefix is serialized with a lock beside it, so tests started in
# parallel on a fresh tree wait for one another instead of each booting Wine.
set -eu
action=$1
WINEPREFIX=$(mkdir -p "$2" && cd "$2" && pwd)
export WINEPREFIX
. "$(dirname "$0")/wine-environment.sh"

case "$action" in
  start)
    (
      flock 9
      # A prefix made before 64-bit Wine was installed cannot run 64-bit programs.
      if [ -f "$WINEPREFIX/system.reg" ] && grep -q '^#arch=win32' "$WINEPREFIX/system.reg"; then
        wineserver -k >/dev/null 2>&1 || true
        find "$WINEPREFIX" -mindepth 1 -delete
      fi
      if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "gameport: creating the Wine prefix $WINEPREFIX" >&2
        WINEARCH=win64 wineboot -i >/dev/null 2>&1 </dev/null || true
        wineserver -w
      fi
    ) 9>"$WINEPREFIX.lock"
    # Detached, with no output the caller would wait on.
    (setsid wineserver -p >/dev/null 2>&1 </dev/null &)
    # Wine's own services, started now and detached: started by the first
    # program they would inherit its output and keep its caller waiting.
    wine cmd /c exit >/dev/null 2>&1 </dev/null || true
    ;;
  stop)
    wineserver -k >/dev/null 2>&1 || true
    ;;
  *)
    echo "usage: wine-prefix.sh start|stop DIR" >&2
    exit 2
    ;;
esac
