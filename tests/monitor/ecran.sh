#!/usr/bin/env bash
# The live view's screen in terminals of several sizes, in tmux: whole again
# after a resize the console never reported (by the periodic repaint and by
# Ctrl+L), said once where the console reports no resize, kept within --size,
# a cut line ending in "…", the essentials first in a small window, the status
# line once, the gauges' legend, the graphs, and colour only where NO_COLOR is
# not set, in attributes that read on light and dark backgrounds.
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
# Ctrl+L reads the size again, repaints at once, and says at what size.
tmux_ resize-window -t vue -x 60 -y 15
sleep 1.5
tmux_ resize-window -t vue -x 80 -y 24
touche C-l
attendre '^> screen redrawn at 80x24, the size this console reports' "Ctrl+L"
egal "$tmp/frais-80x24" "after Ctrl+L"

# Wine's console keeps reporting the size it started with: the view says so
# once, until the first message, in the words the width allows, a cut line
# ending in "…". After the window grew, Ctrl+L redraws at that size and
# leaves nothing below or beside the view.
grep -Eq '^> no resize is reported: Ctrl\+L redraws; --size COLSxROWS for a smaller window$' "$tmp/frais-80x24" ||
  echec "80x24: no note that the console reports no resize:$(printf '\n'; sed 's/^/  | /' "$tmp/frais-80x24")"
grep -Eq '^> no resize is reported: Ctrl\+L redraws; .*…$' "$tmp/frais-60x15" ||
  echec "60x15: the note is not cut with an ellipsis:$(printf '\n'; sed 's/^/  | /' "$tmp/frais-60x15")"
grep -q '^SIMULATED JOYSTICK, frozen at t = 2\.75 s: keyboard and CD tray calls .*…$' "$tmp/frais-80x24" ||
  echec "80x24: the cut banner does not end with an ellipsis"
python3 -c '
import sys
trop = [l for l in open(sys.argv[1], encoding="utf-8").read().split("\n") if len(l) > 59]
sys.exit(1 if trop else 0)' "$tmp/frais-60x15" || echec "60x15: a line wider than 59 columns"
demarrer 60x15 NO_COLOR=1 $fige
attendre '^0-3 outputs' "start before the window grows"
tmux_ resize-window -t vue -x 100 -y 30
sleep 1.5
touche C-l
attendre '^> screen redrawn at 60x15, the size this console reports' "Ctrl+L after the window grew"
egal "$tmp/frais-60x15" "Ctrl+L after the window grew"
ecran | sed -n '16,$p' | grep -q '[^ ]' && echec "Ctrl+L after the window grew: something below the view"
touche 0
attendre '^> binary output 0 ' "a message after the note"
ecran | grep -q 'no resize is reported' && echec "the note shows again after a message"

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
ecran | grep -q 'no resize' && echec "--size 60x15: the note that --size mends shows all the same"

# A small window keeps the keys and the outputs; 80x24 shows the device calls too.
f="$tmp/frais-60x15"
grep -Eq '^0-3 outputs.* q quit$' "$f" || echec "60x15: no keys line with q quit:$(printf '\n'; sed 's/^/  | /' "$f")"
[[ $(grep -cE '^  (analog 0|binary [0-3])  ' "$f") -eq 5 ]] || echec "60x15: not every output shows"
grep -q '^SIMULATED JOYSTICK' "$f" || echec "60x15: the simulation banner is gone"
grep -q '^Calls the DLL made to the simulated keyboard and tray' "$tmp/frais-80x24" || echec "80x24: no list of device calls"

# The status line once, in a window taller than the view; there, a legend of
# the gauges' symbols, in fewer words when narrower, in ASCII with --ascii.
demarrer 100x45 NO_COLOR=1 --simulate
attendre '^0-3 ' "100x45"
attendre '^  Gauges from 0 to 256: █ reading  \| middle  < > lowest and highest seen  ─ range seen  · the rest$' "100x45: the legend"
touche 0
attendre '^> binary output 0 \(Verr\. Majusc\.\) set to 1$' "100x45 key 0"
[[ $(ecran | grep -c '^> ') -eq 1 ]] || echec "100x45: the status line shows $(ecran | grep -c '^> ') times"
demarrer 80x45 NO_COLOR=1 --simulate --ascii
attendre '^  # reading  \| middle  < > lowest, highest seen  - between  \. the rest$' "80x45 --ascii: the short legend"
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
attendre '^POV° +([0-9]+\.[0-9]{2}|-)( |$)' "v: the hat's chart, in degrees"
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
attendre '^POV deg +([0-9]+\.[0-9]{2}|-)( |$)' "--ascii: the hat's chart in degrees"
ecran | grep -q '[^ -~]' && echec "--ascii: characters beyond ASCII:$(printf '\n'; ecran | grep '[^ -~]' | head -3)"

# Colour unless NO_COLOR is set, in attributes that read on light and dark
# backgrounds alike: black on green for a pressed button, black on yellow for
# the simulation's banner, the gauges' marker in the terminal's own colours
# (neither white nor on a background of its own).
demarrer 80x24 "" $fige
attendre '^Buttons 0-9 ' "colour start"
sleep 1.5
tmux_ capture-pane -p -e -t vue >"$tmp/couleurs"
grep -q $'\e\\[30m\e\\[42m9' "$tmp/couleurs" || echec "the pressed button 9 is not black on green"
grep -q $'^\e\\[30m\e\\[43mSIMULATED JOYSTICK' "$tmp/couleurs" || echec "the banner is not black on yellow"
[[ $(grep -c '^  [0-5] joystick .*█' "$tmp/couleurs") -eq 6 ]] || echec "not six gauges with a marker"
grep -E '^  [0-5] joystick ' "$tmp/couleurs" | grep -qE $'\e\\[(9[0-7]|3[0-7]|4[0-7])m█' &&
  echec "a gauge's marker in a colour of its own:$(printf '\n'; grep -E '^  [0-5] joystick ' "$tmp/couleurs" | cat -v | head -2)"
demarrer 80x24 NO_COLOR=1 $fige
attendre '^Buttons 0-9 ' "NO_COLOR start"
sleep 1.5
tmux_ capture-pane -p -e -t vue | grep -qE $'\e\\[(3[0-7]|4[0-7]|9[0-7]|10[0-7])m' && echec "NO_COLOR: colours on screen"

fin
