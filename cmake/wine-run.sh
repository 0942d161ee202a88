#!/bin/sh
# Runs a Windows program under Wine, quietly, in the project's own prefix.
# WINEPREFIX names the prefix (each build tree's tests set their own); it
# defaults to build/wineprefix beside this checkout and is made if missing.
here=$(cd "$(dirname "$0")" && pwd)
: "${WINEPREFIX:=$here/../build/wineprefix}"
export WINEPREFIX
. "$here/wine-environment.sh"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$here/wine-prefix.sh" start "$WINEPREFIX" || exit 1
fi
exec wine "$@"
