#!/usr/bin/env bash
# The ZIP as a host author gets it, made by the one packaging command from this
# tree and the 64-bit tree beside it (build/x64): exactly the kit's files, in
# one top folder. Unpacked into GP_DEBALLE for the tests that follow (the
# guide's command lines, the kit's files, the traps); there each
# architecture's shipped programs run beside their DLL, and the CMake package
# answers as it says. Without the 64-bit tree the packaging says so and makes
# a 32-bit kit.
source "$(dirname "$0")/../monitor/commun.sh"
: "${GP_SOURCE:?}" "${GP_ARBRE:?}" "${GP_CMAKE:?}" "${GP_VERSION:?}" "${GP_DEBALLE:?}"

declare -A toolchain=([x86]=i686-w64-mingw32 [x64]=x86_64-w64-mingw32)
declare -A format=([x86]=pei-i386 [x64]=pei-x86-64)
x64=$(cd "$GP_ARBRE/.." && pwd)/x64
[[ -f $x64/CMakeCache.txt ]] || { echec "no 64-bit tree at $x64: the kit's tests need both (scripts/run-tests.sh builds them)"; fin; }
racine=gameport-$GP_VERSION-windows

# A tree that is not there is left out, and said so.
"$GP_CMAKE" -DARBRES="$GP_ARBRE;$tmp/absent" -DSORTIE="$tmp/seul" -P "$GP_SOURCE/packaging/kit.cmake" \
  >"$tmp/kit.log" 2>&1 || echec "the packaging of one tree failed: $(cat "$tmp/kit.log")"
contient "$tmp/kit.log" "no build tree at $tmp/absent: the kit holds x86 only" "the packaging says a tree is missing"

"$GP_CMAKE" -DARBRES="$GP_ARBRE;$x64" -DSORTIE="$tmp/zip" -P "$GP_SOURCE/packaging/kit.cmake" >"$tmp/kit.log" 2>&1 ||
  { echec "the packaging command failed: $(cat "$tmp/kit.log")"; fin; }
zip=$tmp/zip/$racine.zip
[[ -f $zip ]] || { echec "no $racine.zip: $(ls "$tmp/zip")"; fin; }

attendus="CHANGELOG.md
LICENSE
README.md
SHA256SUMS
THIRD-PARTY-NOTICES.txt
cmake/gameportConfig.cmake
cmake/gameportConfigVersion.cmake
cmake/toolchains/i686-w64-mingw32.cmake
cmake/toolchains/mingw-w64.cmake
cmake/toolchains/x86_64-w64-mingw32.cmake
crt-msvc/crt_msvc.c
examples/c/dynamique.c
examples/c/exemple.c
examples/c/fils.c
examples/cmake/CMakeLists.txt
examples/cmake/hote.c
examples/cpp/exemple.cpp
examples/pascal/exemple.pas
examples/python/exemple.py
examples/vba/exemple.bas
gameport.bas
gameport.h
gameport.json
gameport.pas
gameport.py
python/gameport-$GP_VERSION-py3-none-win32.whl
python/gameport-$GP_VERSION-py3-none-win_amd64.whl
scripts/fpc-windows.sh"
for a in x86 x64; do
  for f in gameport-dynamique.exe gameport-exemple-cpp.exe gameport-exemple.exe gameport-fils.exe gameport-monitor.exe \
    gameport-panel.exe gameport.dll gameport.dll.debug gameport.lib pkgconfig/gameport.pc; do
    attendus+=$'\n'"$a/$f"
  done
  for f in crt_msvc.obj kernel32.lib msvcrt.lib version.lib; do attendus+=$'\n'"crt-msvc/$a/$f"; done
done
# The files of the archive, directories left out, below its top folder
# (CMake reads ZIP archives itself, so no unzip program is needed).
"$GP_CMAKE" -E tar tf "$zip" >"$tmp/entrees"
grep -v '/$' "$tmp/entrees" | sed "s|^$racine/||" | LC_ALL=C sort >"$tmp/liste"
diff <(LC_ALL=C sort <<<"$attendus") "$tmp/liste" >"$tmp/diff" ||
  echec "the archive does not hold exactly the kit (< missing, > extra):$(printf '\n'; cat "$tmp/diff")"
grep -qv "^$racine/" "$tmp/entrees" && echec "entries outside the top folder $racine/"

rm -rf "$GP_DEBALLE"
mkdir -p "$GP_DEBALLE"
(cd "$GP_DEBALLE" && "$GP_CMAKE" -E tar xf "$zip") || { echec "the archive does not unpack"; fin; }
kit="$GP_DEBALLE/$racine"
grep -q '^# gameport.dll for host authors' "$kit/README.md" || echec "README.md is not the host authors' guide"
grep -q '^MIT License' "$kit/LICENSE" || echec "LICENSE is not the MIT license"
grep -q "^## $GP_VERSION\$" "$kit/CHANGELOG.md" || echec "CHANGELOG.md has no entry for $GP_VERSION"

for a in x86 x64; do
  objdump=${toolchain[$a]}-objdump
  "$objdump" -f "$kit/$a/gameport.dll" | grep -q "file format ${format[$a]}$" ||
    echec "$a/gameport.dll is not a DLL for $a"
  grep -aqF "$GP_ARBRE" "$kit/$a/gameport.lib" && echec "$a/gameport.lib holds the path of a build folder"

  # The shipped programs, beside their DLL.
  (cd "$kit/$a" && "$GP_WINE" ./gameport-exemple.exe) 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
  [[ ${PIPESTATUS[0]} -eq 0 ]] || echec "$a/gameport-exemple.exe failed: $(cat "$tmp/erreur")"
  contient "$tmp/sortie" '^  sadouble\(0\.0, -1\.25\), then stdrsad\(0\) +-1\.25$' "$a/gameport-exemple.exe"
  (cd "$kit/$a" && "$GP_WINE" ./gameport-dynamique.exe) 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
  [[ ${PIPESTATUS[0]} -eq 0 ]] || echec "$a/gameport-dynamique.exe failed: $(cat "$tmp/erreur")"
  contient "$tmp/sortie" "^gameport.dll version ${GP_VERSION//./\\.} " "$a/gameport-dynamique.exe version"
  (cd "$kit/$a" && "$GP_WINE" ./gameport-fils.exe) 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
  [[ ${PIPESTATUS[0]} -eq 0 ]] || echec "$a/gameport-fils.exe failed: $(cat "$tmp/sortie" "$tmp/erreur")"
  (cd "$kit/$a" && "$GP_WINE" ./gameport-exemple-cpp.exe) 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
  [[ ${PIPESTATUS[0]} -eq 0 ]] || echec "$a/gameport-exemple-cpp.exe failed: $(cat "$tmp/erreur")"
  (cd "$kit/$a" && "$GP_WINE" ./gameport-monitor.exe --once --simulate) >"$tmp/sortie" 2>"$tmp/erreur" ||
    echec "$a/gameport-monitor.exe failed: $(cat "$tmp/erreur")"
  contient "$tmp/sortie" "^DLL: .*$racine.$a.gameport\\.dll \\($([[ $a == x64 ]] && echo 64 || echo 32)-bit\\)\$" \
    "the $a monitor loads the DLL beside it"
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
"$GP_CMAKE" -S "$tmp/version" -B "$tmp/version/b" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$kit/cmake/toolchains/i686-w64-mingw32.cmake" -DCMAKE_PREFIX_PATH="$kit" \
  >"$tmp/cmake.log" 2>&1 || echec "the package's version check: $(cat "$tmp/cmake.log")"
contient "$tmp/cmake.log" "found gameport ${GP_VERSION//./\\.} for x86" "the package's version and architecture"
# Configured for this Linux machine, the package says why it is not there.
"$GP_CMAKE" -S "$tmp/version" -B "$tmp/version/natif" -G Ninja -Dgameport_DIR="$kit/cmake" >"$tmp/cmake.log" 2>&1 &&
  echec "the package was found for a Linux build"
contient "$tmp/cmake.log" "gameport.dll is a Windows DLL" "the package's reason for a Linux build"

fin
