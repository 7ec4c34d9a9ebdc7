#!/usr/bin/env bash
# Builds the tests whose threads meet under ThreadSanitizer (build/tsan) and runs them: the HTTP
# worker handing replies to the game thread, the settings store written from a foreign thread, the
# host's purchase reports written while the game thread credits and reads them, and the host's
# entries against the game's polls of the video flags, also through a real JVM's threads (tests/jni/,
# built where CMake finds a JDK). Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
targets=(tests_engine_services tests_common tests_host)
# The tests of those programs that cross threads; the rest of them run in the other builds.
crossing='^(HttpClientTest\.|GameHttpClientTest\.|SettingsStoreTest\.ForeignThread|GoodsStoreTest\.ReportsFromTheHostThread|PurchaseReportTest\.TheHostsThread|jni_(JniBridgeTest\.|host_class_missing))'
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLITAIRE_THREAD_SANITIZE=ON \
  -DSOLITAIRE_BENCHMARKS=OFF >/dev/null
# The JNI bridge's program is there when CMake found a JDK (CI installs one). No grep -q: under
# pipefail its early exit would fail the pipe.
if cmake --build build/tsan --target help | grep -w tests_jni >/dev/null; then targets+=(tests_jni); fi
cmake --build build/tsan -j "$jobs" --target "${targets[@]}"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" \
  ctest --test-dir build/tsan --output-on-failure -j "$jobs" -R "$crossing" --no-tests=error
