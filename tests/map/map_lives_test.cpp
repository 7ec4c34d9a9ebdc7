// The lives on the map as a player meets them: the status bar's count and countdown, the buy-lives
// dialog it opens, the refill for coins and what the map does once lives come back.

#include <gtest/gtest.h>

#include <ostream>

#include "common/events.h"
#include "common/goods_store.h"
#include "engine/core/event_channel.h"
#include "tests/common/posted_events.h"
#include "tests/map/map_fixture.h"

namespace levelmap::testing {
namespace {

constexpr const char* kHeart = "*/status_bar/game_level_heart/";

struct StatusCase {
    const char* what;
    int lastHeart;
    int lastHeartTime;
    int unlimit;
    const char* count;
    const char* countdown;  // null: "Full" shows instead
    bool unlimitedSign;
};

void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << c.what;
}

class StatusBarLivesTest : public MapTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusBarLivesTest, TheStatusBarShowsTheLivesNow) {
    const StatusCase& c = GetParam();
    setLives(c.lastHeart, c.lastHeartTime, c.unlimit);
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(text(std::string(kHeart) + "num"), c.count);
    EXPECT_EQ(visible(std::string(kHeart) + "text_full"), c.countdown == nullptr);
    EXPECT_EQ(visible(std::string(kHeart) + "num_time"), c.countdown != nullptr);
    if (c.countdown) {
        EXPECT_EQ(text(std::string(kHeart) + "num_time"), c.countdown);
    }
    EXPECT_EQ(map->livesText(), c.countdown ? c.countdown : "Full");
    EXPECT_EQ(enabled(std::string(kHeart) + "btn_add_lives"), c.countdown != nullptr);
    EXPECT_EQ(visible(std::string(kHeart) + "sprite_unlimited"), c.unlimitedSign);
}

INSTANTIATE_TEST_SUITE_P(
    Lives, StatusBarLivesTest,
    ::testing::Values(StatusCase{"a fresh profile", 5, 0, 0, "5", nullptr, false},
                      StatusCase{"just failed at five", 4, kNow, 0, "4", "15 : 00", false},
                      StatusCase{"ten minutes towards the fifth", 4, kNow - 600, 0, "4", "05 : 00", false},
                      StatusCase{"a second before the fifth", 4, kNow - 899, 0, "4", "00 : 01", false},
                      StatusCase{"the fifth is back", 4, kNow - 900, 0, "5", nullptr, false},
                      StatusCase{"none left, two steps on", 0, kNow - 1810, 0, "2", "14 : 50", false},
                      // The clock went back an hour since the last loss: no time has passed.
                      StatusCase{"clock set back", 2, kNow + 3600, 0, "2", "15 : 00", false},
                      StatusCase{"unlimited", 0, kNow - 100, kNow - 7199, "5", nullptr, true},
                      StatusCase{"unlimited period over", 0, kNow - 100, kNow - 7200, "0", "13 : 20",
                                 false}));

// The status bar follows the clock by itself: a life coming back, the unlimited period running out.
TEST_F(MapTest, TheStatusBarFollowsTheClock) {
    setLives(3, kNow - 899, kNow - 7195);
    ASSERT_NE(showMap(), nullptr);
    EXPECT_TRUE(visible(std::string(kHeart) + "sprite_unlimited"));
    EXPECT_TRUE(visible(std::string(kHeart) + "text_full"));
    common::setClock(kNow + 10);
    engine::HeadlessLoop::advance(0.1);
    EXPECT_FALSE(visible(std::string(kHeart) + "sprite_unlimited"));
    EXPECT_EQ(text(std::string(kHeart) + "num"), "4");
    EXPECT_EQ(text(std::string(kHeart) + "num_time"), "14 : 51");
    common::setClock(kNow + 901);
    engine::HeadlessLoop::advance(0.1);
    EXPECT_EQ(text(std::string(kHeart) + "num"), "5");
    EXPECT_TRUE(visible(std::string(kHeart) + "text_full"));
}

TEST_F(MapTest, TheAddLivesButtonOpensTheDialogOnlyBelowFive) {
    for (int lastHeart : {5, 4}) {
        SCOPED_TRACE(lastHeart);
        openProfile();
        setLives(lastHeart, kNow - 10);
        LevelLayer* map = showMap();
        ASSERT_NE(map, nullptr);
        tap(std::string(kHeart) + "btn_add_lives");
        EXPECT_EQ(map->shownDialogName(), lastHeart < 5 ? "buy_lives" : "");
    }
}

// With no life left a level button offers lives instead of the level; a drag still only turns the
// page.
TEST_F(MapTest, ALevelChosenWithNoLifeLeftOpensTheBuyLivesDialog) {
    setLives(0, kNow - 10);
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    const engine::Vec2 level1 = driver_.find("*/level_1/btn_level")->getWorldPosition();
    driver_.drag(level1, {level1.x - 70, level1.y}, 0.3);
    engine::HeadlessLoop::advance(1.2);
    EXPECT_EQ(map->shownDialogName(), "");
    driver_.tapAt(level1);
    engine::HeadlessLoop::advance(1.2);
    EXPECT_EQ(map->shownDialogName(), "buy_lives");
    EXPECT_EQ(map->targetLevel(), 0);
    EXPECT_EQ(text("*/layer_buy_lives/*/num_time"), "14 : 50");
    EXPECT_EQ(text("*/layer_buy_lives/*/btn_refill/num"), "99");
}

struct RefillCase {
    const char* what;
    int gold;
    bool refilled;
    std::vector<std::string> sounds;
};

void PrintTo(const RefillCase& c, std::ostream* out) {
    *out << c.what;
}

class RefillTest : public MapTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillTest, TheRefillBuysFiveLivesFor99Coins) {
    const RefillCase& c = GetParam();
    setLives(1, kNow - 100);
    common::setDefaultInt(common::key::kGold, c.gold);
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    map->showBuyLives();
    engine::HeadlessLoop::advance(1.2);
    sounds();
    tap("*/layer_buy_lives/*/btn_refill");
    EXPECT_EQ(sounds(), c.sounds);
    EXPECT_EQ(common::playerGoods().lives().current(kNow), c.refilled ? 5 : 1);
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), c.refilled ? c.gold - 99 : c.gold);
    // Too few coins open the store's coin page over the dialog.
    EXPECT_EQ(map->shownDialogName(), c.refilled ? "" : "store_coins");
    EXPECT_EQ(posted_, (c.refilled ? postsOf<events::ShowCoinBalance, events::LivesChanged>()
                                   : postsOf<events::OpenCoinStore>()));
    EXPECT_EQ(text(std::string(kHeart) + "num"), c.refilled ? "5" : "1");
}

INSTANTIATE_TEST_SUITE_P(Coins, RefillTest,
                         ::testing::Values(RefillCase{"enough coins", 150, true, {"sound/Button"}},
                                           RefillCase{"exactly the price", 99, true, {"sound/Button"}},
                                           RefillCase{"one coin short", 98, false, {"sound/Button"}}));

// One refill per opening: a second press while the dialog closes buys nothing more; opened again
// with lives lost meanwhile it sells again.
TEST_F(MapTest, TheRefillCanBeUsedOncePerOpening) {
    setLives(1, kNow - 100);
    common::setDefaultInt(common::key::kGold, 500);
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    map->showBuyLives();
    engine::HeadlessLoop::advance(1.2);
    engine::Node* refill = driver_.find("*/layer_buy_lives/*/btn_refill");
    driver_.tap(refill);
    driver_.tap(refill);
    engine::HeadlessLoop::advance(1.2);
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 401);
    setLives(2, kNow);
    map->showBuyLives();
    engine::HeadlessLoop::advance(1.2);
    EXPECT_TRUE(enabled("*/layer_buy_lives/*/btn_refill"));
    tap("*/layer_buy_lives/*/btn_refill");
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 302);
}

// Lives that come back while the dialog is open leave nothing to buy.
TEST_F(MapTest, TheRefillIsDisabledOnceLivesAreFull) {
    setLives(4, kNow - 898);
    common::setDefaultInt(common::key::kGold, 500);
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    map->showBuyLives();
    engine::HeadlessLoop::advance(1.2);
    EXPECT_EQ(text("*/layer_buy_lives/*/num_time"), "00 : 02");
    EXPECT_TRUE(enabled("*/layer_buy_lives/*/btn_refill"));
    common::setClock(kNow + 2);
    engine::HeadlessLoop::advance(0.1);
    EXPECT_EQ(text("*/layer_buy_lives/*/num_time"), "00 : 00");
    EXPECT_FALSE(enabled("*/layer_buy_lives/*/btn_refill"));
    driver_.tap(driver_.find("*/layer_buy_lives/*/btn_refill"));
    engine::HeadlessLoop::advance(1.2);
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 500);
    tap("*/layer_buy_lives/*/btn_close");
    EXPECT_EQ(map->shownDialogName(), "");
}

// Lives given elsewhere (events::LivesChanged) reach the status bar; a map entered for a level then opens
// that level's target panel.
TEST_F(MapTest, LivesGivenElsewhereReopenTheLevelThePlayerHeadsFor) {
    for (int entryLevel : {0, 4}) {
        SCOPED_TRACE(entryLevel);
        openProfile();
        common::setDefaultInt(common::key::kLevelStars.at(3), 2);
        setLives(0, kNow - 10);
        LevelLayer* map = showMap(entryLevel, false);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->shownDialogName(), entryLevel > 0 ? "buy_lives" : "");  // no life to play with
        if (entryLevel > 0) tap("*/layer_buy_lives/*/btn_close");
        common::playerGoods().lives().gain(2, kNow, goods::Shown::kAtOnce);
        engine::HeadlessLoop::advance(1.2);
        EXPECT_EQ(text(std::string(kHeart) + "num"), "2");
        EXPECT_EQ(map->shownDialogName(), entryLevel > 0 ? "target" : "");
        EXPECT_EQ(map->targetLevel(), entryLevel);
    }
}

}  // namespace
}  // namespace levelmap::testing
