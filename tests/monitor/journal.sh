#!/usr/bin/env bash
# --log: the CSV a user records and reads back: its header, one row per sample
# at the rate asked, a rising time column, rows kept when the monitor is killed.
source "$(dirname "$0")/commun.sh"

entete='time,joystick X,joystick Y,joystick Z,joystick R,joystick U,joystick V,joystick POV,bouton 0,bouton 1,bouton 2,bouton 3,bouton 4,bouton 5,bouton 6,bouton 7,bouton 8,bouton 9,sortie analogique fictive,Verr. Majusc.,Verr. Num.,Arrêt Défil,CD ouvert'

# verifier_csv FILE ROWS_MIN ROWS_MAX WHAT: header, row shape, time column.
verifier_csv() {
  local f=$1 min=$2 max=$3 quoi=$4
  [[ -f $f ]] || { echec "$quoi: no file"; return; }
  [[ "$(head -n 1 "$f" | tr -d '\r')" == "$entete" ]] || echec "$quoi: header is '$(head -n 1 "$f")'"
  local lignes sans_cr
  lignes=$(wc -l <"$f")
  sans_cr=$(grep -vc $'\r$' "$f")
  [[ $sans_cr -eq 0 ]] || echec "$quoi: $sans_cr lines do not end in CR LF"
  local rangs=$((lignes - 1))
  ((rangs >= min && rangs <= max)) || echec "$quoi: $rangs rows, expected $min to $max"
  tr -d '\r' <"$f" | awk -F, -v quoi="$quoi" '
    function faute(m) { print "FAIL: " quoi ": row " NR ": " m; fautes++ }
    NR == 1 { next }
    NF != 23 { faute(NF " fields"); next }
    {
      if ($1 !~ /^[0-9]+\.[0-9][0-9][0-9][0-9][0-9][0-9]$/) faute("time " $1)
      if (NR > 2 && $1 + 0 <= precedent) faute("time " $1 " after " precedent)
      precedent = $1 + 0
      for (i = 2; i <= 8; i++) if ($i < 0 || $i >= 256) faute("analog " $i)
      for (i = 9; i <= 18; i++) if ($i != 0 && $i != 1) faute("button " $i)
    }
    END { exit fautes > 0 }' || echec "$quoi: bad rows"
}

# rate x duration rows, give or take one.
moniteur --log "$tmp/a.csv" --rate 20 --duration 1.5 --simulate
[[ $code -eq 0 ]] || echec "--log: exit code $code: $(cat "$tmp/erreur")"
verifier_csv "$tmp/a.csv" 29 31 "20 Hz for 1.5 s"
premier=$(sed -n 2p "$tmp/a.csv" | cut -d, -f1)
awk -v t="$premier" 'BEGIN { exit !(t < 0.1) }' || echec "the first sample is at $premier s, not at the start"
n=$(($(wc -l <"$tmp/a.csv") - 1))
contient "$tmp/erreur" "^wrote $n samples to " "the closing message counts the rows"
[[ -s "$tmp/sortie" ]] && echec "--log writes to standard output: $(cat "$tmp/sortie")"

# A frozen simulation gives the CSV the very readings of the snapshot.
moniteur --log "$tmp/b.csv" --rate 50 --duration 0.2 --sim-time 2.75
[[ $code -eq 0 ]] || echec "--log --sim-time: exit code $code"
verifier_csv "$tmp/b.csv" 9 11 "50 Hz for 0.2 s"
moniteur --once --sim-time 2.75
attendu=$(awk '/^  [0-6] joystick /{ printf "%s%s", sep, $5 + 0; sep = "," }' "$tmp/sortie")
lus=$(sed -n 2p "$tmp/b.csv" | cut -d, -f2-8 | awk -F, '{ for (i = 1; i <= NF; i++) printf "%s%s", (i > 1 ? "," : ""), $i + 0 }')
[[ "$lus" == "$attendu" ]] || echec "CSV readings $lus, snapshot readings $attendu"
[[ $(cut -d, -f2- "$tmp/b.csv" | sed 1d | sort -u | wc -l) -eq 1 ]] || echec "a frozen simulation gave differing rows"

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

# A file that cannot be made has its own exit code.
moniteur --log "$tmp/no-such-folder/x.csv" --duration 1 --simulate
[[ $code -eq 5 ]] || echec "unwritable CSV: exit code $code, expected 5"
contient "$tmp/erreur" '^gameport-monitor: cannot create .*x\.csv' "unwritable CSV message"

fin
