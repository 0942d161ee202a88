#!/usr/bin/env bash
# The live view's screen in terminals of several sizes, in tmux: whole again
# after a resize the console never reported (by the periodic repaint and by
# Ctrl+L), kept within --size, the essentials first in a small window, the
# status line once, the graphs, and colour only where NO_COLOR is not set.
source "$(dirname "$0")/commun.sh"
source "$(dirname "$0")/terminal.sh"

# sans_etat: the screen less its status line and blank lines.
sans_etat() { grep -v -e '^> ' -e '^$'; }

# egal FILE WHAT: until the screen, status line aside, is FILE's (10 s at most).
egal() {
  for _ in $(seq 50); do
    cmp -s <(ecran | sans_etat) <(sans_etat <"$1") && return 0
    sleep 0.2
  done
  echec "$2: the screen differs from a fresh start's:$(printf '\n'; diff <(sans_etat <"$1") <(ecran | sans_etat) | sed 's/^/  | /')"
}

# A fresh start frozen in time: the reference screens.
fige='--sim-time 2.75'
for taille in 80x24 60x15; do
  demarrer $taille NO_COLOR=1 $fige
  attendre '^0-3 outputs' "fresh start at $taille" || fin
  sleep 1.5
  ecran >"$tmp/frais-$taille"
done

# Shrunk and back: once the window has its size again, the screen is whole.
demarrer 80x24 NO_COLOR=1 $fige
attendre '^0-3 outputs' "start before the resize"
tmux_ resize-window -t vue -x 60 -y 15
sleep 1.5
tmux_ resize-window -t vue -x 80 -y 24
egal "$tmp/frais-80x24" "after a resize and back"
# Ctrl+L repaints at once, and says so.
tmux_ resize-window -t vue -x 60 -y 15
sleep 1.5
tmux_ resize-window -t vue -x 80 -y 24
touche C-l
attendre '^> screen redrawn$' "Ctrl+L"
egal "$tmp/frais-80x24" "after Ctrl+L"

# --size for a console that reports nothing better: within it, no line is
# wider, and the window shrunk to it shows what a fresh start there shows.
demarrer 80x24 NO_COLOR=1 $fige --size 60x15
attendre '^0-3 outputs' "--size 60x15"
python3 -c '
import sys
lignes = sys.stdin.read().split("\n")
trop = [l for l in lignes if len(l) > 59]
sys.exit(1 if trop or len([l for l in lignes if l]) > 15 else 0)' < <(ecran) ||
  echec "--size 60x15 drew beyond 59 columns or 15 rows:$(printf '\n'; ecran | sed 's/^/  | /')"
tmux_ resize-window -t vue -x 60 -y 15
egal "$tmp/frais-60x15" "--size 60x15, then the window at that size"

# A small window keeps the keys and the outputs; 80x24 shows the device calls too.
f="$tmp/frais-60x15"
grep -Eq '^0-3 outputs.* q quit$' "$f" || echec "60x15: no keys line with q quit:$(printf '\n'; sed 's/^/  | /' "$f")"
[[ $(grep -cE '^  (analog 0|binary [0-3])  ' "$f") -eq 5 ]] || echec "60x15: not every output shows"
grep -q '^SIMULATED JOYSTICK' "$f" || echec "60x15: the simulation banner is gone"
grep -q '^Calls the DLL made to the simulated keyboard and tray' "$tmp/frais-80x24" || echec "80x24: no list of device calls"

# The status line once, in a window taller than the view.
demarrer 100x45 NO_COLOR=1 --simulate
attendre '^0-3 ' "100x45"
touche 0
attendre '^> binary output 0 \(Verr\. Majusc\.\) set to 1$' "100x45 key 0"
[[ $(ecran | grep -c '^> ') -eq 1 ]] || echec "100x45: the status line shows $(ecran | grep -c '^> ') times"
demarrer 100x30 NO_COLOR=1 --no-simulate
attendre '^0-3 ' "100x30 --no-simulate"
attendre '^JOYSTICK 1 DOES NOT ANSWER' "--no-simulate: the notice"
touche 3
attendre '^> binary output 3 \(CD ouvert\) set to 1$' "100x30 key 3"
[[ $(ecran | grep -c '^> ') -eq 1 ]] || echec "100x30: the status line shows $(ecran | grep -c '^> ') times"

# The graphs: a chart per axis and the X/Y box, then one axis; ASCII on request.
demarrer 80x24 NO_COLOR=1 --simulate
attendre '^0-3 ' "graphs start"
touche v
attendre '^Analog inputs over the last [0-9]+ s' "v: the charts"
attendre '^POV +([0-9]+\.[0-9]{2}|-)( |$)' "v: the hat's chart"
attendre 'X [0-9]+\.[0-9]{2}  Y [0-9]+\.[0-9]{2}$' "v: the X/Y box"
attendre '[▁▂▃▄▅▆▇█]' "v: block characters"
ecran | grep -qP '[\x{2801}-\x{28FF}]' || echec "v: no Braille dots"
touche c
attendre '^> charting joystick X$' "c picks an axis"
attendre '^Analog inputs over the last [0-9]+ s: joystick X ' "c: one axis"
demarrer 80x24 NO_COLOR=1 --simulate --ascii
attendre '^0-3 ' "--ascii start"
touche v
attendre '^Analog inputs over the last' "--ascii charts"
attendre '\+-+\+$' "--ascii box"
ecran | grep -q '[^ -~]' && echec "--ascii: characters beyond ASCII:$(printf '\n'; ecran | grep '[^ -~]' | head -3)"

# Pressed buttons in colour, unless NO_COLOR is set.
demarrer 80x24 "" $fige
attendre '^Buttons 0-9 ' "colour start"
sleep 1.5
tmux_ capture-pane -p -e -t vue | grep -q $'\e\\[42m9' || echec "the pressed button 9 is not highlighted"
demarrer 80x24 NO_COLOR=1 $fige
attendre '^Buttons 0-9 ' "NO_COLOR start"
sleep 1.5
tmux_ capture-pane -p -e -t vue | grep -q $'\e\\[4[0-7]m' && echec "NO_COLOR: background colours on screen"

fin
