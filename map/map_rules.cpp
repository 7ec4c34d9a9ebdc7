#include "map/map_rules.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace levelmap {

int startPage(const MapEntry& entry) {
    const bool afterWin = (entry.entryLevel >= 1 || entry.afterWinClose) && !entry.retryBack;
    if (!afterWin) return std::clamp(entry.storedPage, 0, kPageCount - 1);
    const int headingFor = entry.afterWinClose ? entry.currentLevel : entry.entryLevel;
    // The level just won is the one before the level the player heads for.
    return pageOfLevel(headingFor - 1);
}

bool wasDragged(engine::Vec2 began, engine::Vec2 ended) {
    return std::hypot(ended.x - began.x, ended.y - began.y) > kTapSlop;
}

int nextShownGold(int shown, int target) {
    return common::nextShownGold(shown, target);
}

}  // namespace levelmap
