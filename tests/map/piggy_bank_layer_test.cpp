// The piggy bank on the map: its button, its dialog (introduction, greyed below 300 coins, full at
// 600), the purchase through the host and the success panel that ends it.

#include "meta/piggy_bank_layer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/goods_store.h"
#include "common/reward_profile.h"
#include "engine/ui/widget.h"
#include "hud/display_text.h"
#include "tests/map/reward_map_fixture.h"

namespace {

using rewards::testing::RewardMapTest;

// Opens the map with stars and bank coins preset, taps through the bank's dialogs and checks the
// nodes on screen, the profile keys, and what the recording host and event recorder received. Both
// recorders collect from set-up on, so a test that wants the effect of one tap empties them first.
// A purchase has two halves: the buy tap sends the host a message, and common::piggyBankBought()
// later moves the coins, after which the map opens the success panel by itself. The paths here
// belong to the bank's own view; the introduction is a separate node, piggy_bank_node_2.
constexpr const char* kBank = "*/piggy_bank_node_1";
constexpr const char* kBuy = "*/piggy_bank_node_1/btn_collect";

class PiggyBankLayerTest : public RewardMapTest {
  protected:
    // Six passed levels bring the button, and the shown-once flag skips the introduction, so the
    // first tap opens the bank itself.
    LevelLayer* showMapWithBank(int coins) {
        passLevels(6);
        common::setDefaultInt(common::key::kPiggyBankCoins, coins);
        common::setDefaultBool(common::key::kPiggyBankShownOnce, true);
        return showMap();
    }
    // A missing node or one that is not a widget gives false, the same answer as a greyed button.
    bool buyEnabled() const {
        auto* widget = dynamic_cast<engine::Widget*>(node(kBuy));
        return widget && widget->isEnabled();
    }
    // Looks at all posts since posted_ was last cleared, so clear it before the step under test.
    template <engine::Event E>
    bool posted() const {
        return postsOfType<E>(posted_) > 0;
    }
};

TEST_F(PiggyBankLayerTest, TheButtonShowsOnceLevelSixIsPassedOrTheBankWasOffered) {
    struct Case {
        int passed;
        bool offered;
        bool visible;
    };
    // Either condition is enough: level 6 passed without an offer, or an offer with no level
    // passed. Five levels and no offer give no button.
    const Case cases[] = {{5, false, false}, {6, false, true}, {0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        openProfile();
        passLevels(c.passed);
        common::setDefaultBool(common::key::kPiggyBankOffered, c.offered);
        ASSERT_NE(showMap(), nullptr);
        EXPECT_EQ(shown("*/btn_piggy_bank"), c.visible);
    }
    // The map's entry offers the bank on its own: the button comes with it.
    openProfile();
    passLevels(0);
    common::setDefaultBool(common::key::kPiggyBankOffered, false);
    ASSERT_NE(showMap(), nullptr);
    ASSERT_FALSE(shown("*/btn_piggy_bank"));
    common::setDefaultBool(common::key::kPiggyBankOffered, true);
    // The flag changes while the map is on screen, and the button must follow within these frames,
    // without a new map.
    driver_.advance(0.1);
    EXPECT_TRUE(shown("*/btn_piggy_bank"));
}

TEST_F(PiggyBankLayerTest, TheButtonShowsTheCoinsOrFullWithTheRedDot) {
    ASSERT_NE(showMapWithBank(420), nullptr);
    EXPECT_EQ(displayText(node("*/btn_piggy_bank/tx_gold_num")), "420");
    EXPECT_FALSE(shown("*/btn_piggy_bank/shape_redcircular"));
    // 600 is the full mark: the number gives way to the word and the red dot appears, again on the
    // live map.
    common::setDefaultInt(common::key::kPiggyBankCoins, 600);
    driver_.advance(0.1);
    EXPECT_EQ(displayText(node("*/btn_piggy_bank/tx_gold_num")), "Full");
    EXPECT_TRUE(shown("*/btn_piggy_bank/shape_redcircular"));
    EXPECT_FLOAT_EQ(node("*/btn_piggy_bank/gold")->getPosition().x, 35.91f);
}

TEST_F(PiggyBankLayerTest, TheFirstOpeningIntroducesTheBank) {
    // The map is set up by hand because showMapWithBank would mark the introduction as already
    // seen.
    passLevels(6);
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    tap("*/btn_piggy_bank");
    EXPECT_EQ(map->shownDialogName(), "piggy_bank");
    EXPECT_TRUE(shown("*/piggy_bank_node_2"));
    EXPECT_FALSE(shown(kBank));
    EXPECT_TRUE(common::getDefaultBool(common::key::kPiggyBankShownOnce)) << "deposits start now";
    // The whole list is compared, so one opening must report exactly one statistic.
    EXPECT_EQ(host_.takeEvents().statistics, std::vector<std::string>{"piggy_bank_dialog_open"});
    tap("*/layer_game_piggy_bank/*/btn_close");
    tap("*/btn_piggy_bank");
    EXPECT_TRUE(shown(kBank));
    EXPECT_FALSE(shown("*/piggy_bank_node_2"));
}

TEST_F(PiggyBankLayerTest, TheBankCanBeBoughtFrom300CoinsOn) {
    struct Case {
        int coins;
        bool buyable;
        bool full;
    };
    // 299 and 300 sit on either side of the price limit. 600 adds the full notice and stays
    // buyable.
    const Case cases[] = {{0, false, false}, {299, false, false}, {300, true, false}, {600, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        openProfile();
        ASSERT_NE(showMapWithBank(c.coins), nullptr);
        tap("*/btn_piggy_bank");
        EXPECT_EQ(buyEnabled(), c.buyable);
        EXPECT_EQ(shown(std::string(kBuy) + "/tx_collect"), c.buyable);
        EXPECT_EQ(shown(std::string(kBuy) + "/tx_collect_gray"), !c.buyable);
        EXPECT_EQ(shown(std::string(kBank) + "/tx_piggy_bank_full"), c.full);
        EXPECT_EQ(displayText(node(std::string(kBank) + "/top_panel/tx_collect_gold")),
                  std::to_string(c.coins));
        // Drops what opening the dialog sent to the host, so the check below sees the buy tap
        // alone: one message when buyable, none when greyed.
        host_.takeEvents();
        tap(kBuy, 0.2);
        EXPECT_EQ(host_.takeEvents().messages, c.buyable ? std::vector<int>{64} : std::vector<int>{});
    }
}

TEST_F(PiggyBankLayerTest, ClosingTellsTheMap) {
    LevelLayer* map = showMapWithBank(100);
    ASSERT_NE(map, nullptr);
    tap("*/btn_piggy_bank");
    ASSERT_TRUE(map->isWindowOpen());
    posted_.clear();
    tap("*/layer_game_piggy_bank/*/btn_close");
    EXPECT_FALSE(map->isWindowOpen());
    EXPECT_TRUE(posted<events::PiggyBankClosed>());
}

TEST_F(PiggyBankLayerTest, APurchaseMovesTheCoinsAndEndsWithTheSuccessPanel) {
    LevelLayer* map = showMapWithBank(450);
    ASSERT_NE(map, nullptr);
    // Set beforehand so that its reset by the purchase can be seen.
    common::setDefaultBool(common::key::kPiggyBankFullFirst, true);
    tap("*/btn_piggy_bank");
    tap(kBuy, 0.2);
    // The dialog is closed before the store answers, so the success panel has to open without it.
    tap("*/layer_game_piggy_bank/*/btn_close");

    // What the store does when the host reports the bank's product.
    EXPECT_EQ(common::piggyBankBought(), 450);
    driver_.advance(1.5);
    EXPECT_EQ(map->shownDialogName(), "piggy_bank_success");
    EXPECT_TRUE(shown("*/node_success_1"));
    EXPECT_EQ(gold(), 450);
    EXPECT_EQ(common::playerGoods().count(goods::Good::kPiggyBankCoins), 0);
    EXPECT_FALSE(common::getDefaultBool(common::key::kPiggyBankFullFirst)) << "the notices are re-armed";

    posted_.clear();
    // The coins are already in the profile at this point; the tap plays the count towards the
    // balance and announces the emptied bank. 450 must agree in the panel, the profile and the
    // status bar.
    tap("*/node_success_1/btn_piggy", 0.5);
    EXPECT_TRUE(shown("*/node_success_2"));
    EXPECT_EQ(displayText(node("*/node_success_2/gold_num")), "450");
    EXPECT_TRUE(posted<events::CountToCoinBalance>());
    EXPECT_TRUE(posted<events::PiggyBankEmptied>());
    driver_.advance(3);
    EXPECT_FALSE(map->isWindowOpen()) << "the panel closes by itself";
    EXPECT_EQ(displayText(node("*/status_bar/game_gold/num")), "450");

    // The bank's dialog now shows it empty and greyed.
    tap("*/btn_piggy_bank");
    // With 0 coins the bank is back below 300, so the same dialog must refresh to its greyed
    // state.
    EXPECT_FALSE(buyEnabled());
    EXPECT_EQ(displayText(node(std::string(kBank) + "/top_panel/tx_collect_gold")), "0");
}

// A new map while the bank's dialog is open holds a dialog of its own: hidden at first, its button
// opens it there.
TEST_F(PiggyBankLayerTest, TheNextMapHoldsItsOwnDialogs) {
    LevelLayer* first = showMapWithBank(320);
    ASSERT_NE(first, nullptr);
    tap("*/btn_piggy_bank");
    ASSERT_EQ(first->shownDialogName(), "piggy_bank");
    // The second map is made without closing the first one's dialog. No open dialog may carry
    // over, and the tap must reach the new map's button.
    LevelLayer* next = showMap();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->shownDialogName(), "");
    tap("*/btn_piggy_bank");
    EXPECT_EQ(next->shownDialogName(), "piggy_bank");
}

}  // namespace
