#pragma once
// Lives are never counted down by a timer: the profile keeps a base count ("lastHeart") and the
// moment it was set ("lastHeartTime"), and the count now is worked out from the clock at every look.
// One life comes back every 15 minutes up to five; a purchase can make them unlimited for two hours
// from "unlimit".
//
// A wall clock set back before "lastHeartTime" counts as no time passed since then: the count stays
// at the base (never below 0 nor above 5) and the countdown waits at 15:00 until the clock catches
// up. A clock set back before "unlimit" keeps the lives unlimited until it passes "unlimit" + 2 h.
// Without "lastHeartTime" the lives were never set and there are five; without "unlimit" no
// unlimited period runs at any clock. Moments are 64-bit seconds, and every one stored, however far
// back or ahead, is worked out without overflow.

#include <cstdint>
#include <optional>

#include "goods/good.h"

namespace goods {

class Goods;

inline constexpr int kMaxLives = 5;
inline constexpr int kSecondsPerLife = 900;
inline constexpr int kUnlimitedLivesSeconds = 7200;

class Lives {
  public:
    explicit Lives(Goods& goods) : goods_(goods) {}

    // Whether an unlimited period still runs at `now`.
    bool unlimited(std::int64_t now) const;
    // The lives at `now`, 0 to 5: five while unlimited or before the first loss.
    int current(std::int64_t now) const;
    // The seconds until the next life comes back, 1 to 900; 0 while lives are full or unlimited.
    int secondsToNext(std::int64_t now) const;

    // Each operation below is one transaction (joining one already open) and tells the listeners.
    // A failed level costs one life, unless lives are unlimited. Time already earned towards the
    // next life carries over; a full count starts the refill clock now.
    bool lose(std::int64_t now, Shown shown);
    // `count` lives (1 or more) on top of the base count (the daily bonus); reaching five fills them
    // and restarts the clock.
    bool gain(int count, std::int64_t now, Shown shown);
    // All five back at once (the coin refill).
    bool refill(std::int64_t now, Shown shown);
    // Two hours of unlimited lives from `now`, with all five back for afterwards (a purchase).
    bool grantUnlimited(std::int64_t now, Shown shown);

  private:
    int base() const;
    std::optional<std::int64_t> setAt() const;
    // The base count and its moment are one fact: they are always stored together.
    void setBase(int lives, std::int64_t setAt);

    Goods& goods_;
};

}  // namespace goods
