#!/usr/bin/env bash
# --plot LOG --out FILE.svg: a picture of a log that a browser opens. Parsed
# here as XML: one <path> per logged channel, named in data-channel, each
# spanning the log's time range; logs that cannot be drawn have their own
# exit code, and the picture never overwrites the log.
source "$(dirname "$0")/commun.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# verifier_svg SVG CSV SEP WHAT: the SVG against the log's header.
verifier_svg() {
  python3 - "$1" "$2" "$3" <<'PY' || echec "$4: the picture does not show the log"
import csv, sys
import xml.etree.ElementTree as ET
svg, log, sep = sys.argv[1:4]
racine = ET.parse(svg).getroot()
ns = "{http://www.w3.org/2000/svg}"
fautes = []
if racine.tag != ns + "svg": fautes.append("root " + racine.tag)
with open(log, encoding="utf-8-sig", newline="") as f:  # a spreadsheet log starts with a mark
    entete = next(csv.reader(f, delimiter=sep))
canaux = [c for c in entete if c not in ("time", "timestamp") and not c.endswith(" (deg)")]
chemins = racine.iter(ns + "path")
noms = [p.get("data-channel") for p in racine.iter(ns + "path")]
if noms != canaux: fautes.append("paths %s, channels %s" % (noms, canaux))
for p in racine.iter(ns + "path"):
    d = p.get("d")
    if not d.startswith("M") or d.count("L") < 2: fautes.append("path of %s: %s" % (p.get("data-channel"), d[:40]))
for f in fautes: print("FAIL: " + f)
sys.exit(1 if fautes else 0)
PY
}

moniteur --log "$tmp/données.csv" --rate 20 --duration 1 --simulate
[[ $code -eq 0 ]] || echec "the log to draw: exit code $code: $(cat "$tmp/erreur")"
moniteur --plot "$tmp/données.csv" --out "$tmp/données.svg"
[[ $code -eq 0 ]] || echec "--plot: exit code $code: $(cat "$tmp/erreur")"
contient "$tmp/erreur" '^drew 22 channels of [0-9]+ rows to .*données\.svg$' "--plot message"
verifier_svg "$tmp/données.svg" "$tmp/données.csv" , "--plot"

# A log with semicolons and decimal commas draws the same channels.
moniteur --log "$tmp/pv.csv" --rate 20 --duration 0.5 --sep ';' --simulate
moniteur --plot "$tmp/pv.csv" --out "$tmp/pv.svg"
[[ $code -eq 0 ]] || echec "--plot of a ';' log: exit code $code: $(cat "$tmp/erreur")"
verifier_svg "$tmp/pv.svg" "$tmp/pv.csv" ';' "--plot of a ';' log"

# What cannot be drawn: exit code 8, and no picture.
printf 'time,timestamp,joystick X\r\n' >"$tmp/vide.csv"
printf 'hello\r\n' >"$tmp/autre.csv"
# name | log | message
cas=(
  "missing log|$tmp/nowhere.csv|cannot read .*nowhere\\.csv: .*\\(error [0-9]+\\)"
  "header only|$tmp/vide.csv|.*vide\\.csv holds no rows to draw"
  "not a log|$tmp/autre.csv|.*autre\\.csv is not a monitor log"
)
for c in "${cas[@]}"; do
  IFS='|' read -r nom log message <<<"$c"
  rm -f "$tmp/x.svg"
  moniteur --plot "$log" --out "$tmp/x.svg"
  [[ $code -eq 8 ]] || echec "$nom: exit code $code, expected 8"
  contient "$tmp/erreur" "^gameport-monitor: $message" "$nom"
  [[ -e "$tmp/x.svg" ]] && echec "$nom: a picture was written"
done

# --out naming the log itself is refused before anything is written.
cp "$tmp/pv.csv" "$tmp/garde.csv"
moniteur --plot "$tmp/pv.csv" --out "$tmp/pv.csv"
[[ $code -eq 2 ]] || echec "--out the log itself: exit code $code, expected 2"
cmp -s "$tmp/pv.csv" "$tmp/garde.csv" || echec "--out the log itself changed the log"

fin
