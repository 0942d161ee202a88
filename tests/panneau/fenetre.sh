#!/usr/bin/env bash
# The shipped panel on a virtual X display: first what it imports (system DLLs
# only, so that it starts on any Windows), then the window tests, which leave
# their screenshots in GP_ARTEFACTS.
set -uo pipefail
: "${GP_BIN:?}" "${GP_WINE:?}" "${GP_ESSAIS:?}" "${GP_ARTEFACTS:?}" "${GP_OBJDUMP:?}"

echecs=0
imports=$("$GP_OBJDUMP" -p "$GP_BIN/gameport-panel.exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort)
permis=" kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll shell32.dll winmm.dll msvcrt.dll "
for dll in $imports; do
  [[ "$permis" == *" $dll "* ]] || { echo "FAIL: gameport-panel.exe imports $dll, not a system DLL"; echecs=$((echecs + 1)); }
done
echo "gameport-panel.exe imports: $(echo $imports)"

if ! command -v xvfb-run >/dev/null; then
  echo "SKIP: xvfb-run is not installed (apt-get install xvfb xauth)"
  exit 77
fi
mkdir -p "$GP_ARTEFACTS"
GP_TMP=$(mktemp -d)
export GP_TMP
trap 'rm -rf "$GP_TMP"' EXIT
# A screen large enough for the window at 200 %; Wine's virtual desktop for
# the tests lives on it. The output goes to a file, not to CTest's pipe: the
# desktop's own Wine process inherits it and may outlive the tests by a moment.
xvfb-run -a -s "-screen 0 2200x1500x24" "$GP_WINE" "$GP_ESSAIS" >"$GP_TMP/sortie" 2>&1 || echecs=$((echecs + 1))
grep -v '^X connection to\|^XIO: \|after [0-9]* requests' "$GP_TMP/sortie"
# A log on a full disk: a file-size limit with SIGXFSZ ignored, so that the
# panel's write fails instead of the process dying. The limit is set inside
# the display's session: the X server itself needs to write larger files.
GP_DISQUE_PLEIN=1 xvfb-run -a -s "-screen 0 2200x1500x24" bash -c \
  'ulimit -f 12; trap "" XFSZ; exec "$GP_WINE" "$GP_ESSAIS" --gtest_filter="*WriteError*"' >"$GP_TMP/sortie" 2>&1 ||
  echecs=$((echecs + 1))
grep -v '^X connection to\|^XIO: \|after [0-9]* requests' "$GP_TMP/sortie"
ls "$GP_ARTEFACTS"/*.png 2>/dev/null | sed 's/^/screenshot: /'
exit $((echecs > 0))
