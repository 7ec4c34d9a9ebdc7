#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time, as many at once as there are
# cores; fails on any crash, leak, hang or undefined behaviour, and keeps the input that caused it.
#   FUZZ_SECONDS  seconds per target (10)
#   FUZZ_TARGETS  the targets to run, e.g. "scene image" (default: every fuzz/*_fuzz.cpp)
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
build=build/fuzz
seconds=${FUZZ_SECONDS:-10}
targets=${FUZZ_TARGETS:-$(basename -s _fuzz.cpp fuzz/*_fuzz.cpp)}
jobs=$(nproc)
mkdir -p "$build/logs"

# Runs a build step into its log; when it fails, the log's end is shown, so that CI shows the cause.
logged() {
    local log=$1 step=$2
    shift 2
    if ! "$@" >"$log" 2>&1; then
        tail -n 200 "$log"
        echo "fuzz: the $step failed (log: $log)" >&2
        exit 1
    fi
}

# -O1 with line tables only: quick to build, fast enough to fuzz, and reports still name the lines.
logged "$build/logs/configure.log" configuration env CC=clang CXX=clang++ \
    cmake -S . -B "$build" -DSOLITAIRE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only"
logged "$build/logs/build.log" build cmake --build "$build" -j "$jobs" --target fuzzers

# The working corpus, in the build tree, grows with what the fuzzer finds; the committed seeds stay
# as they are. Binary seeds are committed as base64 text.
seed_corpus() {
    local corpus=$1 seed
    mkdir -p "$corpus"
    for seed in fuzz/corpus/"$(basename "$corpus")"/*; do
        case $seed in
            *.b64) base64 -d "$seed" >"$corpus/$(basename "$seed" .b64)" ;;
            *) cp "$seed" "$corpus/" ;;
        esac
    done
}

fuzz_target() {
    local name=$1 corpus=$build/corpus/$1 log=$build/logs/$1.log
    seed_corpus "$corpus"
    # The target's own stderr is closed: the engine's log lines about bad input would drown the
    # fuzzer's report, which it still writes.
    if ! "$build/bin/${name}_fuzz" "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$build/logs/$name-" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz: $name failed; the input is in $build/logs/$name-* (log: $log)" >&2
        return 1
    fi
    echo "fuzz: $name: $(grep -m1 -o 'number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs"
}

failed=0
running=()
finish_running() {
    local pid
    for pid in "${running[@]}"; do wait "$pid" || failed=1; done
    running=()
}
for name in $targets; do
    fuzz_target "$name" &
    running+=($!)
    [ ${#running[@]} -lt "$jobs" ] || finish_running
done
finish_running
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: every target ran ${seconds} s without a fault"
