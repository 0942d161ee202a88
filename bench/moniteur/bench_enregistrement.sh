#!/usr/bin/env bash
# The monitor's recording at 1000 samples a second while the output keys are
# used, on the simulated devices: how many sample times it misses. It runs the
# shipped monitor in a tmux terminal of its own, presses the lock-key and
# analog-output keys a few times a second, and prints the monitor's own
# summary; it asserts nothing.
#   bench/moniteur/bench_enregistrement.sh build/x64 [SECONDS]
set -euo pipefail
arbre=${1:?usage: bench_enregistrement.sh BUILD_TREE [SECONDS]}
duree=${2:-10}
here=$(cd "$(dirname "$0")/../.." && pwd)
arch=$(basename "$arbre")
moniteur="$(cd "$arbre" && pwd)/bin/$arch/gameport-monitor.exe"
export WINEPREFIX="$(cd "$arbre" && pwd)/wineprefix" LANG=C.UTF-8
"$here/cmake/wine-prefix.sh" start "$WINEPREFIX"
tmp=$(mktemp -d)
trap 'tmux -S "$tmp/tmux" kill-server 2>/dev/null; "$here/cmake/wine-prefix.sh" stop "$WINEPREFIX"; rm -rf "$tmp"' EXIT
tmux -S "$tmp/tmux" new-session -d -s b -x 120 -y 40 \
  "'$here/cmake/wine-run.sh' '$moniteur' --log '$tmp/k.csv' --rate 1000 --duration $duree --simulate 2>'$tmp/bilan'; sleep 60"
sleep 1.5
# Each round: the three lock keys, the tray left alone (it blocks while it moves), the analog output up and down.
tours=0
debut=$SECONDS
while ((SECONDS - debut < duree - 1)); do
  tmux -S "$tmp/tmux" send-keys -t b 0 1 2 + -
  tours=$((tours + 1))
  sleep 0.25
done
for _ in $(seq 40); do
  grep -q '^wrote ' "$tmp/bilan" 2>/dev/null && break
  sleep 0.5
done
echo "gameport-monitor ($arch), --log at 1000 Hz for $duree s, $tours rounds of the keys 0 1 2 + -:"
sed 's/^/  /' "$tmp/bilan"
echo "  target: 0 sample times missed"
