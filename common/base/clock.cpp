/*
 * Holds at most one override of the system time in a function-local static; reads fall back to the
 * system clock while it is empty, and moving the clock always fills it.
 */
#include "common/base/clock.h"

#include <chrono>
#include <limits>

namespace common {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

std::optional<std::int64_t>& setSeconds() {
    static std::optional<std::int64_t> seconds;
    return seconds;
}

std::int64_t realSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t getTimeSec() {
    return setSeconds().value_or(realSeconds());
}

void setClock(std::optional<std::int64_t> unixSeconds) {
    setSeconds() = unixSeconds;
}

void moveClock(std::int64_t seconds) {
    // The sum is stored as a fixed moment, so even a move from the real time leaves the clock
    // standing still until it is set or moved again.
    const std::int64_t from = setSeconds().value_or(realSeconds());
    std::int64_t to = 0;
    // An overflow can only run in the direction of the shift, so its sign picks the end.
    if (__builtin_add_overflow(from, seconds, &to)) to = seconds < 0 ? Limits::min() : Limits::max();
    setSeconds() = to;
}

std::int64_t secondsSince(std::int64_t moment, std::int64_t now) {
    if (now <= moment) return 0;
    // The gap of two int64 fits an unsigned one; only its top half is too large to give back.
    const std::uint64_t gap = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(moment);
    return gap > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<std::int64_t>(gap);
}

}  // namespace common
