#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time, as many at once as there are
# cores; fails on any crash, leak, hang or undefined behaviour, and keeps the input that caused it.
#   fuzz.sh [--long MINUTES] [-j JOBS]
#   --long MINUTES  each target runs that long and goes on past a crash (libFuzzer's fork mode), and
#                   its figures are printed: executions, executions per second, coverage (cov, ft)
#                   and the crashes, each input kept
#   -j JOBS         build with and run this many at once (default: the number of cores)
#   FUZZ_SECONDS  seconds per target without --long (10)
#   FUZZ_TARGETS  the targets to run, e.g. "scene image" (default: every fuzz/*_fuzz.cpp)
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
build=build/fuzz
seconds=${FUZZ_SECONDS:-10}
targets=${FUZZ_TARGETS:-$(basename -s _fuzz.cpp fuzz/*_fuzz.cpp)}
jobs=$(nproc)
long=0

usage() {
    echo "usage: $0 [--long MINUTES] [-j JOBS]" >&2
    exit 2
}
whole_number() {
    [[ $1 =~ ^[1-9][0-9]*$ ]] || usage
}
while [ $# -gt 0 ]; do
    case $1 in
        --long)
            [ $# -ge 2 ] && whole_number "$2" || usage
            long=1 seconds=$(($2 * 60))
            shift 2
            ;;
        -j)
            [ $# -ge 2 ] && whole_number "$2" || usage
            jobs=$2
            shift 2
            ;;
        *) usage ;;
    esac
done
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

# The target's own stderr is closed: the engine's log lines about bad input would drown the
# fuzzer's report, which it still writes.
# A target's dictionary, fuzz/<target>.dict, is given to it when there is one.
run_fuzzer() {
    local name=$1 log=$2
    shift 2
    [ ! -f "fuzz/$name.dict" ] || set -- -dict="fuzz/$name.dict" "$@"
    "$build/bin/${name}_fuzz" "$build/corpus/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$build/logs/$name-" "$@" >"$log" 2>&1
}

fuzz_target() {
    local name=$1 log=$build/logs/$1.log
    seed_corpus "$build/corpus/$name"
    if ! run_fuzzer "$name" "$log"; then
        tail -n 40 "$log"
        echo "fuzz: $name failed; the input is in $build/logs/$name-* (log: $log)" >&2
        return 1
    fi
    echo "fuzz: $name: $(grep -m1 -o 'number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs"
}

# The long run: the fork mode restarts the fuzzing after each crash, so that one fault does not end
# the target's time; its last status line holds the totals ("#EXECS: cov: C ft: F ...
# oom/timeout/crash: O/T/N ..."). Its own exec/s in that mode is no average over the whole run, so
# the rate printed is the executions over the whole time.
fuzz_target_long() {
    local name=$1 log=$build/logs/$1.log status
    seed_corpus "$build/corpus/$name"
    rm -f "$build/logs/$name"-*
    run_fuzzer "$name" "$log" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 || true
    status=$(grep -E '^#[0-9]+: cov:' "$log" | tail -n 1)
    if [ -z "$status" ]; then
        tail -n 40 "$log"
        echo "fuzz: $name did not run (log: $log)" >&2
        return 1
    fi
    local executions cov ft rate faults kept
    executions=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$status")
    cov=$(sed -E 's/.* cov: ([0-9]+).*/\1/' <<<"$status")
    ft=$(sed -E 's/.* ft: ([0-9]+).*/\1/' <<<"$status")
    rate=$((executions / seconds))
    faults=$(sed -E 's/.* oom\/timeout\/crash: ([0-9]+\/[0-9]+\/[0-9]+).*/\1/' <<<"$status")
    kept=("$build/logs/$name"-*)
    printf 'fuzz: %-16s %10s executions %7s/s  cov %6s  ft %6s  oom/timeout/crash %s  inputs kept %s\n' \
        "$name" "$executions" "$rate" "$cov" "$ft" "$faults" "${#kept[@]}"
    # An input of the corpus that fails is kept without being counted in the status line.
    [ "$faults" = 0/0/0 ] && [ ${#kept[@]} -eq 0 ]
}

failed=0
running=()
finish_running() {
    local pid
    for pid in "${running[@]}"; do wait "$pid" || failed=1; done
    running=()
}
runner=fuzz_target
[ "$long" -eq 0 ] || runner=fuzz_target_long
for name in $targets; do
    "$runner" "$name" &
    running+=($!)
    [ ${#running[@]} -lt "$jobs" ] || finish_running
done
finish_running
if [ "$failed" -ne 0 ]; then
    [ "$long" -eq 0 ] || echo "fuzz: the inputs that failed are in $build/logs/<target>-*" >&2
    exit 1
fi
echo "fuzz: every target ran ${seconds} s without a fault"
