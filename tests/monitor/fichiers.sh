#!/usr/bin/env bash
# The log file's guarantees: an existing file is never overwritten unless
# asked, --append adds only to a log of the same columns, a full disk leaves
# whole rows and says how many, and names outside the ANSI code page work
# (under a UTF-8 locale, as Wine maps them to Unix names).
source "$(dirname "$0")/commun.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

rangs() { echo $(($(wc -l <"$1") - 1)); }

# An existing file: refused with a code of its own, and left as it was.
printf 'precious data\r\n' >"$tmp/existe.csv"
moniteur --log "$tmp/existe.csv" --duration 0.3 --simulate
[[ $code -eq 7 ]] || echec "existing file: exit code $code, expected 7"
contient "$tmp/erreur" "^gameport-monitor: .*existe\\.csv exists: give --append to add rows to it, or --force to replace it$" "existing file message"
[[ "$(cat "$tmp/existe.csv")" == $'precious data\r' ]] || echec "the existing file was changed: $(head -c 100 "$tmp/existe.csv")"

# A folder is no file to create, whatever the options.
mkdir "$tmp/dossier.csv"
for options in "" --force --append; do
  moniteur --log "$tmp/dossier.csv" --duration 0.3 --simulate $options
  [[ $code -eq 5 ]] || echec "a folder with '$options': exit code $code, expected 5"
  contient "$tmp/erreur" "^gameport-monitor: cannot create .*dossier\\.csv: it is a folder$" "a folder with '$options'"
done

# --append to a file of other columns: refused, left as it was.
moniteur --log "$tmp/existe.csv" --duration 0.3 --simulate --append
[[ $code -eq 7 ]] || echec "--append to another header: exit code $code, expected 7"
contient "$tmp/erreur" "existe\\.csv: its header differs from this run's columns" "--append header message"
[[ "$(cat "$tmp/existe.csv")" == $'precious data\r' ]] || echec "--append changed a file it refused"

# --force replaces it.
moniteur --log "$tmp/existe.csv" --rate 20 --duration 0.5 --simulate --force
[[ $code -eq 0 ]] || echec "--force: exit code $code: $(cat "$tmp/erreur")"
head -n 1 "$tmp/existe.csv" | grep -q '^time,timestamp,' || echec "--force did not replace the file"

# --append to a log of the same columns: the rows follow, one header.
avant=$(rangs "$tmp/existe.csv")
moniteur --log "$tmp/existe.csv" --rate 20 --duration 0.5 --simulate --append
[[ $code -eq 0 ]] || echec "--append: exit code $code: $(cat "$tmp/erreur")"
apres=$(rangs "$tmp/existe.csv")
ajoutes=$(sed -n 's/^wrote \([0-9]*\) samples\? to .*/\1/p' "$tmp/erreur")
((apres == avant + ajoutes && ajoutes > 0)) || echec "--append: $avant rows, then $apres after adding $ajoutes"
contient "$tmp/erreur" "the file now holds $apres rows$" "--append says how many rows the file holds"
[[ $(grep -c '^time,' "$tmp/existe.csv") -eq 1 ]] || echec "--append wrote a second header"
# --append to a file that does not exist yet makes it.
moniteur --log "$tmp/neuf.csv" --rate 20 --duration 0.3 --simulate --append
[[ $code -eq 0 && $(head -n 1 "$tmp/neuf.csv") == time,timestamp,* ]] || echec "--append to a new file: exit code $code"

# The time column of an appended log goes on from the file's first row: the
# appended rows carry their timestamp less the first row's, so that the
# column never goes back, and a pause between the runs shows as its gap.
moniteur --log "$tmp/suite.csv" --rate 20 --duration 0.5 --simulate
sleep 1.5
moniteur --log "$tmp/suite.csv" --rate 20 --duration 0.5 --simulate --append
[[ $code -eq 0 ]] || echec "a second run appended: exit code $code: $(cat "$tmp/erreur")"
python3 - "$tmp/suite.csv" <<'PY' || echec "the time column of an appended log"
import csv, datetime, sys
rangs = list(csv.reader(open(sys.argv[1], encoding="utf-8", newline="")))[1:]
quand = [datetime.datetime.fromisoformat(r[1]).timestamp() for r in rangs]
temps = [float(r[0]) for r in rangs]
fautes = []
if any(b < a for a, b in zip(temps, temps[1:])): fautes.append("the time goes back")
# Each time is its timestamp less the first row's, within the millisecond the timestamps keep.
for t, q in zip(temps, quand):
    if abs(t - (q - quand[0])) > 0.0015: fautes.append("time %s for a timestamp %.3f s after the first" % (t, q - quand[0]))
# The pause between the runs: more than a second between two rows.
if not any(b - a > 1 for a, b in zip(temps, temps[1:])): fautes.append("no gap for the pause")
for f in fautes[:5]: print("FAIL: " + f)
sys.exit(1 if fautes else 0)
PY

# A log whose lines end in LF only takes appended rows in its own line ends.
tr -d '\r' <"$tmp/neuf.csv" >"$tmp/lf.csv"
moniteur --log "$tmp/lf.csv" --rate 20 --duration 0.3 --simulate --append
[[ $code -eq 0 ]] || echec "--append to an LF-only log: exit code $code: $(cat "$tmp/erreur")"
[[ $(grep -c $'\r' "$tmp/lf.csv") -eq 0 ]] || echec "--append to an LF-only log wrote CR LF"

# --bom starts a new log with a byte-order mark, and ';' implies it; an
# append to such a log takes it as the same log.
for options in "--bom" "--sep ;"; do
  rm -f "$tmp/bom.csv"
  moniteur --log "$tmp/bom.csv" --rate 20 --duration 0.2 --simulate $options
  [[ $code -eq 0 ]] || echec "$options: exit code $code: $(cat "$tmp/erreur")"
  [[ "$(head -c 3 "$tmp/bom.csv" | od -An -tx1 | tr -d ' ')" == efbbbf ]] || echec "$options: no byte-order mark"
  moniteur --log "$tmp/bom.csv" --rate 20 --duration 0.2 --simulate --append $options
  [[ $code -eq 0 ]] || echec "$options, appended to: exit code $code: $(cat "$tmp/erreur")"
  [[ $(grep -c $'\xEF\xBB\xBF' "$tmp/bom.csv") -eq 1 ]] || echec "$options: a second mark"
done

# A full disk: a file-size limit, with SIGXFSZ ignored so that the write
# fails instead of the process dying. Only whole rows stay, and the message
# says why and how many.
(
  ulimit -f 12
  trap '' XFSZ
  "$GP_WINE" "$GP_BIN/gameport-monitor.exe" --log "$tmp/plein.csv" --rate 500 --duration 20 --simulate >"$tmp/sortie" 2>"$tmp/erreur"
  echo $? >"$tmp/code"
)
code=$(cat "$tmp/code")
[[ $code -eq 5 ]] || echec "full disk: exit code $code, expected 5"
n=$(rangs "$tmp/plein.csv")
contient "$tmp/erreur" "^gameport-monitor: cannot write .*plein\\.csv: [^;]+ \\(error [0-9]+\\); $n whole rows are in the file" \
  "full disk message: the reason and the count"
[[ -z "$(tail -c 2 "$tmp/plein.csv" | tr -d '\r\n')" ]] || echec "full disk: the last row is cut: $(tail -c 80 "$tmp/plein.csv")"
champs=$(tr -d '\r' <"$tmp/plein.csv" | awk -F, '{ print NF }' | sort -u)
[[ "$champs" == 25 ]] || echec "full disk: rows of $champs fields"
((n > 10)) || echec "full disk: only $n rows before the limit"

# Names outside the ANSI code page.
for nom in 'données.csv' '日本.csv'; do
  moniteur --log "$tmp/$nom" --rate 20 --duration 0.3 --simulate
  [[ $code -eq 0 ]] || echec "$nom: exit code $code: $(cat "$tmp/erreur")"
  [[ -f "$tmp/$nom" ]] || echec "$nom: no such file: $(ls "$tmp")"
  contient "$tmp/erreur" "samples? to .*$nom in " "$nom in the closing message"
done
moniteur --log "$tmp/données.csv" --duration 0.3 --simulate
contient "$tmp/erreur" "données\\.csv exists" "a non-ASCII name in the refusal"

fin
