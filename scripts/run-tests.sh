#!/usr/bin/env bash
# Builds everything and runs every test through ctest: once as the machine is set, then
# under a British and a German locale (dates read day first, decimals with a comma).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
for l in en_GB.UTF-8 de_DE.UTF-8; do
  echo "Tests under $l"
  LANG="$l" LC_ALL="$l" QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "$@"
done
