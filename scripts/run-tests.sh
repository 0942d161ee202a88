#!/usr/bin/env bash
# Builds everything and runs every test: the portable number-text unit natively
# (under AddressSanitizer and UndefinedBehaviorSanitizer), then each
# architecture's DLL and tools under Wine. Installs what is missing first (as root).
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$top/scripts/setup.sh"

status=0
echo "== native tests"
cmake -S "$top" -B "$top/build/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAMEPORT_SANITIZE=ON >/dev/null
cmake --build "$top/build/native" -j "$jobs"
ctest --test-dir "$top/build/native" -j "$jobs" --output-on-failure || status=1

build_windows
for arch in "${architectures[@]}"; do
  echo "== $arch tests under Wine"
  # Each tree's tests make and stop its own Wine prefix and server. Wine
  # programs have been seen to hang, rarely, on a loaded machine: every test
  # has a time limit, and one that fails is run once more before it counts.
  ctest --test-dir "$top/build/$arch" -j "$jobs" --output-on-failure --repeat until-pass:2 || status=1
done
exit $status
