# Shared by the monitor's tests: run Windows programs under Wine, count failures.
# CTest sets GP_BIN (the folder of gameport.dll and the programs) and GP_WINE
# (the Wine runner).
set -uo pipefail
: "${GP_BIN:?GP_BIN must name the bin folder}" "${GP_WINE:?GP_WINE must name the Wine runner}"

# The tree's bitness, as the monitor shows it beside the DLL's path.
case "$GP_BIN" in
*x64) bits=64-bit ;;
*) bits=32-bit ;;
esac

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echecs=0

# moniteur ARGS...: runs the monitor; stdout, stderr and the exit code land in
# $tmp/sortie, $tmp/erreur and $code.
moniteur() {
  "$GP_WINE" "$GP_BIN/gameport-monitor.exe" "$@" >"$tmp/sortie" 2>"$tmp/erreur"
  code=$?
}

echec() {
  echo "FAIL: $*" >&2
  echecs=$((echecs + 1))
}

# contient FILE PATTERN WHAT: FILE has a line matching the extended regex.
contient() {
  grep -Eq -- "$2" "$1" || echec "$3: no line matching /$2/ in $(basename "$1"):$(printf '\n'; sed 's/^/  | /' "$1")"
}

fin() {
  if ((echecs > 0)); then
    echo "$echecs failure(s)"
    exit 1
  fi
  echo "all passed"
}
