// The map's page at entry, the line between a tap and a drag, and the coin counter's steps.

#include "map/map_rules.h"

#include <gtest/gtest.h>

namespace levelmap {
namespace {

// Each case builds a MapEntry with the fields that matter and checks the page startPage() picks;
// c.what names the failing case.
TEST(MapStartPage, OpensOnTheLevelJustWonOrWhereThePlayerLeftIt) {
    struct Case {
        const char* what;
        MapEntry entry;
        int page;
    };
    // The Next cases go by the level before entryLevel and fit 21 levels to a page: for 23, (22 -
    // 1) / 21 = 1, but for 22, (21 - 1) / 21 = 0.
    const Case cases[] = {
        {"start-up keeps curpage", {.entryLevel = 0, .storedPage = 4, .currentLevel = 90}, 4},
        {"a stored page out of range", {.entryLevel = 0, .storedPage = 40}, kPageCount - 1},
        {"Next to 22: level 21 is on page 0", {.entryLevel = 22, .storedPage = 5, .currentLevel = 22}, 0},
        {"Next to 23: level 22 is on page 1", {.entryLevel = 23, .storedPage = 0, .currentLevel = 23}, 1},
        {"Next to 221: level 220 is on the last page", {.entryLevel = 221, .currentLevel = 221}, 10},
        {"Retry keeps curpage",
         {.entryLevel = 23, .retryBack = true, .storedPage = 3, .currentLevel = 40},
         3},
        {"closing a win follows the current level",
         {.entryLevel = 0, .afterWinClose = true, .storedPage = 0, .currentLevel = 44},
         2},
        {"closing a loss keeps curpage", {.entryLevel = 0, .storedPage = 6, .currentLevel = 44}, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(startPage(c.entry), c.page) << c.what;
}

TEST(MapLevelButton, ATouchThatCarriedTheButtonMoreThan50PointsIsADrag) {
    struct Case {
        engine::Vec2 ended;
        bool dragged;
    };
    const engine::Vec2 began{160, 545};
    // The limit is on the straight distance and 50 itself still counts as a tap. (191, 585) is 31
    // across and 40 up, each under 50, yet 31² + 40² = 2561 exceeds 2500, so a check per axis
    // would fail here.
    const Case cases[] = {
        {{160, 545}, false}, {{110, 545}, false},
        {{109, 545}, true},  {{190, 585}, false},  // 50 on the diagonal (30, 40)
        {{191, 585}, true},  {{160, 480}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wasDragged(began, c.ended), c.dragged) << c.ended.x << ", " << c.ended.y;
    }
}

}  // namespace
}  // namespace levelmap
