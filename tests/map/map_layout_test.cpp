// Where the map's optional buttons go, which one wears the turning light, and the wheel's page steps.

#include "map/map_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace levelmap {
namespace {

// The expected rows pin the shifts: the first extra moves rating, store, achievements and settings
// left by 120 (store 1000 to 880), the second moves them and the daily button by 105 more (880 to
// 775). Counts outside 0 to 2 are clamped, so 3 gives the row of 2 and -1 the row of 0.
TEST(MapRightBottom, TheRowClosesUpForEachShownExtra) {
    struct Case {
        int extras;
        RightBottomLayout layout;
    };
    const Case cases[] = {
        {0, {895, 1000, 1109.38f, 1216.83f, std::nullopt}},
        {1, {775, 880, 989.38f, 1096.83f, 1207.11f}},
        // With 2 extras the store sits at x 775.
        {2, {670, 775, 884.38f, 991.83f, 1102.11f}},
        {3, {670, 775, 884.38f, 991.83f, 1102.11f}},
        {-1, {895, 1000, 1109.38f, 1216.83f, std::nullopt}},
    };
    for (const Case& c : cases) {
        const RightBottomLayout got = rightBottomLayout(c.extras);
        EXPECT_FLOAT_EQ(got.ratingX, c.layout.ratingX) << c.extras;
        EXPECT_FLOAT_EQ(got.storeX, c.layout.storeX) << c.extras;
        EXPECT_FLOAT_EQ(got.achievementsX, c.layout.achievementsX) << c.extras;
        EXPECT_FLOAT_EQ(got.settingsX, c.layout.settingsX) << c.extras;
        // An optional is compared whole here: an empty position matches only an empty one, and a
        // present one must equal the literal exactly, without the tolerance of the checks above.
        EXPECT_EQ(got.dailyX, c.layout.dailyX) << c.extras;
    }
}

// The slots lie at x 217.76, 346.27 and 477.85 and are handed out in the order promotion, starter
// pack, gift. A hidden button takes no slot, so the gift stands at 217.76 alone, at 346.27 after
// one other and at 477.85 after both.
TEST(MapLeftButtons, TheShownOnesFillTheSlotsFromTheLeft) {
    struct Case {
        const char* what;
        LeftButtons shown;
        LeftLayout layout;
    };
    const Case cases[] = {
        {"none shown: nothing moves", {}, {}},
        {"h = 1, the promotion", {.promotion = true}, {engine::Vec2{217.76f, 60}, {}, {}}},
        {"h = 1, the starter pack", {.starterPack = true}, {{}, 217.76f, {}}},
        {"h = 1, the gift", {.gift = true}, {{}, {}, 217.76f}},
        {"h = 2, promotion and gift",
         {.promotion = true, .gift = true},
         {engine::Vec2{217.76f, 60}, {}, 346.27f}},
        {"h = 2, starter pack and gift", {.starterPack = true, .gift = true}, {{}, 217.76f, 346.27f}},
        {"h = 2, promotion and starter pack",
         {.promotion = true, .starterPack = true},
         {engine::Vec2{217.76f, 60}, 346.27f, {}}},
        {"h = 3: the promotion a little higher",
         {.promotion = true, .starterPack = true, .gift = true},
         {engine::Vec2{217.76f, 65}, 346.27f, 477.85f}},
    };
    for (const Case& c : cases) {
        const LeftLayout got = leftLayout(c.shown);
        // Presence is compared first, because the coordinates may be read only when both sides
        // hold a value.
        EXPECT_EQ(got.promotion.has_value(), c.layout.promotion.has_value()) << c.what;
        if (got.promotion && c.layout.promotion) {
            EXPECT_FLOAT_EQ(got.promotion->x, c.layout.promotion->x) << c.what;
            EXPECT_FLOAT_EQ(got.promotion->y, c.layout.promotion->y) << c.what;
        }
        EXPECT_EQ(got.starterPackX, c.layout.starterPackX) << c.what;
        EXPECT_EQ(got.giftX, c.layout.giftX) << c.what;
    }
}

TEST(MapRotatingLight, OnlyAShownButtonIsPickedAndEveryShownOneCanBe) {
    const bool none[kLitButtonCount] = {};
    // The draw would return a valid index, so the empty result can come only from no button being
    // shown.
    EXPECT_EQ(pickRotatingLight(none, [](int) { return 0; }), std::nullopt);

    // Rating and piggy bank shown: the draw chooses among those two only, in button order.
    const bool two[kLitButtonCount] = {false, false, true, false, true};
    std::vector<int> asked;
    // Returns 0 on the first call and 1 on the second, which select flags 2 and 4 of the array;
    // the recorded argument shows how many candidates were offered.
    auto draw = [&](int n) {
        asked.push_back(n);
        return static_cast<int>(asked.size()) - 1;
    };
    EXPECT_EQ(pickRotatingLight(two, draw), LitButton::Rating);
    EXPECT_EQ(pickRotatingLight(two, draw), LitButton::Piggy);
    EXPECT_EQ(asked, (std::vector<int>{2, 2}));
}

// A negative turn counts towards page step +1. Three turns of -0.4 add up to -1.2 and give the
// step on the third; a single -3 still gives just one.
TEST(MapWheel, ANotchTurnsOnePageAndFractionsAddUp) {
    struct Case {
        const char* what;
        std::vector<float> turns;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {"towards the player: the next page", {-1}, {1}},
        {"away from the player: the previous page", {1}, {-1}},
        {"a fast spin turns a page a notch", {-3}, {1}},
        {"touchpad fractions", {-0.4f, -0.4f, -0.4f, -0.4f}, {0, 0, 1, 0}},
        {"a turn back starts afresh", {-0.6f, 0.6f, -0.6f}, {0, 0, 0}},
        {"nothing", {0}, {0}},
    };
    for (const Case& c : cases) {
        // The pager carries fractions from call to call, so each case needs its own.
        WheelPager pager;
        std::vector<int> steps;
        for (float dy : c.turns) steps.push_back(pager.turn(dy));
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

}  // namespace
}  // namespace levelmap
