#!/usr/bin/env bash
# Builds everything and runs every test: the portable number-text unit natively
# (under AddressSanitizer and UndefinedBehaviorSanitizer), then the shipped DLL
# under Wine. Installs what is missing first (as root).
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$top/scripts/setup.sh"

status=0
echo "== native tests"
cmake -S "$top" -B "$top/build/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAMEPORT_SANITIZE=ON >/dev/null
cmake --build "$top/build/native" -j "$jobs"
ctest --test-dir "$top/build/native" -j "$jobs" --output-on-failure || status=1

echo "== Windows tests under Wine"
build_windows
start_wine
trap stop_wine EXIT
ctest --test-dir "$top/build/win" -j "$jobs" --output-on-failure || status=1
exit $status
