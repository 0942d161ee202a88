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

# From a console, the panel says what it refuses there, before any window:
# its exit code and one line on standard error; --help on standard output.
GP_TMP=$(mktemp -d)
export GP_TMP
trap 'rm -rf "$GP_TMP"' EXIT
echec() {
  echo "FAIL: $*"
  echecs=$((echecs + 1))
}
panneau() {
  env -u DISPLAY "$GP_WINE" "$GP_BIN/gameport-panel.exe" "$@" >"$GP_TMP/sortie" 2>"$GP_TMP/erreur"
  code=$?
}
printf 'time,timestamp\r\n' >"$GP_TMP/existe.csv"
mkdir -p "$GP_TMP/dossier.csv"
# name | exit code | the line on standard error | arguments, as a shell reads them
while IFS='|' read -r nom attendu message arguments; do
  eval "panneau $arguments"
  [[ $code -eq $attendu ]] || echec "$nom: exit code $code, expected $attendu: $(cat "$GP_TMP/erreur")"
  grep -Eq -- "^gameport-panel: $message" "$GP_TMP/erreur" || echec "$nom: no line /$message/ in: $(cat "$GP_TMP/erreur")"
done <<EOF
unknown option|2|unknown option '--bogus'|--bogus
an existing log|7|.*existe\.csv exists: give --append to add rows to it, or --force to replace it|--log "$GP_TMP/existe.csv"
a condition on no channel|2|bad value for --start-when: no channel is named 'nope'|--log "$GP_TMP/n.csv" --start-when 'nope = 1'
a log that cannot be created|5|cannot create .*dossier\.csv: it is a folder|--log "$GP_TMP/dossier.csv" --force
no display|9|cannot open a window: |--simulate
EOF
[[ -e "$GP_TMP/n.csv" ]] && echec "a refused condition left a log behind"
panneau --help
[[ $code -eq 0 ]] || echec "--help: exit code $code"
grep -q '^Usage: gameport-panel \[options\]$' "$GP_TMP/sortie" || echec "--help: no usage on standard output: $(head -3 "$GP_TMP/sortie")"
for option in --log --append --force --sep --bom --rate --duration --start-when --stop-when --pretrigger --dll \
  --simulate --no-simulate --sim-time --version; do
  grep -Eq -- "^  $option( |$)" "$GP_TMP/sortie" || echec "--help does not describe $option"
done
# The exit codes the panel gives, and none of the monitor's alone.
for c in 0 2 3 4 5 6 7 9; do
  grep -Eq "^  $c +[a-z]" "$GP_TMP/sortie" || echec "--help does not explain exit code $c"
done
for c in 1 8 130; do
  grep -Eq "^  $c " "$GP_TMP/sortie" && echec "--help lists exit code $c, which the panel never gives"
done
panneau --version
grep -Eq '^gameport-panel [0-9]+\.[0-9]+\.[0-9]+ \((x86|x64)\)$' "$GP_TMP/sortie" || echec "--version: $(cat "$GP_TMP/sortie")"

if ! command -v xvfb-run >/dev/null; then
  echo "SKIP: xvfb-run is not installed (apt-get install xvfb xauth)"
  exit 77
fi
mkdir -p "$GP_ARTEFACTS"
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
