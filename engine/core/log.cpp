/*
 * Writes printf-style lines to stderr, with one process-wide flag deciding whether the verbose
 * ones are formatted at all.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

std::atomic<bool> verbose{false};

void writeLine(const char* format, va_list args) {
    // Formatted into one buffer first so that lines from two threads never interleave.
    char line[1024];
    // Cuts a longer message to 1023 characters plus the terminator.
    vsnprintf(line, sizeof line, format, args);
    std::fprintf(stderr, "%s\n", line);
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
}

void logVerbose(const char* format, ...) {
    // Tested before any formatting; relaxed order is enough because the flag guards no other data.
    if (!verbose.load(std::memory_order_relaxed)) return;
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
}

void setVerboseLog(bool on) {
    verbose.store(on, std::memory_order_relaxed);
}

bool isVerboseLog() {
    return verbose.load(std::memory_order_relaxed);
}

}  // namespace engine
