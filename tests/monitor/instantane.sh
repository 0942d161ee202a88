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
  contient "$s" '^DLL: .*gameport\.dll$' "t=$t DLL path"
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
  n=$(grep -cE '^  [0-6] joystick [A-Z]+ +0 +0\.00000000 ' "$tmp/sortie")
  [[ $n -eq 7 ]] || echec "without a joystick $n of 7 analog inputs read 0"
  n=$(grep -o 'released' "$tmp/sortie" | wc -l)
  [[ $n -eq 10 ]] || echec "without a joystick $n of 10 buttons read released"
else
  echo "note: a joystick answers here; the automatic simulation is not exercised"
fi

fin
