#!/usr/bin/env bash
# --once: the snapshot a script reads, and the simulated joystick seen through
# the DLL: each reading must be the field the simulation served, divided by 256
# (rounded down for the integer, exact for the real); each button its bit.
source "$(dirname "$0")/commun.sh"

# verifier_releve T: one frozen snapshot, checked line by line.
verifier_releve() {
  local t=$1
  moniteur --once --simulate --sim-time "$t"
  [[ $code -eq 0 ]] || echec "t=$t: exit code $code"
  local s="$tmp/sortie"
  contient "$s" '^gameport monitor: Gameport = joystick$' "t=$t title"
  contient "$s" '^DLL \(32 bits\) pour joystick' "t=$t description"
  contient "$s" "^DLL: .*gameport\\.dll \\($bits\\)\$" "t=$t DLL path and bitness"
  contient "$s" "^SIMULATED JOYSTICK, frozen at t = $t s: keyboard and CD tray calls are shown here, not carried out\\.$" "t=$t banner"
  contient "$s" '^  analog 0  sortie analogique fictive +real 0 +integer 0$' "t=$t analog output"
  contient "$s" '^  binary 2  Arrêt Défil +0 +indicator off$' "t=$t Windows-1252 name shown in UTF-8"
  contient "$s" '^  binary 3  CD ouvert +0 +tray closed$' "t=$t tray"
  # Every reading against what was served, in awk.
  awk -v t="$t" '
    /^Served:/ {
      for (i = 2; i < NF; i += 2) servi[$i] = $(i + 1)
      boutons = strtonum_hex($NF); vu_servi = 1; next
    }
    /^  [0-6] joystick / { lignes[$1] = $0; entier[$1] = $4; reel[$1] = $5; nom[$1] = $3 }
    /^  bouton [0-4] / { etat[$2] = $3; etat[$5] = $6 }
    function strtonum_hex(h,   v, i, c) {
      v = 0; h = tolower(substr(h, 3))
      for (i = 1; i <= length(h); i++) { c = index("0123456789abcdef", substr(h, i, 1)) - 1; v = v * 16 + c }
      return v
    }
    function faute(m) { print "FAIL: t=" t ": " m; fautes++ }
    END {
      if (!vu_servi) faute("no Served line")
      split("X Y Z R U V POV", axes, " ")
      for (c = 0; c < 7; c++) {
        brut = servi[axes[c + 1]]
        if (nom[c] != axes[c + 1]) faute("channel " c " is named " nom[c])
        if (entier[c] != int(brut / 256)) faute(axes[c + 1] ": integer " entier[c] " for field " brut)
        if (reel[c] != sprintf("%.8f", brut / 256)) faute(axes[c + 1] ": real " reel[c] " for field " brut)
      }
      pov = servi["POV"]
      attendu = pov == 65535 ? "hat centred" : sprintf("hat %.2f deg", pov / 100)
      if (index(lignes[6], attendu) == 0) faute("hat line \"" lignes[6] "\" lacks \"" attendu "\"")
      for (b = 0; b < 10; b++) {
        presse = int(boutons / 2 ^ b) % 2
        if (etat[b] != (presse ? "PRESSED" : "released")) faute("bouton " b " shows " etat[b] " for buttons " boutons)
      }
      exit fautes > 0
    }' "$s" || echec "t=$t: readings differ from what the simulation served"
}

# Instants that put the hat on a direction, centred (4.0 to 4.5 s), and the
# buttons on one pressed or on their pause (3.0 to 3.6 s).
for t in 0 1.3 2.75 3.2 4.25 7.9 123.456; do verifier_releve "$t"; done

# Frozen means repeatable; the simulation moves between two instants.
moniteur --once --sim-time 2.75
cp "$tmp/sortie" "$tmp/premiere"
moniteur --once --sim-time 2.75
cmp -s "$tmp/premiere" "$tmp/sortie" || echec "two snapshots at t=2.75 differ"
moniteur --once --sim-time 1
cmp -s "$tmp/premiere" "$tmp/sortie" && echec "snapshots at t=1 and t=2.75 are the same"

# The live view without a terminal prints one snapshot, and --ascii keeps its gauges in ASCII.
moniteur --sim-time 2.75 --ascii
[[ $code -eq 0 ]] || echec "the live view without a terminal: exit code $code"
contient "$tmp/sortie" '^  0 joystick X .*\[[-<>|#.]+\]$' "--ascii without a terminal: an ASCII gauge"
grep -q '[█·─]' "$tmp/sortie" && echec "--ascii without a terminal draws: $(grep -m1 '[█·─]' "$tmp/sortie")"

# --once --json: one JSON object, as a JSON parser reads it, with the very
# readings of the text snapshot at the same frozen time.
moniteur --once --json --sim-time 2.75
[[ $code -eq 0 ]] || echec "--once --json: exit code $code: $(cat "$tmp/erreur")"
python3 - "$tmp/sortie" "$tmp/premiere" <<'PY' || echec "--json: the object differs from the snapshot"
import json, re, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
texte = open(sys.argv[2], encoding="utf-8").read()
fautes = []
def verifier(ok, m):
    if not ok: fautes.append(m)
verifier(re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d", d["time"]), "time " + d["time"])
verifier(d["simulated"] is True, "simulated")
verifier(d["title"] == "Gameport = joystick", "title")
verifier(d["description"].startswith("DLL ("), "description")
for cle, n, cles in (("analog_inputs", 7, {"integer", "state"}), ("binary_inputs", 10, {"state"}),
                     ("binary_outputs", 4, set())):
    verifier([e["channel"] for e in d[cle]] == list(range(n)), cle + " channels")
    verifier(all(set(e) == {"channel", "name", "value"} | cles for e in d[cle]), cle + " keys")
    verifier(all(e.get("state", "read") == "read" for e in d[cle]), cle + " read")
for e in d["analog_inputs"]:
    ligne = re.search(r"^  %d %s +\d+ +([0-9.]+)" % (e["channel"], re.escape(e["name"])), texte, re.M)
    verifier(ligne and float(ligne.group(1)) == e["value"], "analog input %d: %s" % (e["channel"], e))
    verifier(e["integer"] == int(e["value"]), "analog input %d integer: %s" % (e["channel"], e))
boutons = int(re.search(r"buttons 0x([0-9A-F]+)", texte).group(1), 16)
verifier([e["value"] for e in d["binary_inputs"]] == [(boutons >> b) & 1 for b in range(10)], "buttons")
verifier(d["binary_outputs"][2]["name"] == "Arrêt Défil", "a Windows-1252 name in UTF-8")
verifier(d["analog_output"] == {"channel": 0, "name": "sortie analogique fictive", "integer": 0, "real": 0}, "analog output")
verifier(d["joystick"]["answers"] is True and d["joystick"]["axes"] == 6, "joystick")
for f in fautes: print("FAIL: --json: " + f)
sys.exit(1 if fautes else 0)
PY

# Without --simulate the monitor asks the joystick service itself. Under Wine
# none answers: it says so and simulates; --no-simulate then shows what a host
# sees without a joystick, every input at 0.
moniteur --once
[[ $code -eq 0 ]] || echec "--once: exit code $code"
if grep -q '^No joystick 1 answers' "$tmp/sortie"; then
  contient "$tmp/sortie" '^SIMULATED JOYSTICK: keyboard and CD tray calls are shown here, not carried out\.$' "automatic simulation banner"
  moniteur --once --no-simulate
  [[ $code -eq 0 ]] || echec "--once --no-simulate: exit code $code"
  grep -q 'SIMULATED' "$tmp/sortie" && echec "--no-simulate shows a simulation banner"
  grep -q '^Served:' "$tmp/sortie" && echec "--no-simulate shows served values"
  n=$(grep -cE '^  [0-6] joystick [A-Z]+ +0 +0\.00000000 +no reading$' "$tmp/sortie")
  [[ $n -eq 7 ]] || echec "without a joystick $n of 7 analog inputs read 0 and say there is no reading"
  contient "$tmp/sortie" '^JOYSTICK 1 DOES NOT ANSWER \(joyGetPosEx error [0-9]+[^)]*\): the readings are what a host sees without one$' \
    "the no-joystick notice"
  grep -q 'deg (N)' "$tmp/sortie" && echec "without a joystick the hat still shows a direction"
  n=$(grep -Eo 'bouton [0-9] +-( |$)' "$tmp/sortie" | wc -l)
  [[ $n -eq 10 ]] || echec "without a joystick $n of 10 buttons show no reading"
  moniteur --once --json --no-simulate
  python3 -c 'import json, sys; j = json.load(open(sys.argv[1]))["joystick"]; sys.exit(j["answers"] is not False or not j["error"])' \
    "$tmp/sortie" || echec "--json without a joystick: $(cat "$tmp/sortie")"
  # Under the automatic simulation the real joystick's error is kept beside it, and no input is read.
  moniteur --once --json
  python3 - "$tmp/sortie" <<'PY' || echec "--json under the automatic simulation: $(cat "$tmp/sortie")"
import json, sys
d = json.load(open(sys.argv[1]))
ok = d["simulated"] and d["joystick"]["answers"] and d["real_joystick"]["answers"] is False and d["real_joystick"]["error"]
sys.exit(0 if ok else 1)
PY
  moniteur --once --json --no-simulate
  python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); sys.exit(any(e["state"] != "no reading" for e in d["analog_inputs"] + d["binary_inputs"]))' \
    "$tmp/sortie" || echec "--json without a joystick: every input says it has no reading"
else
  echo "note: a joystick answers here; the automatic simulation is not exercised"
fi

fin
