#!/usr/bin/env bash
# Kills the long game (tests/scenarios/long-game.txt) at every point of its settings store's history,
# starts it again each time and checks what it kept (tests/kill/game_kill.h); the test command runs
# only a sample of the points. Builds the kill test under AddressSanitizer and
# UndefinedBehaviorSanitizer in the tree scripts/test.sh uses, runs the points as many at once as
# there are cores, and prints the figures: points, kills, restarts, failures, seconds.
#   SOLITAIRE_KILL_JOBS  points run at once (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/sanitize
export SOLITAIRE_KILL_JOBS=${SOLITAIRE_KILL_JOBS:-$(nproc)}
mkdir -p "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSOLITAIRE_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target tests_kill >"$build/kill-sweep-build.log" 2>&1 ||
    { tail -n 100 "$build/kill-sweep-build.log"; echo "kill-sweep: the build failed" >&2; exit 1; }
log=$build/kill-sweep.log
# The test's children find the game's content from the source tree, as under CTest.
status=0
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bin/tests_kill" \
    --gtest_filter='GameKillTest.DISABLED_EveryPoint' --gtest_also_run_disabled_tests >"$log" 2>&1 || status=$?
# Each failing point, then the figures; the whole output stays in the log.
grep -A1 '^killed at point' "$log" | grep -v '^--$' || true
grep '^kill sweep:' "$log" || { tail -n 50 "$log"; echo "kill-sweep: the sweep did not finish (log: $log)" >&2; }
exit "$status"
