#include "common/level_stars.h"

#include <algorithm>

#include "common/profile.h"

namespace common {

namespace {

constexpr int kMostStars = 3;

}  // namespace

int levelStars(int level) {
    if (level < 1 || level > kLevelCount) return 0;
    // A store edited by hand may hold any count: the sum over the levels must not overflow.
    return std::clamp(getDefaultInt(key::kLevelStars.at(level)), 0, kMostStars);
}

bool raiseLevelStars(int level, int stars) {
    if (level < 1 || level > kLevelCount || stars <= levelStars(level)) return false;
    setDefaultInt(key::kLevelStars.at(level), stars);
    return true;
}

int totalLevelStars() {
    int total = 0;
    for (int level = 1; level <= kLevelCount; ++level) total += levelStars(level);
    return total;
}

int currentLevel() {
    // Going down from the last level meets the highest starred one first, so gaps below it do not
    // matter.
    for (int level = kLevelCount; level >= 1; --level) {
        if (levelStars(level) > 0) return level + 1;
    }
    return 1;
}

}  // namespace common
