# Shared by the scripts: build folders, the Wine prefix, a persistent wineserver.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
export WINEPREFIX="${WINEPREFIX:-$top/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

build_windows() {
  cmake -S "$top" -B "$top/build/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/i686-w64-mingw32.cmake" >/dev/null
  cmake --build "$top/build/win" -j "$jobs"
}

# A quiet Wine prefix of the project's own, and a wineserver kept running so
# that each program start costs a fraction of a second.
start_wine() {
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "gameport: creating the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  (setsid wineserver -p >/dev/null 2>&1 </dev/null &)
  # Start Wine's own services now, detached: started by the first test they
  # would inherit the test runner's output and keep it waiting.
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

stop_wine() { wineserver -k >/dev/null 2>&1 || true; }
