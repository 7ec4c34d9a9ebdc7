#pragma once
// The one wall clock of the game. Every timer that outlives a scene (lives, daily bonus, offers) is a
// moment in these seconds, so setting the clock here lets tests and the scenario runner move time
// without waiting for it.
//
// Moments are 64-bit seconds: they count on past 2038, and a stored moment of any size (a damaged
// profile, a clock set far back or ahead) goes into the arithmetic below without overflow.

#include <cstdint>
#include <optional>

namespace common {

// The moments a player may set the clock to (--clock, the scenario's `clock`): the epoch up to the
// last second of the year 9999, 9999-12-31 23:59:59 UTC.
inline constexpr std::int64_t kEarliestClock = 0;
inline constexpr std::int64_t kLatestClock = 253'402'300'799;

// Whole seconds since the Unix epoch: the set clock if there is one, else the real time.
std::int64_t getTimeSec();

// Fixes the clock at unixSeconds; nullopt returns to the real clock.
void setClock(std::optional<std::int64_t> unixSeconds);

// Shifts a set clock by seconds; a clock that was not set starts from the real time first. The
// result stops at the ends of 64 bits rather than wrapping.
void moveClock(std::int64_t seconds);

// The seconds from `moment` to `now`, never negative: a moment in the future of `now` counts as no
// time passed. Exact for any two moments (the gap stops at the largest 64-bit value).
std::int64_t secondsSince(std::int64_t moment, std::int64_t now);

}  // namespace common
