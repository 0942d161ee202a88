#!/usr/bin/env bash
# The live view in a terminal, as a user drives it: tmux gives the monitor a
# 120x40 terminal, sends keys and reads the screen back. The monitor toggles
# outputs on the simulated devices (never the real ones), sets the analog
# output, refreshes in place and quits on q; a recording stops on q too.
source "$(dirname "$0")/commun.sh"
source "$(dirname "$0")/terminal.sh"

demarrer 120x40 "" --simulate
attendre '^gameport monitor: Gameport = joystick' "title" || fin
attendre '^SIMULATED JOYSTICK: keyboard and CD tray calls are shown here' "banner"
attendre '^  binary 0  Verr\. Majusc\. +0 +indicator off' "first frame"
attendre '^  none yet$' "empty call list"

# Redrawn in place: the title stays on the top row, once, frame after frame.
servi=$(ecran | grep '^Served:')
attendre "^Served:" "served line"
for _ in $(seq 50); do
  [[ "$(ecran | grep '^Served:')" != "$servi" ]] && break
  sleep 0.1
done
[[ "$(ecran | grep '^Served:')" != "$servi" ]] || echec "the served values do not change: no refresh"
[[ "$(ecran | head -n 1)" == "gameport monitor: Gameport = joystick" ]] || echec "the title left the top row"
[[ $(ecran | grep -c '^gameport monitor:') -eq 1 ]] || echec "the title shows more than once"

# Key 0: Caps Lock on through the simulated keyboard, then off again.
touche 0
attendre '^  binary 0  Verr\. Majusc\. +1 +indicator on' "key 0 switches output 0 on"
attendre 'keybd_event\(VK_CAPITAL, scan 0x3A, extended, release\)' "key 0 shows the key events"
attendre '^> binary output 0 \(Verr\. Majusc\.\) set to 1' "key 0 message"
touche 0
attendre '^  binary 0  Verr\. Majusc\. +0 +indicator off' "key 0 again switches output 0 off"

# Key 3: the tray opens, as a media command shown, not sent.
touche 3
attendre '^  binary 3  CD ouvert +1 +tray open' "key 3 opens the tray"
attendre 'mciSendStringA\("Set cdaudio door open wait"\)' "key 3 shows the media command"

# + and -: both forms of the analog output follow.
touche + +
attendre '^  analog 0  sortie analogique fictive +real 2 +integer 2$' "+ twice"
touche -
attendre '^  analog 0  sortie analogique fictive +real 1 +integer 1$' "- once"

# a: a typed value; Enter sends the line, a text that is no number changes
# nothing, Esc cancels.
touche a
attendre '^analog output value:  +Enter sets it, Esc cancels$' "a opens the prompt"
touche -l -- '-3.5'
attendre '^analog output value: -3\.5  +Enter sets it' "typed text echoes"
touche Enter
attendre '^  analog 0  sortie analogique fictive +real -3\.5 +integer -4$' "typed value set"
touche a
touche -l '1.2.3'
touche Enter
attendre "^> not a number: '1\.2\.3': not a decimal number" "a text that is no number"
attendre '^  analog 0  sortie analogique fictive +real -3\.5 +integer -4$' "the value stays"
touche a
touche -l '9'
touche Escape
attendre '^> cancelled' "Esc cancels the prompt"

# Numbers as people type them: plain decimals, the library's syntax read
# exactly, and what was read when it is not what was typed.
touche a
touche -l '9'
touche Enter +
attendre '^  analog 0  sortie analogique fictive +real 10 +integer 10$' "+ up to 10 shows 10"
attendre '^> analog output 0 set to 10$' "+ up to 10 says 10"
# typed | real shown | integer | message
cas=(
  "100|100|100|set to 100$"
  " 7|7|7|set to 7$"
  "1e2|100|100|set to 100 \\(read from '1e2'\\)$"
  "0.001|0\\.001|0|set to 0\\.001$"
  "-0.25|-0\\.25|0|set to -0\\.25$"
  "1e400|\\+Inf|2147483647|set to \\+Inf: '1e400' is beyond the range of 64-bit reals; its integer form is held at 2147483647$"
  "1e-400|0|0|set to 0: '1e-400' is below the smallest 64-bit real$"
  "2.5e20|2\\.50000000000000E\\+0020|2147483647|set to 2\\.50000000000000E\\+0020 \\(read from '2\\.5e20'\\); its integer form is held at 2147483647$"
)
for c in "${cas[@]}"; do
  IFS='|' read -r tape reel entier message <<<"$c"
  touche a
  touche -l -- "$tape"
  touche Enter
  attendre "^  analog 0  sortie analogique fictive +real $reel +integer $entier\$" "typed '$tape' shown"
  attendre "^> analog output 0 $message" "typed '$tape' message"
done
# Refused by the library, with the reason; the value stays.
for c in "7 |nothing may follow the number" "-|no digits" "|no number given"; do
  IFS='|' read -r tape raison <<<"$c"
  touche a
  [[ -n "$tape" ]] && touche -l -- "$tape"
  touche Enter
  attendre "^> not a number: '$tape': $raison" "typed '$tape' refused"
done
attendre '^  analog 0  sortie analogique fictive +real 2\.50000000000000E\+0020 ' "the refused values change nothing"

# A character outside the number syntax is refused as it is typed, with the
# reason, and left out; q does not quit while a value is typed.
for c in "x|'x' refused: only 0-9 \. e E \+ - and blanks" ",|',' refused: the decimal separator is '\.'" \
  "q|'q' refused: only 0-9"; do
  IFS='|' read -r car raison <<<"$c"
  touche a
  touche -l -- "2$car"
  attendre "^analog output value: 2  +$raison" "'$car' refused as typed"
  touche -l 5
  attendre '^analog output value: 25  +Enter sets it' "typing on after '$car' was refused"
  touche Escape
  attendre '^> cancelled' "'$car' refused: Esc cancels"
done
[[ -f "$tmp/code" ]] && echec "q typed in a value quit the monitor"

# The whole line is read, however long: 55 characters whose first 17 are
# 100 000 times too large alone.
touche a
touche -l -- '3.14159265358979323846264338327950288419716939937510e-5'
touche Enter
attendre '^  analog 0  sortie analogique fictive +real 0\.000031415926535897935 +integer 0$' "a 55-character value"
# A line longer than the window scrolls around the cursor, with its cut ends shown.
touche a
touche -l -- "1$(printf '0%.0s' $(seq 149))"
attendre '^analog output value: …0+   Enter sets it' "a 150-character line, its start cut"
touche -l $'\e[H'  # Home, as xterm sends it
attendre '^analog output value: 10+…  Enter sets it' "Home: its end cut"
touche Enter
attendre '^  analog 0  sortie analogique fictive +real 1\.00000000000000E\+0149 +integer 2147483647$' "a 150-character value"

# Edited in the middle: Home, End, Left, Right, Backspace and Delete, and
# Ctrl+A and Ctrl+E for terminals whose Home and End do not come through; the
# console's cursor stands where the next character goes.
touche a
touche -l '2.5e3'
touche -l $'\e[H'
touche -l -- '-'
touche -l $'\e[F'  # End
touche BSpace
touche -l '1'
touche Left Left DC  # the e
touche C-a Right DC C-e
touche -l '0'
touche Left Left
attendre '^analog output value: -\.510  +Enter sets it' "a text edited in the middle"
ligne=$(ecran | grep -n '^analog output value: ' | cut -d: -f1)
[[ "$(tmux_ display -p -t vue '#{cursor_flag} #{cursor_x} #{cursor_y}')" == "1 24 $((ligne - 1))" ]] ||
  echec "the cursor is not on the '1' of -.510: $(tmux_ display -p -t vue '#{cursor_flag} #{cursor_x} #{cursor_y}')"
touche Enter
attendre '^  analog 0  sortie analogique fictive +real -0\.51 +integer -1$' "the edited value set"
[[ "$(tmux_ display -p -t vue '#{cursor_flag}')" == 0 ]] || echec "the cursor still shows once the value is set"

# j unplugs the simulated joystick: said plainly, no readings shown as real;
# plugged in again, the monitor says so and reads it, without a restart.
touche j
attendre '^THE SIMULATED JOYSTICK 1 DOES NOT ANSWER \(joyGetPosEx error 167, unplugged\)' "unplugged: the notice"
attendre '^> joystick 1 does not answer \(joyGetPosEx error 167, unplugged\)$' "unplugged: the status line"
attendre '^  6 joystick POV +0 +0\.00000000 +no reading$' "unplugged: no reading"
touche j
attendre '^> joystick 1 answers again' "plugged in again"
attendre '^  6 joystick POV +[0-9]+ +[0-9.]+ +hat ' "plugged in again: readings"
ecran | grep -q 'DOES NOT ANSWER' && echec "plugged in again: the notice stays"

touche q
code_attendu 0 "q quits"

# Esc quits too; Ctrl+C ends with the code shells give an interrupt.
demarrer 120x40 "" --simulate
attendre '^gameport monitor: Gameport = joystick' "second start" && touche Escape
code_attendu 0 "Esc quits"
demarrer 120x40 "" --simulate
attendre '^gameport monitor: Gameport = joystick' "third start" && touche C-c
code_attendu 130 "Ctrl+C"

# A recording without a duration runs until q, and counts its rows right.
demarrer 120x40 "" --log "'$tmp/d.csv'" --rate 20 --simulate
attendre '^recording .*d\.csv: [0-9]+ samples' "progress line"
sleep 1
touche q
code_attendu 0 "q stops the recording"
attendre '^wrote [0-9]+ samples to ' "closing message"
n=$(ecran | sed -n 's/^wrote \([0-9]*\) samples to .*/\1/p')
rangs=$(($(wc -l <"$tmp/d.csv") - 1))
[[ "$n" == "$rangs" ]] || echec "the monitor says $n samples, the file holds $rangs rows"
((rangs >= 10)) || echec "only $rangs rows in more than a second at 20 Hz"

# With a duration: the live values, a progress bar with the time left, the
# rate achieved; Ctrl+C keeps the rows and ends with 130.
demarrer 120x40 "" --log "'$tmp/e.csv'" --rate 20 --duration 30 --simulate
attendre '^recording .*e\.csv: [0-9]+ samples, [0-9.]+ s of 30 s' "progress line with the duration"
attendre '^\[█+·+\] +[0-9]+%  [0-9.]+ s left$' "progress bar and time left"
attendre '^[0-9.]+ samples per second of 20 asked, [0-9]+ sample times? missed$' "rate achieved"
attendre '^  0 joystick X +[0-9]+ +[0-9]+\.[0-9]{8}  \[' "live values while recording"
x=$(ecran | grep '^  0 joystick X')
for _ in $(seq 25); do
  [[ "$(ecran | grep '^  0 joystick X')" != "$x" ]] && break
  sleep 0.2
done
[[ "$(ecran | grep '^  0 joystick X')" != "$x" ]] || echec "the values do not move while recording"
touche C-c
code_attendu 130 "Ctrl+C stops the recording"
attendre '^wrote [0-9]+ samples to .*e\.csv' "closing message after Ctrl+C"
[[ -z "$(tail -c 2 "$tmp/e.csv" | tr -d '\r\n')" ]] || echec "Ctrl+C: the last row is cut"

# The output keys act while recording, as in the live view, and the rows that
# follow record the readbacks; Esc while a value is typed cancels the typing only.
demarrer 120x40 "" --log "'$tmp/k.csv'" --rate 50 --simulate
attendre '^recording .*k\.csv: [0-9]+ samples' "recording with keys"
touche 1
attendre '^  binary 1  Verr\. Num\. +1 +indicator on' "key 1 while recording"
touche + +
attendre '^  analog 0  sortie analogique fictive +real 2 +integer 2$' "+ twice while recording"
touche a
touche -l '7.5'
touche Escape
attendre '^> cancelled' "Esc cancels the typing while recording"
sleep 0.3
[[ -f "$tmp/code" ]] && echec "Esc while typing ended the recording"
touche q
code_attendu 0 "q stops the recording with keys"
tr -d '\r' <"$tmp/k.csv" | awk -F, '
  function faute(m) { print "FAIL: keys while recording: " m; fautes++ }
  NR == 1 { next }
  { if ($23 < num) faute("Verr. Num. went back to " $23); num = $23; if ($21 < sa) faute("the analog output went back"); sa = $21; vus[$21]++ }
  END { if (num != 1) faute("Verr. Num. never read back 1"); if (!(2 in vus)) faute("the analog output never read back 2"); exit fautes > 0 }' ||
  echec "keys while recording: the rows"

# A recording that waits for its start says so, with the channel's value, and
# q ends it there: no row, and the message says it never started.
demarrer 120x40 "" --log "'$tmp/w.csv'" --sim-time 0 --start-when "'bouton 3 = 1'"
attendre '^recording .*w\.csv: waiting for bouton 3 = 1 \(now 0\)' "waiting for the start"
touche q
code_attendu 0 "q while waiting"
attendre '^the run never started: it was waiting for bouton 3 = 1 and ended by q or Esc$' "never started"
[[ $(wc -l <"$tmp/w.csv") -eq 1 ]] || echec "q while waiting: rows in the log"

fin
