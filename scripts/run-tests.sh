#!/usr/bin/env bash
# Builds everything and runs every test through ctest: once as the machine is set, then
# under a British and a German locale (dates read day first, decimals with a comma).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
# The British pass runs each test executable whole, its cases in a random order (the
# seed is printed), so a case that leans on an earlier one fails here.
echo "Tests under en_GB.UTF-8, each executable whole and shuffled"
LANG=en_GB.UTF-8 LC_ALL=en_GB.UTF-8 QT_QPA_PLATFORM=offscreen \
  ctest -C Shuffled -L shuffled --output-on-failure -j "$(nproc)"
echo "Tests under de_DE.UTF-8"
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
