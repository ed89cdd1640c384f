#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or $BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
launcher=()
if command -v ccache > /dev/null; then
  # Paths relative to the checkout's parent, so worktrees side by side share the cache.
  export CCACHE_BASEDIR="$(dirname "$root")"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# CMAKE_ARGS: further options, such as -DSANITIZE=address,undefined.
read -r -a extra <<< "${CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "${extra[@]}" > /dev/null
cmake --build "$build" -j "$(nproc)"
