// The line between a tap on a level button and a drag of its page.

#include "map/map_rules.h"

#include <gtest/gtest.h>

namespace levelmap {
namespace {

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
