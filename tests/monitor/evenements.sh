#!/usr/bin/env bash
# --events: one line per change, as event tools print them. The simulated
# joystick presses its buttons in turn, 0.3 s each: the lines say so in order,
# each with an ISO 8601 timestamp; axes are reported once they move by the
# threshold; a missing joystick is said once, not as a flood of zeros.
source "$(dirname "$0")/commun.sh"

horodatage='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}[+-][0-9]{2}:[0-9]{2}'

# A threshold beyond the axes' range leaves the buttons and the hat.
moniteur --events --threshold 1000 --duration 1.4 --simulate
[[ $code -eq 0 ]] || echec "--events: exit code $code: $(cat "$tmp/erreur")"
grep -Evq "^$horodatage (bouton [0-9] (pressed|released)|joystick POV [0-9.]+ -> [0-9.]+ \\([A-Za-z]+ -> [A-Za-z]+\\))$" "$tmp/sortie" &&
  echec "--events: lines of another form: $(grep -Ev "^$horodatage bouton" "$tmp/sortie" | head -3)"
# Buttons 0 to 4 in turn: each released as the next is pressed.
attendu=$'bouton 0 released\nbouton 1 pressed\nbouton 1 released\nbouton 2 pressed\nbouton 2 released\nbouton 3 pressed\nbouton 3 released\nbouton 4 pressed'
vus=$(grep -Eo 'bouton [0-9] (pressed|released)$' "$tmp/sortie")
[[ "$vus" == "$attendu" ]] || echec "--events: the button lines are$(printf '\n'; sed 's/^/  | /' <<<"$vus")"
awk "{ print \$1 }" "$tmp/sortie" | sort -c 2>/dev/null || echec "--events: timestamps out of order"
contient "$tmp/erreur" '^watching Gameport = joystick: one line per change \(analog inputs by 1000\)' "--events start message"

# The default threshold reports the axes as they sweep, from the last value reported.
moniteur --events --duration 0.5 --rate 20 --simulate
contient "$tmp/sortie" "^$horodatage joystick X [0-9]+\\.[0-9]{2} -> [0-9]+\\.[0-9]{2}$" "--events axis line"
awk '$2 == "joystick" && $3 == "X" { d = $6 - $4; if (d < 0) d = -d; if (d < 1) { print "FAIL: a move of " d; bad = 1 } } END { exit bad }' \
  "$tmp/sortie" || echec "--events reports a move below the threshold"

# Without a joystick: said once, then nothing.
moniteur --events --duration 0.5 --no-simulate
if grep -q 'does not answer' "$tmp/sortie"; then
  [[ $(wc -l <"$tmp/sortie") -eq 1 ]] || echec "--events without a joystick: $(head -3 "$tmp/sortie")"
  contient "$tmp/sortie" "^$horodatage joystick 1 does not answer \\(joyGetPosEx error [0-9]+" "--events no joystick"
fi

# From the start sample to the stop sample only: the press of button 3 starts
# the lines, the press of button 6 is the last of them.
moniteur --events --threshold 1000 --simulate --start-when 'bouton 3 = 1' --stop-when 'bouton 6 = 1'
[[ $code -eq 0 ]] || echec "--events with conditions: exit code $code: $(cat "$tmp/erreur")"
vus=$(grep -Eo 'bouton [0-9] (pressed|released)$' "$tmp/sortie")
attendu=$'bouton 2 released\nbouton 3 pressed\nbouton 3 released\nbouton 4 pressed\nbouton 4 released\nbouton 5 pressed\nbouton 5 released\nbouton 6 pressed'
[[ "$vus" == "$attendu" ]] || echec "--events with conditions: the button lines are$(printf '\n'; sed 's/^/  | /' <<<"$vus")"
[[ "$(tail -n 1 "$tmp/sortie")" == *"bouton 6 pressed" ]] || echec "--events with conditions: the last line is $(tail -n 1 "$tmp/sortie")"
contient "$tmp/erreur" "^the run started when bouton 3 = 1 held and ended when bouton 6 = 1 held$" "--events with conditions: the message"
# The figures count from the start sample: without a missed sample time, N samples at 100 Hz span (N - 1) / 100 s.
sed -n 's/^watched \([0-9]*\) samples in \([0-9.]*\) s: .*, 0 sample times missed$/\1 \2/p' "$tmp/erreur" |
  awk '{ d = $2 - ($1 - 1) / 100; if (d < 0) d = -d; exit !(d <= 0.1) } END { if (NR == 0) exit 0 }' ||
  echec "--events with conditions: the figures do not count from the start: $(grep '^watched' "$tmp/erreur")"

fin
