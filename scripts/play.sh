#!/usr/bin/env bash
# Builds the game and starts it in a window. Without a display it takes a screenshot of the table
# instead and says what else can be done without one. Options go to the game (--level N, ...).
# Only the game and the content it shows are built; `cmake --build build` builds the tests, the
# benchmarks and the tools as well.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target solitaire
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/solitaire "$@"
fi
screenshot=build/screenshot.png
SDL_VIDEODRIVER=offscreen build/bin/solitaire --screenshot "$screenshot" --after 14 "$@"
cat <<TEXT
No display found, so no window: here is the table after 14 seconds instead, in $screenshot.

Without a display you can also
  take a screenshot of any level at any moment:
    SDL_VIDEODRIVER=offscreen build/bin/solitaire --level 20 --screenshot a.png --after 10
  play a scenario script against the real game and read its JSON lines (docs/scenario-runner.md):
    build/bin/solitaire --headless --profile /tmp/try --script tests/scenarios/fixed-deck-pair.txt
  replay a recorded session (build/bin/solitaire --record FILE writes one):
    build/bin/solitaire --headless --profile /tmp/try --script FILE
TEXT
