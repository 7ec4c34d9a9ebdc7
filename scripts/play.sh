#!/usr/bin/env bash
# Builds the game and starts it: in a window when there is a display, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/solitaire "$@"
fi
echo "no display found: running headless" >&2
exec build/bin/solitaire --headless "$@"
