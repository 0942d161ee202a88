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
