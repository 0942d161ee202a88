# Shared by the tests of the live view: a tmux server of the test's own (its
# socket in the test's folder) gives the monitor a terminal, sends keys and
# reads the screen back. Sourced after commun.sh.
if ! command -v tmux >/dev/null; then
  echo "SKIP: tmux is not installed (apt-get install tmux)"
  exit 77
fi
# Block characters, Braille and accented names need a UTF-8 terminal.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

tmux_() { tmux -S "$tmp/tmux" "$@"; }
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$tmp"' EXIT
# A session that outlives every monitor's: a server whose last session is
# killed exits, and a new session asked of it meanwhile fails.
tmux_ new-session -d -s garde -x 80 -y 24 'sleep 3600'

ecran() { tmux_ capture-pane -p -t vue; }
touche() { tmux_ send-keys -t vue "$@"; }

# attendre REGEX WHAT: until the screen shows a line matching REGEX (20 s at most).
attendre() {
  for _ in $(seq 100); do
    ecran | grep -Eq -- "$1" && return 0
    sleep 0.2
  done
  echec "$2: the screen never showed /$1/:$(printf '\n'; ecran | sed 's/^/  | /')"
  return 1
}

# arreter: the monitor of the last start quits as a user quits it, before its
# terminal goes.
arreter() {
  tmux_ has-session -t vue 2>/dev/null || return 0
  if [[ ! -f "$tmp/code" ]]; then
    touche q
    for _ in $(seq 50); do
      [[ -f "$tmp/code" ]] && break
      sleep 0.1
    done
  fi
  tmux_ kill-session -t vue 2>/dev/null
}

# demarrer COLSxROWS ENV ARGS...: the monitor in a fresh terminal of that size,
# with the environment ENV (VAR=value ..., or ""); its exit code goes to $tmp/code.
demarrer() {
  local taille=$1 env=$2
  shift 2
  arreter
  rm -f "$tmp/code"
  tmux_ new-session -d -s vue -x "${taille%x*}" -y "${taille#*x}" \
    "cd '$tmp' && env $env '$GP_WINE' '$GP_BIN/gameport-monitor.exe' $*; echo \$? > '$tmp/code'; sleep 60"
}

# code_attendu N WHAT: the monitor ended with N within 20 s.
code_attendu() {
  for _ in $(seq 100); do
    [[ -f "$tmp/code" ]] && break
    sleep 0.2
  done
  [[ -f "$tmp/code" ]] || { echec "$2: the monitor did not end"; return; }
  [[ "$(cat "$tmp/code")" == "$1" ]] || echec "$2: exit code $(cat "$tmp/code"), expected $1"
}
