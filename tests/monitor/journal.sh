#!/usr/bin/env bash
# --log: the CSV a user records and reads back: its header, one row per sample
# at the rate asked, a rising time column with an ISO 8601 timestamp beside it,
# the hat in degrees, semicolons and decimal commas on request, rows kept when
# the monitor is killed.
source "$(dirname "$0")/commun.sh"

entete='time,timestamp,joystick X,joystick Y,joystick Z,joystick R,joystick U,joystick V,joystick POV,joystick POV (deg),bouton 0,bouton 1,bouton 2,bouton 3,bouton 4,bouton 5,bouton 6,bouton 7,bouton 8,bouton 9,sortie analogique fictive,Verr. Majusc.,Verr. Num.,Arrêt Défil,CD ouvert'

# verifier_csv FILE ROWS_MIN ROWS_MAX WHAT [SEP]: header, row shape, time and timestamp columns.
verifier_csv() {
  local f=$1 min=$2 max=$3 quoi=$4 sep=${5:-,}
  [[ -f $f ]] || { echec "$quoi: no file"; return; }
  # ';' is the spreadsheet form: a byte-order mark comes first.
  local marque=''
  [[ $sep == ';' ]] && marque=$'\xEF\xBB\xBF'
  [[ "$(head -n 1 "$f" | tr -d '\r')" == "$marque${entete//,/$sep}" ]] || echec "$quoi: header is '$(head -n 1 "$f")'"
  local lignes sans_cr
  lignes=$(wc -l <"$f")
  sans_cr=$(grep -vc $'\r$' "$f")
  [[ $sans_cr -eq 0 ]] || echec "$quoi: $sans_cr lines do not end in CR LF"
  local rangs=$((lignes - 1))
  ((rangs >= min && rangs <= max)) || echec "$quoi: $rangs rows, expected $min to $max"
  # The time in seconds with six decimals, and an ISO 8601 timestamp with milliseconds and the UTC offset.
  local virgule='\.'
  [[ $sep == ';' ]] && virgule=','
  local formes
  formes=$(sed 1d "$f" | tr -d '\r' | cut -d"$sep" -f1,2 |
    grep -Evc "^[0-9]+${virgule}[0-9]{6}${sep}[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}[+-][0-9]{2}:[0-9]{2}$")
  [[ $formes -eq 0 ]] || echec "$quoi: $formes rows with a malformed time or timestamp: $(sed -n 2p "$f")"
  # With ';' the decimals are commas: read them back as points.
  tr -d '\r' <"$f" | awk -F"$sep" -v quoi="$quoi" -v sep="$sep" '
    function faute(m) { print "FAIL: " quoi ": row " NR ": " m; fautes++ }
    function nombre(x) { if (sep == ";") gsub(",", ".", x); return x + 0 }
    NR == 1 { next }
    NF != 25 { faute(NF " fields"); next }
    {
      if (NR > 2 && nombre($1) <= precedent) faute("time " $1 " after " precedent)
      if (NR > 2 && $2 < horodatage) faute("timestamp " $2 " after " horodatage)
      precedent = nombre($1); horodatage = $2
      for (i = 3; i <= 9; i++) if (nombre($i) < 0 || nombre($i) >= 256) faute("analog " $i)
      if ($9 == (sep == ";" ? "255,99609375" : "255.99609375") && $10 != "") faute("centred hat with degrees " $10)
      if ($9 != (sep == ";" ? "255,99609375" : "255.99609375") && nombre($10) * 100 != nombre($9) * 256) faute("hat " $9 " is not " $10 " deg")
      for (i = 11; i <= 20; i++) if ($i != 0 && $i != 1) faute("button " $i)
    }
    END { exit fautes > 0 }' || echec "$quoi: bad rows"
}

# rate x duration rows, give or take one; the closing message counts them.
moniteur --log "$tmp/a.csv" --rate 20 --duration 1.5 --simulate
[[ $code -eq 0 ]] || echec "--log: exit code $code: $(cat "$tmp/erreur")"
verifier_csv "$tmp/a.csv" 29 31 "20 Hz for 1.5 s"
premier=$(sed -n 2p "$tmp/a.csv" | cut -d, -f1)
awk -v t="$premier" 'BEGIN { exit !(t < 0.1) }' || echec "the first sample is at $premier s, not at the start"
n=$(($(wc -l <"$tmp/a.csv") - 1))
contient "$tmp/erreur" "^wrote $n samples to .*a\\.csv in [0-9.]+ s: [0-9.]+ samples per second of 20 asked, [0-9]+ sample times? missed$" \
  "the closing message counts the rows and says the rate achieved"
[[ -s "$tmp/sortie" ]] && echec "--log writes to standard output: $(cat "$tmp/sortie")"

# Rows are due a whole number of periods after the first: none comes early
# on that grid (the first row is not taken off it, squeezed against the second).
moniteur --log "$tmp/grille.csv" --rate 500 --duration 0.5 --simulate
tr -d '\r' <"$tmp/grille.csv" | awk -F, 'NR > 2 && $1 < (NR - 2) * 0.002 - 0.0002 { print "row " NR - 1 " at " $1 " s"; f = 1; exit }
  END { exit f }' || echec "a row at 500 Hz comes before its time"

# One sample: the message says so in the singular.
moniteur --log "$tmp/un.csv" --rate 1 --duration 0.5 --simulate
contient "$tmp/erreur" "^wrote 1 sample to " "one sample"

# A frozen simulation gives the CSV the very readings of the snapshot.
moniteur --log "$tmp/b.csv" --rate 50 --duration 0.2 --sim-time 2.75
[[ $code -eq 0 ]] || echec "--log --sim-time: exit code $code"
verifier_csv "$tmp/b.csv" 9 11 "50 Hz for 0.2 s"
moniteur --once --sim-time 2.75
attendu=$(awk '/^  [0-6] joystick /{ printf "%s%s", sep, $5 + 0; sep = "," }' "$tmp/sortie")
lus=$(sed -n 2p "$tmp/b.csv" | cut -d, -f3-9 | awk -F, '{ for (i = 1; i <= NF; i++) printf "%s%s", (i > 1 ? "," : ""), $i + 0 }')
[[ "$lus" == "$attendu" ]] || echec "CSV readings $lus, snapshot readings $attendu"
[[ $(cut -d, -f3- "$tmp/b.csv" | sed 1d | sort -u | wc -l) -eq 1 ]] || echec "a frozen simulation gave differing rows"

# Semicolons and decimal commas, for spreadsheets set to a comma locale.
moniteur --log "$tmp/pv.csv" --rate 20 --duration 0.5 --sep ';' --simulate
[[ $code -eq 0 ]] || echec "--sep ';': exit code $code: $(cat "$tmp/erreur")"
verifier_csv "$tmp/pv.csv" 9 11 "--sep ';'" ';'
grep -q '\.' <(sed 1d "$tmp/pv.csv" | cut -d';' -f1,3-) && echec "--sep ';' leaves decimal points: $(sed -n 2p "$tmp/pv.csv")"

# Stopped without warning: every row written so far is whole.
"$GP_WINE" "$GP_BIN/gameport-monitor.exe" --log "$tmp/c.csv" --rate 50 --simulate >/dev/null 2>&1 &
pid=$!
for _ in $(seq 50); do
  [[ -f "$tmp/c.csv" && $(wc -l <"$tmp/c.csv") -ge 20 ]] && break
  sleep 0.2
done
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
verifier_csv "$tmp/c.csv" 19 100000 "killed while recording"
[[ -z "$(tail -c 2 "$tmp/c.csv" | tr -d '\r\n')" ]] || echec "killed while recording: the last row is cut"

# A run that starts on a condition, with the samples from before it. The
# simulation presses button 3 from 0.9 s to 1.2 s and button 5 from 1.5 s: at
# 50 Hz with a pretrigger of 0.4 s, the first row with button 3 pressed comes
# 0.4 s after the first row, within a sample, and the stop condition on
# button 5 ends the run on the first row where it holds.
moniteur --log "$tmp/cond.csv" --rate 50 --simulate --start-when 'bouton 3 = 1' --pretrigger 0.4 --stop-when 'bouton 5 = 1'
[[ $code -eq 0 ]] || echec "conditions: exit code $code: $(cat "$tmp/erreur")"
verifier_csv "$tmp/cond.csv" 40 60 "start and stop conditions"
tr -d '\r' <"$tmp/cond.csv" | awk -F, '
  function faute(m) { print "FAIL: conditions: " m; fautes++ }
  NR == 2 { t0 = $1 }
  NR > 1 && $14 == 1 && !vu { vu = 1; d = $1 - t0; if (d < 0.38 || d > 0.42) faute("button 3 first reads 1 " d " s after the first row") }
  NR > 1 && $16 == 1 { n5++; ligne5 = NR }
  END {
    if (!vu) faute("button 3 never reads 1")
    if (n5 != 1 || ligne5 != NR) faute(n5 " rows with button 5 pressed, the first at line " ligne5 " of " NR)
    exit fautes > 0
  }' || echec "conditions: the rows"
contient "$tmp/erreur" "^the run started when bouton 3 = 1 held, with 20 samples \\(0\\.40 s\\) from before it, and ended when bouton 5 = 1 held$" \
  "conditions: how the run started and ended"

# A condition that already holds starts at once; --duration counts from the start.
moniteur --log "$tmp/deja.csv" --rate 20 --duration 0.5 --simulate --start-when 'Verr. Majusc. = 0'
[[ $code -eq 0 ]] || echec "a condition that holds at launch: exit code $code: $(cat "$tmp/erreur")"
verifier_csv "$tmp/deja.csv" 10 10 "a condition that holds at launch"
contient "$tmp/erreur" "^the run started when Verr\\. Majusc\\. = 0 held and ended when its duration of 0\\.5 s ran out$" \
  "a condition that holds at launch: the message"

# The hat in degrees, its column's name in full: no row before the hat points east or beyond.
moniteur --log "$tmp/pov.csv" --rate 50 --duration 0.2 --simulate --start-when 'joystick POV (deg) >= 90'
[[ $code -eq 0 ]] || echec "a condition on the hat: exit code $code: $(cat "$tmp/erreur")"
[[ "$(sed -n 2p "$tmp/pov.csv" | cut -d, -f10)" -ge 90 ]] 2>/dev/null || echec "a condition on the hat: first row $(sed -n 2p "$tmp/pov.csv")"

fin
