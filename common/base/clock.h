#pragma once
// The one wall clock of the game. Every timer that outlives a scene (lives, daily bonus, offers) is a
// moment in these seconds, so setting the clock here lets tests and the scenario runner move time
// without waiting for it.

#include <optional>

namespace common {

// Whole seconds since the Unix epoch: the set clock if there is one, else the real time.
int getTimeSec();

// Fixes the clock at unixSeconds; nullopt returns to the real clock.
void setClock(std::optional<long long> unixSeconds);

// Shifts a set clock by seconds; a clock that was not set starts from the real time first.
void moveClock(long long seconds);

}  // namespace common
