// Entering the map after a win on the real scene: the stars the win gave the chest pop out of the
// level's button and fly into the chest in their turn while the map takes no touch, then the target
// panel or the chest. The stars are the chest's from the win on (table/level_result.h); the flight
// only shows them, so a map left mid-flight, or a game stopped, loses none.

#include <gtest/gtest.h>

#include <cmath>

#include "common/goods_store.h"
#include "hud/display_text.h"
#include "tests/map/entry_fixture.h"
#include "tests/table/settle_in_profile.h"

namespace map_testing {
namespace {

using EntryFlightTest = MapEntryTest;

const char* const kButtonStar[] = {"game_level_star", "game_level_star1", "game_level_star2"};
constexpr rules::StarScores kStarScores{100, 200, 300};

engine::Node* buttonStar(int level, int star) {
    return node("level_" + std::to_string(level) + "/btn_level/" + kButtonStar[star - 1]);
}

double distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

goods::Chest& chest() {
    return common::playerGoods().chest();
}

std::string chestText() {
    return displayText(node("level_top_ui_box/star_num"));
}

// Level `level` cleared with `stars` stars, settled as the table settles it.
LevelResult win(int level, int stars) {
    return table::testing::settleInProfile({level, 100 * stars, kStarScores, 0, 9, true}, 1'700'000'000);
}

// Level 2 won with two stars, Next to level 3: the middle star pops at 1.0 s and the left one at
// 1.3 s; their copies leave for the chest at 1.9 and 2.2 s, each taking 0.2 s plus 0.0008 s a point
// of the way, and the panel opens half a second after the last one arrived. The chest holds both
// from the start; its button counts them as they land.
TEST_F(EntryFlightTest, TheStarsOfTheLevelWonFlyIntoTheChestAndThenThePanelOpens) {
    giveStars({{1, 3}});
    common::setDefaultBool(common::key::kRate4, true);  // no rating prompt in the way
    const LevelResult result = win(2, 2);
    ASSERT_EQ(result.chestStars, 2);
    LevelLayer* map = enter(3, false, false, result.chestStars);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isTargetOpen());

    // Each copy waits over the button star it copies.
    advanceTo(0.05);
    for (int star = 1; star <= 2; ++star) {
        engine::Node* copy = node("starAni_" + std::to_string(star));
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->isVisible()) << star;
        engine::Node* slot = buttonStar(2, star);
        const engine::Vec2 slotAt = slot->getParent()->convertToWorldSpace(
            star == 1 ? engine::Vec2{14.07f, 101.88f} : engine::Vec2{55.47f, 113.77f});
        EXPECT_LT(distance(copy->getWorldPosition(), slotAt), 4.0) << star;
        EXPECT_FALSE(slot->isVisible()) << star;
    }

    struct Moment {
        double at;
        bool middleStar, leftStar;  // the button's stars shown
        int chestShows;
        bool panel;
    };
    const engine::Vec2 target{715, 680};
    const double middleArrives = 1.9 + 0.2 + 0.0008 * distance(node("starAni_2")->getPosition(), target);
    const double leftArrives = 2.2 + 0.2 + 0.0008 * distance(node("starAni_1")->getPosition(), target);
    const Moment moments[] = {
        {0.85, false, false, 0, false},
        {1.05, true, false, 0, false},
        {1.35, true, true, 0, false},
        {middleArrives - 0.05, true, true, 0, false},
        {middleArrives + 0.05, true, true, 1, false},
        {leftArrives + 0.05, true, true, 2, false},
        {leftArrives + 0.45, true, true, 2, false},
        {leftArrives + 0.55, true, true, 2, true},
    };
    for (const Moment& m : moments) {
        advanceTo(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(buttonStar(2, 2)->isVisible(), m.middleStar);
        EXPECT_EQ(buttonStar(2, 1)->isVisible(), m.leftStar);
        EXPECT_EQ(chest().stars(), 2) << "the flight only shows them";
        EXPECT_EQ(chestText(), std::to_string(m.chestShows) + "/20");
        EXPECT_EQ(map->shownDialogName(), m.panel ? "target" : "");
    }
    EXPECT_EQ(map->targetLevel(), 3);
    // The stars rest in their places, full size.
    EXPECT_LT(distance(buttonStar(2, 2)->getPosition(), {55.47f, 113.77f}), 0.01);
    EXPECT_FLOAT_EQ(buttonStar(2, 2)->getScale(), 1.0f);
    EXPECT_FALSE(node("starAni_1")->isVisible());
}

// Level 2 won with two stars, the map replaced 1.5 s into the flight, then the game started again:
// the chest holds the two stars all along and the level counts as collected once.
TEST_F(EntryFlightTest, TheChestKeepsItsStarsWhenTheMapGoesMidFlightAndAfterARestart) {
    freshProfile();
    giveStars({{1, 3}});
    common::setDefaultBool(common::key::kRate4, true);
    const LevelResult result = win(2, 2);
    ASSERT_NE(enter(3, false, false, result.chestStars), nullptr);
    advanceTo(1.5);
    engine::Director::getInstance()->replaceScene(engine::Scene::create().get());
    advanceTo(3.0);
    EXPECT_EQ(chest().stars(), 2);
    EXPECT_EQ(chest().collectedBelow(), 3);

    reopenProfile();
    EXPECT_EQ(chest().stars(), 2);
    LevelLayer* map = enter(0, true, false);
    ASSERT_NE(map, nullptr);
    advanceTo(0.1);
    EXPECT_EQ(chestText(), "2/20");
    EXPECT_EQ(win(2, 2).chestStars, 0) << "a level already collected gives the chest nothing more";
    EXPECT_EQ(chest().stars(), 2);
}

TEST_F(EntryFlightTest, WhileStarsFlyATapOnALevelOpensNothing) {
    giveStars({{1, 3}, {2, 2}});
    LevelLayer* map = enter(3, false, false, 2);
    ASSERT_NE(map, nullptr);
    advanceTo(1.5);
    driver_.tap(node("level_1/btn_level"));
    advanceTo(2.0);
    EXPECT_EQ(map->shownDialogName(), "");
    EXPECT_EQ(map->targetLevel(), 0);
}

// Which entries show stars flying, and what follows when none fly. The chest holds what the win gave
// it either way; its button shows the whole count once nothing more flies.
TEST_F(EntryFlightTest, OnlyAWinThatGaveTheChestStarsSendsThem) {
    struct Case {
        const char* what;
        int entryLevel;
        bool afterWinClose;
        bool retry;
        int chestStars;  // the win gave the chest
        bool noLives;
        const char* dialog;  // at 5 s
        int targetLevel;
    };
    const Case cases[] = {
        {"Next after a win that gave a star", 4, false, false, 1, false, "target", 4},
        {"Next after a win that gave nothing", 4, false, false, 0, false, "target", 4},
        {"Retry of level 3", 3, false, true, 1, false, "target", 3},
        {"closing the win of level 3", 0, true, false, 1, false, "", 0},
        {"closing a loss", 0, false, false, 0, false, "", 0},
        {"Next to 4 without a life", 4, false, false, 1, true, "buy_lives", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProfile();
        giveStars({{1, 3}, {2, 3}, {3, 1}});
        chest().collect(c.chestStars, 4);
        common::setDefaultBool(common::key::kRetryBack, c.retry);
        common::setDefaultBool(common::key::kRate4, true);  // no rating prompt in the way
        if (c.noLives) {
            common::setDefaultInt(common::key::kLastHeart, 0);
            common::setDefaultInt64(common::key::kLastHeartTime, kNow);
        }
        LevelLayer* map = enter(c.entryLevel, false, c.afterWinClose, c.chestStars);
        ASSERT_NE(map, nullptr);
        advanceTo(5.0);
        EXPECT_EQ(chest().stars(), c.chestStars);
        EXPECT_EQ(chest().collectedBelow(), 4);
        EXPECT_EQ(chestText(), std::to_string(c.chestStars) + "/20");
        EXPECT_EQ(map->shownDialogName(), c.dialog);
        EXPECT_EQ(map->targetLevel(), c.targetLevel);
        EXPECT_FALSE(common::getDefaultBool(common::key::kRetryBack));
    }
}

// 19 stars and a new three-star level: the count reaches 22, the chest pulses, its overlay calls for
// it and no panel opens; the map takes touches again so that the chest can be opened.
TEST_F(EntryFlightTest, AChestFilledByTheFlightCallsToBeOpenedInsteadOfThePanel) {
    giveStars({{1, 3}});
    common::setDefaultInt(common::key::kBoxStarNum, 19);
    LevelLayer* map = enter(3, false, false, win(2, 3).chestStars);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(chestText(), "19/20");
    advanceTo(6.0);
    EXPECT_EQ(chest().stars(), 22);
    EXPECT_EQ(chestText(), "22/20");
    EXPECT_EQ(map->shownDialogName(), "");
    EXPECT_FALSE(map->isTargetOpen());
    EXPECT_TRUE(shown("layer_game_treasure_box_open/game_node/tip_arrow"));
    EXPECT_TRUE(shown("layer_game_treasure_box_open/btn_touch_catch"));
    EXPECT_GT(node("level_top_ui_box")->getNumberOfRunningActions(), 0u);
}

TEST_F(EntryFlightTest, AChestStillFillingLeavesItsOverlayHidden) {
    giveStars({{1, 3}});
    common::setDefaultBool(common::key::kRate4, true);
    LevelLayer* map = enter(3, false, false, win(2, 3).chestStars);
    ASSERT_NE(map, nullptr);
    advanceTo(6.0);
    EXPECT_EQ(chest().stars(), 3);
    EXPECT_FALSE(shown("layer_game_treasure_box_open/game_node/tip_arrow"));
    EXPECT_FALSE(shown("layer_game_treasure_box_open/btn_touch_catch"));
    EXPECT_EQ(map->shownDialogName(), "target");
}

}  // namespace
}  // namespace map_testing
