#!/usr/bin/env bash
# Builds everything and runs every test through ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
# Stored numbers and dates must read the same whatever the user's regional settings.
for l in de_DE.UTF-8 en_GB.UTF-8; do
  echo "Running the tests under $l"
  LANG=$l LC_ALL=$l QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
done
