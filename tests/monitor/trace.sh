#!/usr/bin/env bash
# --plot LOG --out FILE.svg: a picture of a log that a browser opens. Parsed
# here as XML: one <path> per logged channel, named in data-channel, the hat
# in degrees in place of its library value; lines that break where samples
# are missing, with the counts said on the terminal and in the picture; the
# analog inputs on their full range unless --fit; logs that cannot be drawn
# have their own exit code and say why, and the picture never overwrites the log.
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
# Every channel but the hat's library value, which its degrees stand for.
canaux = [c for c in entete if c not in ("time", "timestamp") and c + " (deg)" not in entete]
noms = [p.get("data-channel") for p in racine.iter(ns + "path")]
if noms != canaux: fautes.append("paths %s, channels %s" % (noms, canaux))
for p in racine.iter(ns + "path"):
    d = p.get("d")
    if not p.get("data-channel").endswith(" (deg)") and not d.startswith("M"):
        fautes.append("path of %s: %s" % (p.get("data-channel"), d[:40]))
for f in fautes: print("FAIL: " + f)
sys.exit(1 if fautes else 0)
PY
}

# chemins SVG: each path as "name<TAB>pieces<TAB>lowest y<TAB>highest y<TAB>panel top<TAB>panel height",
# y in the picture's units (down is larger); the subtitle's lines first, each as "subtitle<TAB>text".
chemins() {
  python3 - "$1" <<'PY'
import re, sys
import xml.etree.ElementTree as ET
ns = "{http://www.w3.org/2000/svg}"
racine = ET.parse(sys.argv[1]).getroot()
# The lines in grey under the title, outside the channels' panels.
for t in racine.findall(ns + "text"):
    if t.get("fill") == "#555":
        print("subtitle\t" + t.text)
for g in racine.iter(ns + "g"):
    p, r = g.find(ns + "path"), g.find(ns + "rect")
    d, ys, y = p.get("d"), [], 0.0
    for c, a, b in re.findall(r"([MLHVh])([-0-9.]+)(?:,([-0-9.]+))?", d):
        if c in "ML": y = float(b)
        elif c == "V": y = float(a)
        ys.append(y)
    bas, haut = (min(ys), max(ys)) if ys else (0, 0)
    print("\t".join([p.get("data-channel"), str(d.count("M")), "%.1f" % bas, "%.1f" % haut, r.get("y"), r.get("height")]))
PY
}

# champ FILE NAME COLUMN: one column (2 pieces, 3 lowest y, ...) of a path's line.
champ() { awk -F'\t' -v n="$2" -v c="$3" '$1 == n { print $c }' "$1"; }

moniteur --log "$tmp/données.csv" --rate 20 --duration 1 --simulate
[[ $code -eq 0 ]] || echec "the log to draw: exit code $code: $(cat "$tmp/erreur")"
moniteur --plot "$tmp/données.csv" --out "$tmp/données.svg"
[[ $code -eq 0 ]] || echec "--plot: exit code $code: $(cat "$tmp/erreur")"
contient "$tmp/erreur" '^drew 22 channels of [0-9]+ rows to .*données\.svg$' "--plot message"
[[ $(wc -l <"$tmp/erreur") -eq 1 ]] || echec "--plot of a whole log says more than it drew: $(cat "$tmp/erreur")"
verifier_svg "$tmp/données.svg" "$tmp/données.csv" , "--plot"

# A log with semicolons and decimal commas draws the same channels.
moniteur --log "$tmp/pv.csv" --rate 20 --duration 0.5 --sep ';' --simulate
moniteur --plot "$tmp/pv.csv" --out "$tmp/pv.svg"
[[ $code -eq 0 ]] || echec "--plot of a ';' log: exit code $code: $(cat "$tmp/erreur")"
verifier_svg "$tmp/pv.svg" "$tmp/pv.csv" ';' "--plot of a ';' log"

# A run appended after a pause: the lines break across it, and no flat line fills it.
moniteur --log "$tmp/ajout.csv" --rate 20 --duration 1 --simulate
sleep 1
moniteur --log "$tmp/ajout.csv" --rate 20 --duration 1 --simulate --append
moniteur --plot "$tmp/ajout.csv" --out "$tmp/ajout.svg"
[[ $code -eq 0 ]] || echec "--plot of an appended log: exit code $code: $(cat "$tmp/erreur")"
contient "$tmp/erreur" '^the lines break at 1 gap in time of more than 5 sample periods$' "the pause said"
chemins "$tmp/ajout.svg" >"$tmp/ajout.txt"
contient "$tmp/ajout.txt" $'^subtitle\tthe lines break at 1 gap in time' "the pause in the picture"
for canal in "joystick X" "bouton 0" "CD ouvert"; do
  [[ $(champ "$tmp/ajout.txt" "$canal" 2) == 2 ]] || echec "$canal across the pause: $(champ "$tmp/ajout.txt" "$canal" 2) pieces, expected 2"
done

# Logs of known rows under the monitor's own header: 10 rows at 10 Hz, joystick
# X from 100 up with three unreadable cells, the hat's degrees with a centred
# stretch, and one row cut short.
python3 - "$tmp/données.csv" "$tmp/cellules.csv" "$tmp/tableur.csv" <<'PY'
import csv, sys
source, sortie, tableur = sys.argv[1:4]
with open(source, encoding="utf-8", newline="") as f:
    entete = next(csv.reader(f))
x, pov, deg = entete.index("joystick X"), entete.index("joystick POV"), entete.index("joystick POV (deg)")
rangs = []
cellules_x = ["100", "101", "102", "", "104", "abc", "1e400", "107", "108", "109"]
degres = ["0", "45", "90", "", "", "180", "270", "315", "", "0"]
for k in range(10):
    r = ["0"] * len(entete)
    r[0], r[1] = "%.6f" % (k / 10), "2024-01-01T00:00:%02d.%03d+00:00" % (k // 10, k % 10 * 100)
    r[x], r[deg] = cellules_x[k], degres[k]
    r[pov] = "255.99609375" if degres[k] == "" else "%.6g" % (float(degres[k]) * 100 / 256)
    rangs.append(r)
with open(sortie, "w", encoding="utf-8", newline="") as f:
    w = csv.writer(f, lineterminator="\r\n")
    w.writerow(entete)
    w.writerows(rangs[:5])
    f.write("0.550000,2024-01-01T00:00:00.550+00:00,1\r\n")
    w.writerows(rangs[5:])
# The same as a spreadsheet saves it, the short row included: a byte-order mark,
# semicolons, decimal commas, every field quoted.
with open(tableur, "w", encoding="utf-8-sig", newline="") as f:
    w = csv.writer(f, delimiter=";", quoting=csv.QUOTE_ALL, lineterminator="\r\n")
    w.writerow(entete)
    virgules = [[c if i == 1 else c.replace(".", ",") for i, c in enumerate(r)] for r in rangs]
    w.writerows(virgules[:5])
    w.writerow(["0,550000", "2024-01-01T00:00:00.550+00:00", "1"])
    w.writerows(virgules[5:])
PY
moniteur --plot "$tmp/cellules.csv" --out "$tmp/cellules.svg"
[[ $code -eq 0 ]] || echec "--plot of unreadable cells: exit code $code: $(cat "$tmp/erreur")"
contient "$tmp/erreur" '^drew 22 channels of 10 rows to ' "unreadable cells: the rows drawn"
contient "$tmp/erreur" '^3 cells hold no number that can be drawn \(empty, not a number or beyond the reals\): the lines break there$' "unreadable cells counted"
contient "$tmp/erreur" '^1 malformed row left out$' "the malformed row counted"
chemins "$tmp/cellules.svg" >"$tmp/cellules.txt"
for ligne in '10 rows, 0 s to 0\.9 s' '3 cells hold no number .*' '1 malformed row left out'; do
  contient "$tmp/cellules.txt" $'^subtitle\t'"$ligne\$" "the counts in the picture, each on its line"
done
[[ $(champ "$tmp/cellules.txt" "joystick X" 2) == 3 ]] || echec "joystick X with unreadable cells: $(champ "$tmp/cellules.txt" "joystick X" 2) pieces, expected 3"
grep -q '>3 unreadable cells<' "$tmp/cellules.svg" || echec "the panel of joystick X does not count its unreadable cells"

# The hat in degrees on 0-360, broken while centred; its library value is not drawn.
grep -q 'data-channel="joystick POV"' "$tmp/cellules.svg" && echec "the hat's library value is drawn"
[[ $(champ "$tmp/cellules.txt" "joystick POV (deg)" 2) == 3 ]] || echec "the hat: $(champ "$tmp/cellules.txt" "joystick POV (deg)" 2) pieces, expected 3"
python3 - "$tmp/cellules.txt" <<'PY' || echec "the hat is not drawn on 0-360"
import sys
for l in open(sys.argv[1]):
    c = l.rstrip("\n").split("\t")
    if c[0] == "joystick POV (deg)":
        bas, haut, y0, h = map(float, c[2:6])
        # 315 at the top of the line, 0 at its foot
        ok = abs(bas - (y0 + h - 315 / 360 * h)) < 0.11 and abs(haut - (y0 + h)) < 0.11
        sys.exit(0 if ok else 1)
sys.exit(1)
PY

# The analog inputs on 0-256 by default: X from 100 to 109 fills under 2 pixels; --fit fills the panel.
python3 - "$tmp/cellules.txt" <<'PY' || echec "joystick X is not drawn on 0-256"
import sys
for l in open(sys.argv[1]):
    c = l.rstrip("\n").split("\t")
    if c[0] == "joystick X":
        bas, haut, y0, h = map(float, c[2:6])
        sys.exit(0 if abs(haut - (y0 + h - 100 / 256 * h)) < 0.11 and abs(bas - (y0 + h - 109 / 256 * h)) < 0.11 else 1)
sys.exit(1)
PY
moniteur --plot "$tmp/cellules.csv" --out "$tmp/ajuste.svg" --fit
[[ $code -eq 0 ]] || echec "--fit: exit code $code: $(cat "$tmp/erreur")"
chemins "$tmp/ajuste.svg" >"$tmp/ajuste.txt"
python3 - "$tmp/ajuste.txt" <<'PY' || echec "--fit does not fit joystick X to its values"
import sys
for l in open(sys.argv[1]):
    c = l.rstrip("\n").split("\t")
    if c[0] == "joystick X":
        bas, haut, y0, h = map(float, c[2:6])
        sys.exit(0 if abs(bas - y0) < 0.11 and abs(haut - (y0 + h)) < 0.11 else 1)
sys.exit(1)
PY
moniteur --log "$tmp/fit.csv" --duration 0.2 --simulate --fit
[[ $code -eq 2 ]] || echec "--fit without --plot: exit code $code, expected 2"

# A spreadsheet's form of the same rows (a mark, quotes, ';' and ',') draws the same lines.
moniteur --plot "$tmp/tableur.csv" --out "$tmp/tableur.svg"
[[ $code -eq 0 ]] || echec "--plot of a spreadsheet's CSV: exit code $code: $(cat "$tmp/erreur")"
verifier_svg "$tmp/tableur.svg" "$tmp/tableur.csv" ';' "--plot of a spreadsheet's CSV"
diff <(grep -o ' d="[^"]*"' "$tmp/cellules.svg") <(grep -o ' d="[^"]*"' "$tmp/tableur.svg") >/dev/null ||
  echec "a spreadsheet's CSV of the same rows draws other lines"

# A header with a byte that is not UTF-8: a well-formed picture, U+FFFD in its place, and the terminal says so.
LC_ALL=C sed '1s/Arr\xc3\xaat/Arr\xeat/' "$tmp/données.csv" >"$tmp/abîmé.csv"
moniteur --plot "$tmp/abîmé.csv" --out "$tmp/abîmé.svg"
[[ $code -eq 0 ]] || echec "--plot of a damaged header: exit code $code: $(cat "$tmp/erreur")"
contient "$tmp/erreur" '^the header holds 1 byte sequence that is not UTF-8, shown as U\+FFFD$' "the damaged header said"
python3 - "$tmp/abîmé.svg" <<'PY' || echec "the damaged header's picture"
import sys
import xml.etree.ElementTree as ET
noms = [p.get("data-channel") for p in ET.parse(sys.argv[1]).getroot().iter("{http://www.w3.org/2000/svg}path")]
sys.exit(0 if "Arr\ufffdt Défil" in noms else 1)
PY

# --out must name an SVG file, whatever its case.
moniteur --plot "$tmp/données.csv" --out "$tmp/x.png"
[[ $code -eq 2 ]] || echec "--out x.png: exit code $code, expected 2"
contient "$tmp/erreur" "^gameport-monitor: bad value for --out: '.*x\\.png' does not end in \\.svg, and the picture is an SVG file$" "--out x.png"
[[ -e "$tmp/x.png" ]] && echec "--out x.png wrote a file"
moniteur --plot "$tmp/données.csv" --out "$tmp/MAJ.SVG"
[[ $code -eq 0 && -s "$tmp/MAJ.SVG" ]] || echec "--out MAJ.SVG: exit code $code: $(cat "$tmp/erreur")"

# What cannot be drawn: exit code 8, the cause, and no picture.
: >"$tmp/rien.csv"
printf 'time,timestamp,joystick X\r\n' >"$tmp/vide.csv"
printf 'hello\r\n' >"$tmp/autre.csv"
tail -n +2 "$tmp/données.csv" >"$tmp/sans_entete.csv"
# name | log | message
cas=(
  "missing log|$tmp/nowhere.csv|cannot read .*nowhere\\.csv: .*\\(error [0-9]+\\)"
  "a folder|$tmp|cannot read .*: it is a folder$"
  "empty file|$tmp/rien.csv|.*rien\\.csv is empty$"
  "no header|$tmp/sans_entete.csv|.*sans_entete\\.csv has no header: its first row is data"
  "header only|$tmp/vide.csv|.*vide\\.csv holds no rows to draw$"
  "not a log|$tmp/autre.csv|.*autre\\.csv is not a gameport log: its first column is 'hello', where a log's is time$"
)
for c in "${cas[@]}"; do
  IFS='|' read -r nom log message <<<"$c"
  rm -f "$tmp/x.svg"
  moniteur --plot "$log" --out "$tmp/x.svg"
  [[ $code -eq 8 ]] || echec "$nom: exit code $code, expected 8"
  contient "$tmp/erreur" "^gameport-monitor: $message" "$nom"
  [[ -e "$tmp/x.svg" ]] && echec "$nom: a picture was written"
done

# A folder named like a picture: said to be one, exit code 5.
mkdir "$tmp/dossier.svg"
moniteur --plot "$tmp/données.csv" --out "$tmp/dossier.svg"
[[ $code -eq 5 ]] || echec "--out a folder: exit code $code, expected 5"
contient "$tmp/erreur" "^gameport-monitor: cannot write .*dossier\\.svg: it is a folder$" "--out a folder"

# --out naming the log itself is refused before anything is written.
cp "$tmp/pv.csv" "$tmp/garde.svg"
moniteur --plot "$tmp/garde.svg" --out "$tmp/garde.svg"
[[ $code -eq 2 ]] || echec "--out the log itself: exit code $code, expected 2"
cmp -s "$tmp/pv.csv" "$tmp/garde.svg" || echec "--out the log itself changed the log"

fin
