# Shared by the scripts: build folders, the Wine prefix, a persistent wineserver.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

# The Windows architectures, each built in a tree of its own: build/x86, build/x64.
architectures=(x86 x64)
declare -A toolchain=([x86]=i686-w64-mingw32 [x64]=x86_64-w64-mingw32)

build_windows() {
  local arch
  for arch in "${architectures[@]}"; do
    echo "== building for $arch"
    cmake -S "$top" -B "$top/build/$arch" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$top/cmake/${toolchain[$arch]}.cmake" >/dev/null
    cmake --build "$top/build/$arch" -j "$jobs"
  done
}

# The Wine prefix of one tree, made quietly if missing, with a wineserver kept
# running so that each program start costs a fraction of a second.
start_wine() {
  export WINEPREFIX="$top/build/$1/wineprefix"
  "$top/cmake/wine-prefix.sh" start "$WINEPREFIX"
}

stop_wine() { [[ -n "${WINEPREFIX:-}" ]] && "$top/cmake/wine-prefix.sh" stop "$WINEPREFIX"; }
