// The piggy bank over the card table: a won level that brings it to 300 coins or fills it opens it
// over the result, and a purchase made during play moves its coins and ends with the success panel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <string>
#include <vector>

#include "common/base/clock.h"
#include "common/goods_store.h"
#include "common/i18n.h"
#include "common/level_map.h"
#include "common/profile.h"
#include "common/reward_profile.h"
#include "engine/desktop/sdl_window.h"
#include "engine/ui/widget.h"
#include "host/desktop_host.h"
#include "hud/display_text.h"
#include "meta/piggy_bank_layer.h"
#include "tests/engine/desktop/screen_shot.h"
#include "tests/table/game_layer_fixture.h"

namespace {

using namespace table::testing;

constexpr int kNow = 1'700'000'000;
// Past the win form's opening, its three stars and the coins they drop into the bank.
constexpr double kResultSeconds = 2.0 + 1.8 + 0.05 + 1.2 + 6.0;
constexpr int kPiggyProduct = 14;
constexpr const char* kBank = "*/layer_game_piggy_bank";
constexpr const char* kExplanation = "*/piggy_bank_node_1/tx_indro";

class PiggyTableTest : public GameLayerTest {
  protected:
    void SetUp() override {
        GameLayerTest::SetUp();
        common::setClock(kNow);
        host::setHostChannel(&host_);
        common::setLevelMapFactory([](const common::MapEntry&) { return engine::RefPtr<engine::Scene>(); });
        common::setDefaultBool(common::key::kPiggyBankShownOnce, true);
        // Three stars for the cleared table: the bank takes 10 + 20 + 40 coins.
        level::LevelRows& rows = levelRowsToChange(kLevel);
        rows.stage[level::kStageStar1] = 10;
        rows.stage[level::kStageStar2] = 20;
        rows.stage[level::kStageStar3] = 30;
    }
    void TearDown() override {
        common::setLevelMapFactory(nullptr);
        engine::Director::reset();
        host::setHostChannel(nullptr);
        common::setClock(std::nullopt);
        GameLayerTest::TearDown();
    }

    // The first win of the level, every card taken: the king alone, then the five and the eight.
    GameLayer& wonLevel() {
        common::setDefaultInt(common::key::kLevelTimes.at(kLevel), 0);
        common::setDefaultInt(common::key::kLevelStars.at(kLevel), 0);
        GameLayer& game = dealtLevel();
        for (int card : {kClubKing, kSpadeFive, kHeartEight}) tapCard(game, card);
        driver_.advance(kResultSeconds);
        return game;
    }

    bool visible(const std::string& path) const {
        engine::Node* node = driver_.find(path);
        return node && node->isVisible();
    }
    std::string text(const std::string& path) const { return displayText(driver_.find(path)); }
    void press(const std::string& path) { ASSERT_TRUE(driver_.tap(driver_.find(path))) << path; }
    static int gold() { return common::getDefaultInt(common::key::kGold); }

    host::DesktopHost host_;
};

TEST_F(PiggyTableTest, AWinThatBringsTheBankTo300OrFillsItOpensItOverTheResult) {
    struct Case {
        int bankBefore;
        bool noticedAt300;
        int bankAfter;
        bool opens;
        int explanationRow;  // 101 invites the purchase, only over the table and below 600
        bool full;
    };
    const Case cases[] = {{100, false, 170, false, 0, false},
                          {230, false, 300, true, 101, false},
                          {300, true, 370, false, 0, false},
                          {560, true, 600, true, 100, true},
                          {560, false, 600, true, 100, true}};  // both notices at once: one opening
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bankBefore << (c.noticedAt300 ? " noticed" : ""));
        common::setDefaultInt(common::key::kPiggyBankCoins, c.bankBefore);
        common::setDefaultBool(common::key::kPiggyBankFullFirst, c.noticedAt300);
        common::setDefaultBool(common::key::kPiggyBankFullShown, false);
        GameLayer& game = wonLevel();
        EXPECT_EQ(common::playerGoods().count(goods::Good::kPiggyBankCoins), c.bankAfter);
        EXPECT_EQ(game.resultStars(), 3) << "the result stays open beneath";
        EXPECT_EQ(game.shownDialogName(), c.opens ? "piggy_bank" : "win");
        if (!c.opens) continue;
        EXPECT_EQ(text(kExplanation), getTextStringByIdx(c.explanationRow));
        EXPECT_EQ(text("*/piggy_bank_node_1/top_panel/tx_collect_gold"), std::to_string(c.bankAfter));
        EXPECT_EQ(visible("*/piggy_bank_node_1/tx_piggy_bank_full"), c.full);
        auto* buy = dynamic_cast<engine::Widget*>(driver_.find("*/piggy_bank_node_1/btn_collect"));
        ASSERT_NE(buy, nullptr);
        EXPECT_TRUE(buy->isEnabled());

        press(std::string(kBank) + "/*/btn_close");
        driver_.advance(1.0);
        EXPECT_EQ(game.shownDialogName(), "win") << "closing the bank leaves the result";
    }
}

TEST_F(PiggyTableTest, TheBankBoughtOverTheTableMovesTheCoinsAndEndsWithTheSuccessPanel) {
    common::setDefaultInt(common::key::kPiggyBankCoins, 230);
    common::setDefaultInt(common::key::kGold, 100);
    GameLayer& game = wonLevel();
    ASSERT_EQ(game.shownDialogName(), "piggy_bank");
    const int goldAfterWin = gold();
    host_.takeEvents();
    press("*/piggy_bank_node_1/btn_collect");
    driver_.advance(0.2);
    EXPECT_EQ(host_.takeEvents().messages, std::vector<int>{host::codeOf(GamePiggyBankLayer::kBuyRequest)});
    EXPECT_EQ(gold(), goldAfterWin) << "nothing moves before the host reports the purchase";

    host::DesktopHost::reportBought(kPiggyProduct);
    driver_.advance(1.0);
    EXPECT_EQ(game.shownDialogName(), "piggy_bank_success") << "the panel in front of the bank is named";
    EXPECT_TRUE(visible("*/node_success_1"));
    EXPECT_EQ(gold(), goldAfterWin + 300);
    EXPECT_EQ(common::playerGoods().count(goods::Good::kPiggyBankCoins), 0);
    EXPECT_FALSE(common::getDefaultBool(common::key::kPiggyBankFullFirst)) << "the notices are re-armed";

    press("*/node_success_1/btn_piggy");
    driver_.advance(0.5);
    EXPECT_TRUE(visible("*/node_success_2"));
    EXPECT_EQ(text("*/node_success_2/gold_num"), "300") << "the coins the bank held";
    EXPECT_EQ(text("*/piggy_bank_node_1/top_panel/tx_collect_gold"), "0") << "the bank shows itself emptied";
    auto* buy = dynamic_cast<engine::Widget*>(driver_.find("*/piggy_bank_node_1/btn_collect"));
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->isEnabled());
    driver_.advance(3.0);
    EXPECT_EQ(game.shownDialogName(), "piggy_bank") << "the panel closes by itself over the bank";
}

// The bank drawn as the player sees it, written under the build's "screens" folder for a person to
// look at: it lies in front of the result it opened over.
class PiggyTableScreenTest : public PiggyTableTest {
  protected:
    // The dummy driver draws in process as the offscreen one does, without loading EGL.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void SetUp() override {
        PiggyTableTest::SetUp();
        window_ = engine::SdlWindow::create();
        if (!window_) GTEST_SKIP() << "no window can be opened here";
    }
    void TearDown() override {
        window_.reset();
        PiggyTableTest::TearDown();
    }

    // Writes the running scene as `name`.png and gives back the colour at design point (x, y), y up.
    SDL_Color shoot(const std::string& name, int x, int y) {
        const std::filesystem::path dir = std::filesystem::path(SOLITAIRE_BIN_DIR) / ".." / "screens";
        std::filesystem::create_directories(dir);
        return engine::testing::shootAndReadPixel(*window_,
                                                  engine::Director::getInstance()->getRunningScene(),
                                                  (dir / (name + ".png")).string(), x, y);
    }

    std::unique_ptr<engine::SdlWindow> window_;
};

TEST_F(PiggyTableScreenTest, TheBankLiesInFrontOfTheResult) {
    common::setDefaultInt(common::key::kPiggyBankCoins, 230);
    GameLayer& game = wonLevel();
    ASSERT_EQ(game.shownDialogName(), "piggy_bank");
    // The middle of the screen is the bank's pale blue panel, not the result's warm one.
    const SDL_Color c = shoot("table_piggy_bank", 640, 360);
    EXPECT_GT(c.b, 240) << "bank panel's blue";
    EXPECT_GT(c.b, c.r + 8) << "bank panel's blue against the result's warm white";
}

}  // namespace
