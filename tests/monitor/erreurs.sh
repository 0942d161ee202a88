#!/usr/bin/env bash
# Every way the monitor refuses to run: its exit code, a message on standard
# error, nothing on standard output. Then --help. GP_FAUX names a stand-in DLL
# with the monitor's exports and none of gameport.dll's device imports,
# GP_AUTRE_DLL a DLL of the other bitness.
source "$(dirname "$0")/commun.sh"
: "${GP_FAUX:?GP_FAUX must name the stand-in DLL}" "${GP_AUTRE_DLL:?GP_AUTRE_DLL must name a DLL of the other bitness}"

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
  "rate in hexadecimal|--log x.csv --rate 0x10|2|bad value for --rate: '0x10' \\(decimal numbers only"
  "rate with a decimal comma|--log x.csv --rate 2,5|2|bad value for --rate: '2,5' \\(the decimal separator is '\\.'"
  "rate beyond the reals|--log x.csv --rate 1e400|2|bad value for --rate: '1e400' \\(a number above 0 up to 1000\\)"
  "duration negative|--log x.csv --duration -1|2|bad value for --duration: '-1'"
  "sim-time not finite|--once --sim-time inf|2|bad value for --sim-time: 'inf'"
  "rate without --log|--rate 5|2|--rate needs --log or --events"
  "duration without --log|--once --duration 5|2|--duration needs --log or --events"
  "--once with --log|--once --log x.csv|2|--once and --log exclude each other"
  "--events with --plot|--events --plot a.csv --out a.svg|2|--events and --plot exclude each other"
  "json without --once|--json|2|--json needs --once"
  "threshold without --events|--once --threshold 2|2|--threshold needs --events"
  "negative threshold|--events --threshold -1|2|bad value for --threshold: '-1'"
  "append without --log|--once --append|2|--append needs --log"
  "append and force|--log x.csv --append --force|2|--append and --force exclude each other"
  "separator neither comma nor semicolon|--log x.csv --sep tab|2|bad value for --sep: 'tab' \\(',' or ';'\\)"
  "separator without --log|--once --sep ;|2|--sep needs --log"
  "plot without --out|--plot a.csv|2|--plot needs --out FILE\\.svg"
  "out without --plot|--out a.svg|2|--out needs --plot"
  "a DLL for a plot|--plot a.csv --out a.svg --dll x.dll|2|--dll does not apply to --plot"
  "size not COLSxROWS|--size 80|2|bad value for --size: '80' \\(COLSxROWS"
  "size too small|--size 10x2|2|bad value for --size: '10x2'"
  "size with --once|--once --size 80x24|2|--size needs the live view or --log"
  "both simulation switches|--once --simulate --no-simulate|2|--simulate and --no-simulate exclude each other"
  "frozen time without simulation|--once --sim-time 1 --no-simulate|2|--sim-time needs the simulation"
  "DLL missing|--once --dll $tmp/nowhere/gameport.dll|3|cannot load .*nowhere.*gameport\\.dll: .*\\(error [0-9]+\\)"
  "file that is no DLL|--once --dll $tmp/texte.dll|3|cannot load .*texte\\.dll: .*\\(error [0-9]+\\)"
  "DLL without the exports|--once --dll kernel32.dll|4|.*kernel32\\.dll has no export named stdtitre: is it gameport\\.dll\\?"
  "simulation behind a DLL without device imports|--once --simulate --dll $GP_FAUX|6|cannot simulate: .*sans_imports\\.dll does not import winmm\\.dll!joyGetPosEx by name"
  "condition on no channel|--log $tmp/n.csv --start-when nope=1 --simulate|2|bad value for --start-when: no channel is named 'nope'; the channels are: joystick X, joystick Y, .*, joystick POV \\(deg\\), bouton 0, .*, Arrêt Défil, CD ouvert$"
  "condition without operator|--log x.csv --start-when bouton|2|bad value for --start-when: 'bouton': no operator"
  "condition with ==|--log x.csv --stop-when x==1|2|bad value for --stop-when: 'x==1': unknown operator '=='"
  "condition with <>|--events --start-when x<>1|2|bad value for --start-when: 'x<>1': unknown operator '<>'"
  "condition with a decimal comma|--log x.csv --stop-when x=1,5|2|bad value for --stop-when: 'x=1,5': '1,5' is not a number: the decimal separator"
  "condition without a value|--log x.csv --stop-when x>|2|bad value for --stop-when: 'x>': no value after '>'"
  "pretrigger beyond a minute|--log x.csv --start-when x=1 --pretrigger 61|2|bad value for --pretrigger: '61' \\(a number above 0 up to 60\\)"
  "pretrigger without a start|--log x.csv --pretrigger 1|2|--pretrigger needs --start-when"
  "pretrigger with events|--events --start-when x=1 --pretrigger 1|2|--pretrigger needs --log"
  "start condition without a run|--once --start-when x=1|2|--start-when needs --log or --events"
  "stop condition in the live view|--stop-when x=1|2|--stop-when needs --log or --events"
  "a DLL that cannot load comes first|--log x.csv --start-when nope=1 --dll $tmp/nowhere/gameport.dll|3|cannot load .*nowhere"
)

for c in "${cas[@]}"; do
  IFS='|' read -r nom arguments attendu message <<<"$c"
  # shellcheck disable=SC2086
  moniteur $arguments
  [[ $code -eq $attendu ]] || echec "$nom: exit code $code, expected $attendu"
  contient "$tmp/erreur" "^gameport-monitor: $message" "$nom"
  [[ -s "$tmp/sortie" ]] && echec "$nom: something on standard output: $(head -c 200 "$tmp/sortie")"
done

# A DLL of the other bitness: which bitness it is, which one this monitor
# needs, and where that one is.
autre=$([[ $bits == 64-bit ]] && echo 32-bit || echo 64-bit)
moniteur --once --dll "$GP_AUTRE_DLL"
[[ $code -eq 3 ]] || echec "other bitness: exit code $code, expected 3"
contient "$tmp/erreur" "^gameport-monitor: cannot load .*autre.gameport\\.dll: [^%]*\\(error 193\\)$" \
  "other bitness: the system's message, its inserts filled"
contient "$tmp/erreur" "^gameport-monitor: .*autre.gameport\\.dll is a $autre DLL, and this gameport-monitor is a $bits program \\((x86|x64)\\), which needs the $bits gameport\\.dll: a program can only load a DLL of its own bitness\\. The $bits one is beside this program: .*gameport\\.dll, which it loads without --dll; the gameport-monitor\\.exe of the kit's (x86|x64) folder goes with a $autre DLL$" \
  "other bitness: what is wrong and where the right DLL is"
[[ -s "$tmp/sortie" ]] && echec "other bitness: something on standard output"

# A refused condition creates no file.
[[ -e "$tmp/n.csv" ]] && echec "a refused condition left a log behind"

# The bad options also point to --help.
moniteur --bogus
contient "$tmp/erreur" "^Try 'gameport-monitor --help'\\.$" "bad option hint"

# The stand-in DLL is shown like any DLL when nothing needs to be simulated.
moniteur --once --no-simulate --dll "$GP_FAUX"
[[ $code -eq 0 ]] || echec "stand-in DLL with --no-simulate: exit code $code"
contient "$tmp/sortie" '^gameport monitor: Faux titre$' "stand-in DLL title"
contient "$tmp/sortie" "^DLL: .*sans_imports\\.dll \\($bits\\)\$" "stand-in DLL path"

for aide in --help -h; do
  moniteur $aide
  [[ $code -eq 0 ]] || echec "$aide: exit code $code"
  contient "$tmp/sortie" '^Usage: gameport-monitor \[options\]$' "$aide usage line"
  for option in --once --json --log --append --force --sep --bom --rate --duration --start-when --stop-when \
    --pretrigger --events --threshold --plot --size --ascii --dll --simulate --no-simulate --sim-time --version; do
    contient "$tmp/sortie" "^  $option( |$)" "$aide describes $option"
  done
  contient "$tmp/sortie" "^The table's gauges run from 0 at the left to 256 at the right: █ \\(# with$" "$aide explains the gauges"
  for c in 0 1 2 3 4 5 6 7 8 130; do
    contient "$tmp/sortie" "^  $c +[a-z]" "$aide explains exit code $c"
  done
  # 9 is the panel's alone.
  grep -q '^  9 ' "$tmp/sortie" && echec "$aide lists the panel's exit code 9"
done

moniteur --version
[[ $code -eq 0 ]] || echec "--version: exit code $code"
contient "$tmp/sortie" '^gameport-monitor [0-9]+\.[0-9]+\.[0-9]+ \((x86|x64)\)$' "--version"

fin
