#!/usr/bin/env bash
# The main job: installs what is missing (as root), builds the DLL, the monitor
# and the host kit, then starts the monitor under Wine. In a terminal it shows
# the live view (q quits); with input or output redirected it prints one
# snapshot. Arguments go to the monitor (see: scripts/run.sh --help).
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$top/scripts/setup.sh"

echo "== building the DLL, the monitor and the host kit"
build_windows
start_wine
trap stop_wine EXIT

monitor="$top/build/win/bin/gameport-monitor.exe"
arguments=("$@")
if [[ ${#arguments[@]} -eq 0 && ! ( -t 0 && -t 1 ) ]]; then
  arguments=(--once)
fi
status=0
wine "$monitor" "${arguments[@]}" || status=$?
exit "$status"
