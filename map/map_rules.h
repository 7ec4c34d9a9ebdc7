#pragma once
// The map's few decisions that need no scene: which page a map opens on, when a touch on a level
// button was a drag, and how the coin counter steps towards a new balance.

#include "engine/core/math.h"

namespace levelmap {

inline constexpr int kPageCount = 11;
inline constexpr int kLevelsPerPage = 21;
inline constexpr int kLevelsPerRow = 7;
// A level button whose page moved farther than this under the finger was dragged, not tapped.
inline constexpr float kTapSlop = 50;

// The page (0..10) that holds the level.
constexpr int pageOfLevel(int level) {
    if (level < 1) return 0;
    const int page = (level - 1) / kLevelsPerPage;
    return page < kPageCount ? page : kPageCount - 1;
}

// What a map's creation brings to the choice of its first page.
struct MapEntry {
    int entryLevel = 0;
    bool afterWinClose = false;
    bool retryBack = false;  // the player came back through Retry
    int storedPage = 0;      // "curpage"
    int currentLevel = 1;
};

// After a win (Next, or the close) the map opens where the level just won lies, so that its stars
// can be seen flying; otherwise, and after Retry, the player finds the page they last looked at.
int startPage(const MapEntry& entry);

// Whether a level button that was at `began` when the touch began and is at `ended` when it ends was
// carried away with its page.
bool wasDragged(engine::Vec2 began, engine::Vec2 ended);

// The coin counter's next shown value on its way from `shown` to `target`: big steps while far, so a
// large gain does not take long, and the exact target once within 2.
int nextShownGold(int shown, int target);

}  // namespace levelmap
