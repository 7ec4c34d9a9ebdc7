// The star chest: 20 stars open it, three taps reveal its rewards, and they are paid once its dialog
// has closed; before it is full it only tells how it fills.

#include "map/treasure_box_layer.h"

#include <gtest/gtest.h>

#include "common/events.h"
#include "common/goods_store.h"
#include "common/i18n.h"
#include "common/reward_profile.h"
#include "engine/core/event_channel.h"
#include "hud/display_text.h"
#include "tests/map/entry_fixture.h"

namespace map_testing {
namespace {

class TreasureBoxTest : public MapEntryTest {
  protected:
    // A map on which no pop-up comes: entered at start-up with level 1 won.
    LevelLayer* showMap(int chestStars, int chestsOpened = 0) {
        giveStars({{1, 3}});
        common::setDefaultInt(common::key::kBoxStarNum, chestStars);
        common::setDefaultInt(common::key::kBoxOpenTimes, chestsOpened);
        LevelLayer* map = enter(0, true, false);
        advanceTo(1.5);
        return map;
    }
    void tapChestButton() { driver_.tap(node("level_top_ui_box")); }
    void tapInDialog(const std::string& path) { driver_.tap(node("layer_game_treasure_box/*/" + path)); }
    // The chest dialog of the map on screen.
    static GameTreasureBoxLayer* chest() {
        return dynamic_cast<GameTreasureBoxLayer*>(node("layer_game_treasure_box"));
    }
};

TEST_F(TreasureBoxTest, ThreeTapsRevealTheRowsRewardsWhichArePaidWhenTheDialogHasGone) {
    struct Case {
        const char* what;
        int chestsOpened;
        int coins;
        common::IntKey booster;
        int firstCoins;
    };
    const Case cases[] = {
        {"the first chest", 0, 130, common::key::kJokerProp, 60},
        {"the second chest: a shuffle", 1, 100, common::key::kShuffleProp, 60},
        {"the third chest: booster 1", 2, 90, {"booster_num_0", 0}, 40},
        {"the fourth chest: booster 2", 3, 85, {"booster_num_1", 0}, 30},
        {"the fifth chest", 4, 95, {"booster_num_2", 0}, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProfile();
        LevelLayer* map = showMap(22, c.chestsOpened);
        ASSERT_NE(map, nullptr);
        tapChestButton();
        advanceTo(3.5);  // the chest has landed
        ASSERT_EQ(map->shownDialogName(), "treasure_box");
        EXPECT_EQ(chest()->mode(), GameTreasureBoxLayer::kOpen);
        EXPECT_EQ(displayText(node("level_top_ui_box/star_num")), "2/20");

        tapInDialog("btn_box_open");
        advanceTo(4.6);
        EXPECT_TRUE(shown("layer_game_treasure_box/*/tool_1"));
        EXPECT_EQ(displayText(node("layer_game_treasure_box/*/tool_1/tx_num")),
                  "+" + std::to_string(c.firstCoins));
        tapInDialog("btn_box_open");
        advanceTo(5.6);
        tapInDialog("btn_box_open");
        advanceTo(6.6);
        EXPECT_EQ(chest()->tapsLeft(), 0);
        // Nothing is paid while the dialog shows the rewards.
        EXPECT_EQ(intKey(common::key::kGold), 0);
        EXPECT_EQ(common::playerGoods().chest().stars(), 22);
        EXPECT_EQ(map->shownDialogName(), "treasure_box");

        advanceTo(12.0);
        EXPECT_EQ(map->shownDialogName(), "");
        EXPECT_EQ(intKey(common::key::kGold), c.coins);
        EXPECT_EQ(common::getDefaultInt(c.booster), 1);
        EXPECT_EQ(common::playerGoods().chest().stars(), 2);
        EXPECT_EQ(common::playerGoods().chest().opened(), c.chestsOpened + 1);
        EXPECT_EQ(displayText(node("level_top_ui_box/star_num")), "2/20");
    }
}

TEST_F(TreasureBoxTest, ATapWhileARewardComesOutIsIgnored) {
    LevelLayer* map = showMap(20);
    ASSERT_NE(map, nullptr);
    tapChestButton();
    advanceTo(3.5);
    tapInDialog("btn_box_open");
    advanceTo(4.0);  // within the 0.9 s lock
    tapInDialog("btn_box_open");
    EXPECT_EQ(chest()->tapsLeft(), 2);
    advanceTo(4.5);
    tapInDialog("btn_box_open");
    EXPECT_EQ(chest()->tapsLeft(), 1);
}

// Below 20 stars the chest only tells how it fills: nothing is taken, its chest takes no tap, and
// only the continue button goes on to the current level's panel.
TEST_F(TreasureBoxTest, BelowTwentyStarsTheChestOnlyTellsHowItFills) {
    struct Case {
        int stars;
        const char* button;  // "" for none
        GameTreasureBoxLayer::Mode mode;
        int targetLevel;
    };
    const Case cases[] = {
        {19, "game_node/btn_collect", GameTreasureBoxLayer::kInformation, 2},
        {19, "btn_close", GameTreasureBoxLayer::kInformation, 0},
        {0, "game_node/btn_collect", GameTreasureBoxLayer::kInformation, 2},
        {20, "", GameTreasureBoxLayer::kOpen, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " " + c.button);
        freshProfile();
        LevelLayer* map = showMap(c.stars);
        ASSERT_NE(map, nullptr);
        tapChestButton();
        advanceTo(3.0);
        ASSERT_EQ(map->shownDialogName(), "treasure_box");
        EXPECT_EQ(chest()->mode(), c.mode);
        if (c.mode == GameTreasureBoxLayer::kOpen) continue;
        EXPECT_TRUE(shown("layer_game_treasure_box/*/info_texts/tx_indro"));
        tapInDialog("btn_box_open");
        EXPECT_EQ(chest()->tapsLeft(), 0);
        tapInDialog(c.button);
        advanceTo(4.0);
        EXPECT_EQ(map->targetLevel(), c.targetLevel);
        EXPECT_EQ(map->shownDialogName(), c.targetLevel ? "target" : "");
        EXPECT_EQ(common::playerGoods().chest().stars(), c.stars);
        EXPECT_EQ(common::playerGoods().chest().opened(), 0);
    }
}

// A chest left before its rewards were paid (the game killed, a new scene) keeps its stars: the
// stars are spent with the rewards, in one commit.
TEST_F(TreasureBoxTest, AChestLeftBeforeItPaidKeepsItsStars) {
    LevelLayer* map = showMap(21);
    ASSERT_NE(map, nullptr);
    tapChestButton();
    advanceTo(3.5);
    tapInDialog("btn_box_open");
    advanceTo(4.6);
    map = enter(0, true, false);
    ASSERT_NE(map, nullptr);
    advanceTo(1.0);
    EXPECT_EQ(map->shownDialogName(), "");
    EXPECT_EQ(common::playerGoods().chest().stars(), 21);
    EXPECT_EQ(common::playerGoods().chest().opened(), 0);
    EXPECT_EQ(intKey(common::key::kGold), 0);
    EXPECT_EQ(displayText(node("level_top_ui_box/star_num")), "21/20");
    // The new map's own chest dialog opens the full chest.
    tapChestButton();
    advanceTo(2.0);
    EXPECT_EQ(map->shownDialogName(), "treasure_box");
    EXPECT_EQ(chest()->mode(), GameTreasureBoxLayer::kOpen);
    EXPECT_EQ(chest()->tapsLeft(), 3);
}

TEST_F(TreasureBoxTest, ArabicReadsTheStarLineFromTheRight) {
    ASSERT_NE(showMap(5), nullptr);
    const char* line[] = {"tx_collect", "num_stars", "icon_star", "tx_star"};
    auto infoNode = [](const char* name) { return chest()->findChildRecursive(name); };
    std::vector<float> english;
    for (const char* name : line) {
        ASSERT_NE(infoNode(name), nullptr) << name;
        english.push_back(infoNode(name)->getPositionX());
    }
    for (int round = 0; round < 2; ++round) {  // there and back twice: no drift
        for (int language : {I18N::kArabic, I18N::kEnglish}) {
            I18N::LanguageId = language;
            engine::postEvent(events::LanguageChanged{});
            const float side = language == I18N::kArabic ? -1.0f : 1.0f;
            for (size_t i = 0; i < std::size(line); ++i)
                EXPECT_FLOAT_EQ(infoNode(line[i])->getPositionX(), side * english[i]) << line[i];
        }
    }
}

}  // namespace
}  // namespace map_testing
