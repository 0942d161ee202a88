#!/usr/bin/env bash
# Every way the monitor refuses to run: its exit code, a message on standard
# error, nothing on standard output. Then --help. GP_FAUX names a stand-in DLL
# with the monitor's exports and none of gameport.dll's device imports.
source "$(dirname "$0")/commun.sh"
: "${GP_FAUX:?GP_FAUX must name the stand-in DLL}"

printf 'not a DLL\n' >"$tmp/texte.dll"

# name | arguments (one per line in the table below, split on blanks) | exit code | message
cas=(
  "unknown option|--bogus|2|unknown option '--bogus'"
  "stray argument|extra|2|unexpected argument 'extra'"
  "option without its value|--log|2|--log needs a value"
  "empty value|--dll=|2|--dll needs a value"
  "value given to a switch|--once=1|2|--once takes no value"
  "option given twice|--once --once|2|--once is given twice"
  "rate not a number|--log x.csv --rate abc|2|bad value for --rate: 'abc'"
  "rate zero|--log x.csv --rate 0|2|bad value for --rate: '0'"
  "rate too high|--log x.csv --rate 5000|2|bad value for --rate: '5000'"
  "rate with trailing text|--log x.csv --rate 10hz|2|bad value for --rate: '10hz'"
  "duration negative|--log x.csv --duration -1|2|bad value for --duration: '-1'"
  "sim-time not finite|--once --sim-time inf|2|bad value for --sim-time: 'inf'"
  "rate without --log|--rate 5|2|--rate needs --log"
  "duration without --log|--once --duration 5|2|--duration needs --log"
  "--once with --log|--once --log x.csv|2|--once and --log exclude each other"
  "both simulation switches|--once --simulate --no-simulate|2|--simulate and --no-simulate exclude each other"
  "frozen time without simulation|--once --sim-time 1 --no-simulate|2|--sim-time needs the simulation"
  "DLL missing|--once --dll $tmp/nowhere/gameport.dll|3|cannot load .*nowhere.*gameport\\.dll: .*\\(error [0-9]+\\)"
  "file that is no DLL|--once --dll $tmp/texte.dll|3|cannot load .*texte\\.dll: .*\\(error [0-9]+\\)"
  "DLL without the exports|--once --dll kernel32.dll|4|.*kernel32\\.dll has no export named stdtitre: is it gameport\\.dll\\?"
  "simulation behind a DLL without device imports|--once --simulate --dll $GP_FAUX|6|cannot simulate: .*sans_imports\\.dll does not import winmm\\.dll!joyGetPosEx by name"
)

for c in "${cas[@]}"; do
  IFS='|' read -r nom arguments attendu message <<<"$c"
  # shellcheck disable=SC2086
  moniteur $arguments
  [[ $code -eq $attendu ]] || echec "$nom: exit code $code, expected $attendu"
  contient "$tmp/erreur" "^gameport-monitor: $message" "$nom"
  [[ -s "$tmp/sortie" ]] && echec "$nom: something on standard output: $(head -c 200 "$tmp/sortie")"
done

# The bad options also point to --help.
moniteur --bogus
contient "$tmp/erreur" "^Try 'gameport-monitor --help'\\.$" "bad option hint"

# The stand-in DLL is shown like any DLL when nothing needs to be simulated.
moniteur --once --no-simulate --dll "$GP_FAUX"
[[ $code -eq 0 ]] || echec "stand-in DLL with --no-simulate: exit code $code"
contient "$tmp/sortie" '^gameport monitor: Faux titre$' "stand-in DLL title"
contient "$tmp/sortie" '^DLL: .*sans_imports\.dll$' "stand-in DLL path"

for aide in --help -h; do
  moniteur $aide
  [[ $code -eq 0 ]] || echec "$aide: exit code $code"
  contient "$tmp/sortie" '^Usage: gameport-monitor \[options\]$' "$aide usage line"
  for option in --once --log --rate --duration --dll --simulate --no-simulate --sim-time; do
    contient "$tmp/sortie" "^  $option( |$)" "$aide describes $option"
  done
  contient "$tmp/sortie" '^Exit codes: 0 done, 1 console trouble, 2 bad option or value, 3 the DLL cannot be$' "$aide exit codes"
done

fin
