#!/usr/bin/env bash
# The main job: installs what is missing (as root), builds the two Windows
# trees, build/x86 and build/x64, then starts the monitor under Wine: the 64-bit one,
# as a current Windows runs it, or with --arch x86 the 32-bit one. In a
# terminal it shows the live view (q quits); with input or output redirected it
# prints one snapshot. Other arguments go to the monitor (scripts/run.sh --help).
set -euo pipefail
source "$(dirname "$0")/common.sh"

arch=${architectures[-1]}
arguments=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --arch)
      [[ $# -ge 2 && ( "$2" == x86 || "$2" == x64 ) ]] || { echo "run.sh: --arch takes x86 or x64" >&2; exit 2; }
      arch=$2
      shift 2
      ;;
    *)
      arguments+=("$1")
      shift
      ;;
  esac
done

"$top/scripts/setup.sh"
build_windows
start_wine "$arch"
trap stop_wine EXIT

monitor="$top/build/$arch/bin/$arch/gameport-monitor.exe"
if [[ ${#arguments[@]} -eq 0 && ! ( -t 0 && -t 1 ) ]]; then
  arguments=(--once)
fi
status=0
"$top/cmake/wine-run.sh" "$monitor" "${arguments[@]}" || status=$?
exit "$status"
