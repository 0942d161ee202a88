#!/usr/bin/env bash
# The ZIP as a host author gets it: made by CPack, holding exactly the kit;
# unpacked, its C example builds against its header and import library and
# runs beside its DLL, and its monitor finds that DLL.
source "$(dirname "$0")/commun.sh"
: "${GP_CC:?}" "${GP_CPACK:?}" "${GP_CPACK_CONFIG:?}" "${GP_CMAKE:?}"

"$GP_CPACK" --config "$GP_CPACK_CONFIG" -B "$tmp/paquet" >"$tmp/cpack.log" 2>&1 || {
  echec "cpack failed: $(cat "$tmp/cpack.log")"
  fin
}
zip=$(ls "$tmp"/paquet/gameport-*-win32.zip 2>/dev/null | head -n 1)
[[ -n $zip ]] || { echec "no gameport-*-win32.zip in $(ls "$tmp/paquet")"; fin; }
racine=$(basename "$zip" .zip)

attendus="README.md
examples/c/dynamique.c
examples/c/exemple.c
examples/pascal/exemple.pas
examples/python/exemple.py
examples/vba/exemple.bas
gameport-monitor.exe
gameport.dll
gameport.pas
include/gameport.h
lib/gameport.def
lib/gameport.lib"
# The files of the archive, directories left out, below its top folder
# (CMake reads ZIP archives itself, so no unzip program is needed).
"$GP_CMAKE" -E tar tf "$zip" >"$tmp/entrees"
grep -v '/$' "$tmp/entrees" | sed "s|^$racine/||" | LC_ALL=C sort >"$tmp/liste"
diff <(printf '%s\n' "$attendus") "$tmp/liste" >"$tmp/diff" ||
  echec "the archive does not hold exactly the kit (< missing, > extra):$(printf '\n'; cat "$tmp/diff")"
grep -qv "^$racine/" "$tmp/entrees" && echec "entries outside the top folder $racine/"

mkdir "$tmp/kit"
(cd "$tmp/kit" && "$GP_CMAKE" -E tar xf "$zip") || echec "the archive does not unpack"
kit="$tmp/kit/$racine"
grep -q '^# gameport.dll for host authors' "$kit/README.md" || echec "README.md is not the host authors' README"

# Built exactly as the README says, from the package's top folder.
(cd "$kit" && "$GP_CC" -Iinclude examples/c/exemple.c lib/gameport.lib -o exemple.exe) >"$tmp/cc.log" 2>&1 ||
  echec "the packaged C example does not build: $(cat "$tmp/cc.log")"
if [[ -f "$kit/exemple.exe" ]]; then
  (cd "$kit" && "$GP_WINE" ./exemple.exe) 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
  code=${PIPESTATUS[0]}
  [[ $code -eq 0 ]] || echec "the packaged C example: exit code $code: $(cat "$tmp/erreur")"
  contient "$tmp/sortie" '^Gameport = joystick$' "packaged C example title"
fi

(cd "$kit" && "$GP_WINE" ./gameport-monitor.exe --once --simulate) >"$tmp/sortie" 2>"$tmp/erreur"
code=$?
[[ $code -eq 0 ]] || echec "the packaged monitor: exit code $code: $(cat "$tmp/erreur")"
contient "$tmp/sortie" "^DLL: .*$racine.gameport\\.dll\$" "the packaged monitor loads the DLL beside it"

fin
