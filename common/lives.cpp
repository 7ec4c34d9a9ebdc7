#include "common/lives.h"

#include <algorithm>

#include "common/profile.h"

namespace common {
namespace {

// A clock set back before "lastHeartTime" counts as no time passed: it neither takes lives away nor
// gives any.
int secondsSince(int moment, int now) {
    return std::max(0, now - moment);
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

void loseLife(int now) {
    if (hasUnlimitedLives(now)) return;
    const int elapsed = secondsSince(getDefaultInt(key::kLastHeartTime), now);
    const int lives = getDefaultInt(key::kLastHeart) + elapsed / kSecondsPerLife;
    if (lives >= kMaxLives) {
        setDefaultInt(key::kLastHeart, kMaxLives - 1);
        setDefaultInt(key::kLastHeartTime, now);
        return;
    }
    setDefaultInt(key::kLastHeart, std::max(lives, 1) - 1);
    setDefaultInt(key::kLastHeartTime, now - elapsed % kSecondsPerLife);
}

}  // namespace common
