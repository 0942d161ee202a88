#!/usr/bin/env bash
# The ZIP as a host author gets it, made by the one packaging command from this
# tree and the 64-bit tree beside it (build/x64) when that one exists: exactly
# the kit's files; unpacked, each architecture's programs run beside its DLL,
# and the CMake example finds the package and builds and runs for each.
source "$(dirname "$0")/../monitor/commun.sh"
: "${GP_SOURCE:?}" "${GP_ARBRE:?}" "${GP_CMAKE:?}" "${GP_VERSION:?}"

declare -A toolchain=([x86]=i686-w64-mingw32 [x64]=x86_64-w64-mingw32)
declare -A format=([x86]=pei-i386 [x64]=pei-x86-64)
x64=$(cd "$GP_ARBRE/.." && pwd)/x64
architectures=(x86)
[[ -f $x64/CMakeCache.txt ]] && architectures+=(x64)

"$GP_CMAKE" -DARBRES="$GP_ARBRE;$x64" -DSORTIE="$tmp/zip" -P "$GP_SOURCE/packaging/kit.cmake" >"$tmp/kit.log" 2>&1 ||
  { echec "the packaging command failed: $(cat "$tmp/kit.log")"; fin; }
racine=gameport-$GP_VERSION-windows
zip=$tmp/zip/$racine.zip
[[ -f $zip ]] || { echec "no $racine.zip: $(ls "$tmp/zip")"; fin; }
if [[ ${#architectures[@]} -eq 1 ]]; then
  contient "$tmp/kit.log" "no build tree at $x64: the kit holds x86 only" "the packaging says the x64 tree is missing"
fi

attendus="LICENSE
README.md
cmake/gameportConfig.cmake
cmake/gameportConfigVersion.cmake
examples/c/dynamique.c
examples/c/exemple.c
examples/cmake/CMakeLists.txt
examples/cmake/hote.c
examples/pascal/exemple.pas
examples/python/exemple.py
examples/vba/exemple.bas
gameport.bas
gameport.h
gameport.json
gameport.pas
gameport.py"
for a in "${architectures[@]}"; do
  attendus+=$(printf '\n%s/%s' "$a" gameport-dynamique.exe "$a" gameport-exemple.exe "$a" gameport-monitor.exe "$a" gameport-panel.exe \
    "$a" gameport.dll "$a" gameport.lib)
done
# The files of the archive, directories left out, below its top folder
# (CMake reads ZIP archives itself, so no unzip program is needed).
"$GP_CMAKE" -E tar tf "$zip" >"$tmp/entrees"
grep -v '/$' "$tmp/entrees" | sed "s|^$racine/||" | LC_ALL=C sort >"$tmp/liste"
diff <(LC_ALL=C sort <<<"$attendus") "$tmp/liste" >"$tmp/diff" ||
  echec "the archive does not hold exactly the kit (< missing, > extra):$(printf '\n'; cat "$tmp/diff")"
grep -qv "^$racine/" "$tmp/entrees" && echec "entries outside the top folder $racine/"

mkdir "$tmp/kit"
(cd "$tmp/kit" && "$GP_CMAKE" -E tar xf "$zip") || echec "the archive does not unpack"
kit="$tmp/kit/$racine"
grep -q '^# gameport.dll for host authors' "$kit/README.md" || echec "README.md is not the host authors' README"
grep -q '^MIT License' "$kit/LICENSE" || echec "LICENSE is not the MIT license"

for a in "${architectures[@]}"; do
  objdump=${toolchain[$a]}-objdump
  "$objdump" -f "$kit/$a/gameport.dll" | grep -q "file format ${format[$a]}$" ||
    echec "$a/gameport.dll is not a DLL for $a"

  # The shipped programs, beside their DLL.
  (cd "$kit/$a" && "$GP_WINE" ./gameport-exemple.exe) 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
  [[ ${PIPESTATUS[0]} -eq 0 ]] || echec "$a/gameport-exemple.exe failed: $(cat "$tmp/erreur")"
  contient "$tmp/sortie" '^  sadouble\(0\.0, -1\.25\), then rsad\(0\) +-1\.25$' "$a/gameport-exemple.exe"
  (cd "$kit/$a" && "$GP_WINE" ./gameport-dynamique.exe) 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
  [[ ${PIPESTATUS[0]} -eq 0 ]] || echec "$a/gameport-dynamique.exe failed: $(cat "$tmp/erreur")"
  contient "$tmp/sortie" "^gameport.dll version ${GP_VERSION//./\\.} " "$a/gameport-dynamique.exe version"
  (cd "$kit/$a" && "$GP_WINE" ./gameport-monitor.exe --once --simulate) >"$tmp/sortie" 2>"$tmp/erreur" ||
    echec "$a/gameport-monitor.exe failed: $(cat "$tmp/erreur")"
  contient "$tmp/sortie" "^DLL: .*$racine.$a.gameport\\.dll\$" "the $a monitor loads the DLL beside it"

  # The CMake example, cross-configured for this architecture against the package.
  hote="$tmp/hote-$a"
  "$GP_CMAKE" -S "$kit/examples/cmake" -B "$hote" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$GP_SOURCE/cmake/${toolchain[$a]}.cmake" -Dgameport_DIR="$kit/cmake" \
    >"$tmp/cmake.log" 2>&1 && "$GP_CMAKE" --build "$hote" >>"$tmp/cmake.log" 2>&1 ||
    { echec "the CMake example does not build for $a: $(cat "$tmp/cmake.log")"; continue; }
  (cd "$hote" && "$GP_WINE" ./hote.exe) 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
  [[ ${PIPESTATUS[0]} -eq 0 ]] || echec "the CMake example failed for $a: $(cat "$tmp/erreur")"
  bits=$([[ $a == x64 ]] && echo 64 || echo 32)
  contient "$tmp/sortie" "^Gameport = joystick, header ${GP_VERSION//./\\.}, $bits-bit host\$" "CMake example ($a)"
  contient "$tmp/sortie" '^sadouble\(0\.0, -1\.25\), then rsad\(0\): -1\.25$' "CMake example register call ($a)"
  contient "$tmp/sortie" '^stdsadstr\("0", "7\.5"\): " 7\.50000000000000E\+0000"$' "CMake example text call ($a)"
done

# The version file: another major version is not this package.
mkdir "$tmp/version"
cat >"$tmp/version/CMakeLists.txt" <<'FIN'
cmake_minimum_required(VERSION 3.20)
project(version LANGUAGES C)
find_package(gameport 1.0 CONFIG REQUIRED)
message(STATUS "found gameport ${gameport_VERSION} for ${gameport_ARCHITECTURE}")
find_package(gameport 2.0 CONFIG QUIET)
if(gameport_FOUND)
  message(FATAL_ERROR "a request for version 2.0 found ${gameport_VERSION}")
endif()
FIN
"$GP_CMAKE" -S "$tmp/version" -B "$tmp/version/b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$GP_SOURCE/cmake/i686-w64-mingw32.cmake" \
  -Dgameport_DIR="$kit/cmake" >"$tmp/cmake.log" 2>&1 || echec "the package's version check: $(cat "$tmp/cmake.log")"
contient "$tmp/cmake.log" "found gameport ${GP_VERSION//./\\.} for x86" "the package's version and architecture"
# Configured for this Linux machine, the package says why it is not there.
"$GP_CMAKE" -S "$tmp/version" -B "$tmp/version/natif" -G Ninja -Dgameport_DIR="$kit/cmake" >"$tmp/cmake.log" 2>&1 &&
  echec "the package was found for a Linux build"
contient "$tmp/cmake.log" "gameport.dll is a Windows DLL" "the package's reason for a Linux build"

fin
