/*
 * The number of lives is derived from a stored base count, its moment and the time passed in as
 * now. Reads add one life per full 900 seconds to the base and clamp the sum; losing, gaining and
 * refilling rewrite the base so that the same sum gives the new count. Reads and losses check for
 * an unlimited period first, which hides the base while it runs.
 */
#include "common/lives.h"

#include <algorithm>
#include <cstdio>

#include "common/profile.h"

namespace common {
namespace {

// A clock set back before "lastHeartTime" counts as no time passed: it neither takes lives away nor
// gives any.
int secondsSince(int moment, int now) {
    return std::max(0, now - moment);
}

// The base count and its moment are one fact: a kill never leaves one without the other.
void setBase(int lives, int setAt) {
    commitTogether([&] {
        setDefaultInt(key::kLastHeart, lives);
        setDefaultInt(key::kLastHeartTime, setAt);
    });
}

}  // namespace

bool hasUnlimitedLives(int now) {
    return now - getDefaultInt(key::kUnlimit) < kUnlimitedLivesSeconds;
}

int currentLives(int now) {
    const int setAt = getDefaultInt(key::kLastHeartTime);
    if (hasUnlimitedLives(now) || setAt == 0) return kMaxLives;
    const int refilled = secondsSince(setAt, now) / kSecondsPerLife;
    return std::clamp(getDefaultInt(key::kLastHeart) + refilled, 0, kMaxLives);
}

int secondsToNextLife(int now) {
    if (currentLives(now) >= kMaxLives) return 0;
    const int elapsed = secondsSince(getDefaultInt(key::kLastHeartTime), now);
    return kSecondsPerLife - elapsed % kSecondsPerLife;
}

std::string lifeCountdownText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", seconds / 60, seconds % 60);
    return text;
}

void loseLife(int now) {
    if (hasUnlimitedLives(now)) return;
    const int elapsed = secondsSince(getDefaultInt(key::kLastHeartTime), now);
    const int lives = getDefaultInt(key::kLastHeart) + elapsed / kSecondsPerLife;
    if (lives >= kMaxLives) {
        setBase(kMaxLives - 1, now);
        return;
    }
    // Lives earned so far are folded into the base, and the leftover seconds are kept by dating
    // the base back. Base 2 after 2000 s makes 2 + 2 = 4 lives, so 3 is stored at now - 200 and
    // the next life is 700 s away.
    setBase(std::max(lives, 1) - 1, now - elapsed % kSecondsPerLife);
}

void gainLives(int count, int now) {
    const int lives = getDefaultInt(key::kLastHeart) + count;
    if (lives >= kMaxLives) {
        setBase(kMaxLives, now);
        return;
    }
    // The moment stays as it is, so lives refilled since then still come on top of the raised
    // base.
    setDefaultInt(key::kLastHeart, lives);
}

void refillLives(int now) {
    setBase(kMaxLives, now);
}

void grantUnlimitedLives(int now) {
    commitTogether([&] {
        setDefaultInt(key::kUnlimit, now);
        // refillLives opens its own commitTogether inside this one, so the store has to accept
        // nested calls.
        refillLives(now);
    });
}

}  // namespace common
