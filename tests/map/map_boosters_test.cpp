// The pre-level boosters on the target panel as a player meets them: choosing one from stock and
// putting it back, buying one for coins when none is left, the notice while they are locked, the
// boosters levels 2 and 3 include, and the choice reaching the level Play starts.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <algorithm>

#include "common/events.h"
#include "engine/core/event_channel.h"
#include "level/level_tables.h"
#include "table/game_layer.h"
#include "tests/map/map_fixture.h"

namespace levelmap::testing {
namespace {

std::string booster(int k, const char* child = nullptr) {
    std::string path = "*/layer_game_target/*/btn_booster" + std::to_string(k);
    return child ? path + "/" + child : path;
}

int stock(int k) {
    return common::getDefaultInt(common::key::kBoosterNum.at(k - 1));
}

bool chosen(int k) {
    return common::getDefaultBool(common::key::kBoost.at(k));
}

// What the button of booster k shows: its stock, and which of its marks.
struct Look {
    std::string stock;
    bool check;
    bool icon;
    bool info;
    bool add;
    bool operator==(const Look&) const = default;
};

class BoostersTest : public MapTest {
  protected:
    // Level 1 won, so that boosters are open, none chosen; the target panel of `level` shown.
    LevelLayer* showPanel(int level, int stockEach, int gold = 0) {
        common::setDefaultInt(common::key::kLevelStars.at(1), 1);
        for (int k = 1; k <= 3; ++k) {
            common::setDefaultInt(common::key::kBoosterNum.at(k - 1), stockEach);
            common::setDefaultBool(common::key::kBoost.at(k), false);
        }
        common::setDefaultInt(common::key::kGold, gold);
        return showMap(level, false);
    }
    Look look(int k) const {
        const char* icons[] = {"sprite_refresh", "sprite_extra", "sprite_king"};
        return {text(booster(k, "game_markbg/num")),
                visible(booster(k, "check")) && visible(booster(k, "sprite_mask")),
                visible(booster(k, icons[k - 1])), visible(booster(k, "info")), visible(booster(k, "add"))};
    }
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << "stock " << look.stock << (look.check ? " check" : "") << (look.icon ? " icon" : "")
         << (look.info ? " info" : "") << (look.add ? " add" : "");
}

const Look kAvailable1{"1", false, true, false, true};
const Look kChosen0{"0", true, false, false, false};

// Choosing takes the booster from stock at once; choosing again puts it back.
TEST_F(BoostersTest, ABoosterChosenFromStockGoesBackWhenUnchosen) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        openProfile();
        LevelLayer* map = showPanel(5, 1);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(look(k), kAvailable1);
        tap(booster(k));
        EXPECT_EQ(look(k), kChosen0);
        EXPECT_EQ(stock(k), 0);
        EXPECT_TRUE(chosen(k));
        EXPECT_EQ(sounds(), std::vector<std::string>{});
        tap(booster(k));
        EXPECT_EQ(look(k), kAvailable1);
        EXPECT_EQ(stock(k), 1);
        EXPECT_FALSE(chosen(k));
        EXPECT_EQ(sounds(), std::vector<std::string>{"sound/add_coin"});
        EXPECT_EQ(map->shownDialogName(), "target");
    }
}

struct PurchaseCase {
    const char* what;
    int booster;
    int gold;
    bool bought;
};

void PrintTo(const PurchaseCase& c, std::ostream* out) {
    *out << c.what;
}

class BoosterPurchaseTest : public BoostersTest, public ::testing::WithParamInterface<PurchaseCase> {};

// With none in stock the button offers one for 50 coins; bought, it is chosen at once and the stock
// stays empty. Short of coins, the coin page is asked for and nothing is chosen.
TEST_P(BoosterPurchaseTest, ABoosterWithNoneInStockIsOfferedFor50Coins) {
    const PurchaseCase& c = GetParam();
    LevelLayer* map = showPanel(5, 0, c.gold);
    ASSERT_NE(map, nullptr);
    tap(booster(c.booster));
    EXPECT_EQ(map->shownDialogName(), "boost_tip1");
    const char* panels[] = {"turnover", "reserve", "joker"};
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(visible(std::string("*/boost_tip1/*/") + panels[k - 1]), k == c.booster) << panels[k - 1];
    EXPECT_FALSE(visible("*/boost_tip1/*/shuffle"));
    EXPECT_FALSE(visible("*/boost_tip1/*/fireworks"));
    EXPECT_EQ(text("*/boost_tip1/*/btn_buy/num"), "50");
    EXPECT_EQ(sounds(), std::vector<std::string>{"sound/Button"});

    posted_.clear();
    tap("*/boost_tip1/*/btn_buy");
    EXPECT_EQ(sounds(), std::vector<std::string>{c.bought ? "sound/buy_items" : "sound/CantPick"});
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), c.bought ? c.gold - 50 : c.gold);
    EXPECT_EQ(chosen(c.booster), c.bought);
    EXPECT_EQ(stock(c.booster), 0);
    EXPECT_EQ(look(c.booster), (c.bought ? kChosen0 : Look{"0", false, true, false, true}));
    // Too few coins open the store's coin page over the offer.
    EXPECT_EQ(map->shownDialogName(), c.bought ? "target" : "store_coins");
    EXPECT_EQ(posted_, c.bought ? postsOf<events::ShowCoinBalance>() : postsOf<events::OpenCoinStore>());
}

INSTANTIATE_TEST_SUITE_P(Coins, BoosterPurchaseTest,
                         ::testing::Values(PurchaseCase{"a turnover for all 50 coins", 1, 50, true},
                                           PurchaseCase{"a reserve, coins to spare", 2, 80, true},
                                           PurchaseCase{"a joker for all 50 coins", 3, 50, true},
                                           PurchaseCase{"one coin short", 3, 49, false}));

TEST_F(BoostersTest, TheOfferClosesWithoutBuying) {
    LevelLayer* map = showPanel(5, 0, 100);
    ASSERT_NE(map, nullptr);
    tap(booster(2));
    tap("*/boost_tip1/*/btn_close");
    EXPECT_EQ(map->shownDialogName(), "target");
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 100);
    EXPECT_FALSE(chosen(2));
}

// Before level 1 is won every booster only shows the locked notice, whatever the stock.
TEST_F(BoostersTest, OnAFreshProfileEveryBoosterShowsTheLockedNotice) {
    common::setDefaultInt(common::key::kBoosterNum.at(0), 3);
    LevelLayer* map = showMap(1, false);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(look(1), (Look{"3", false, true, true, false}));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        tap(booster(k));
        EXPECT_EQ(map->shownDialogName(), "boost_tip2");
        EXPECT_EQ(sounds(), std::vector<std::string>{"sound/CantPick"});
        tap(k == 1 ? "*/layer_item_locked/*/btn_close" : "*/layer_item_locked/*/btn_ok");
        EXPECT_EQ(map->shownDialogName(), "target");
        EXPECT_EQ(sounds(), std::vector<std::string>{"sound/Button"});
    }
    EXPECT_EQ(stock(1), 3);
    EXPECT_FALSE(chosen(1));
}

// Level 2 deals two reserve piles, level 3 also two jokers: those buttons show as chosen and take
// no touch; the others work as anywhere.
TEST_F(BoostersTest, LevelsTwoAndThreeIncludeTheirBoosters) {
    struct Case {
        int level;
        bool included[3];
    };
    for (const Case& c : {Case{2, {false, true, false}}, Case{3, {false, true, true}}, Case{4, {}}}) {
        SCOPED_TRACE(c.level);
        openProfile();
        ASSERT_NE(showPanel(c.level, 1), nullptr);
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(k);
            const bool included = c.included[k - 1];
            EXPECT_EQ(look(k), (included ? Look{"1", true, false, false, false} : kAvailable1));
            tap(booster(k));
            EXPECT_EQ(chosen(k), !included);
            EXPECT_EQ(stock(k), included ? 1 : 0);
        }
    }
}

// A choice is stored at once: it outlives the panel and the map, and a later map shows it.
TEST_F(BoostersTest, AChoiceSurvivesANewMapScene) {
    ASSERT_NE(showPanel(5, 2), nullptr);
    tap(booster(3));
    tap("*/layer_game_target/*/btn_close");
    ASSERT_NE(showMap(6, false), nullptr);
    EXPECT_EQ(look(3), (Look{"1", true, false, false, false}));
    EXPECT_EQ(look(1), (Look{"2", false, true, false, true}));
    tap(booster(3));
    EXPECT_EQ(stock(3), 2);
}

TEST_F(BoostersTest, StockGivenElsewhereShowsOnThePanel) {
    ASSERT_NE(showPanel(5, 0), nullptr);
    common::setDefaultInt(common::key::kBoosterNum.at(1), 4);
    engine::postEvent(events::BoostersChanged{});
    EXPECT_EQ(text(booster(2, "game_markbg/num")), "4");
}

struct PlayCase {
    const char* what;
    int level;
    bool chosen[3];
    int turnoversAdded;
    int reserveSlots;
    int jokers;
    bool keptForLater[3];  // chosen boosters the level includes anyway
};

void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << c.what;
}

class PlayWithBoostersTest : public BoostersTest, public ::testing::WithParamInterface<PlayCase> {};

// Play starts the level with the chosen boosters and uses their choice up; a booster the level
// includes anyway stays chosen for a later level.
TEST_P(PlayWithBoostersTest, PlayHandsTheChosenBoostersToTheLevel) {
    const PlayCase& c = GetParam();
    const int baseTurnovers = level::LevelTables::instance().rows(c.level).stage[level::kStageTurnovers];
    ASSERT_NE(showPanel(c.level, 1), nullptr);
    for (int k = 1; k <= 3; ++k) {
        if (c.chosen[k - 1]) common::setDefaultBool(common::key::kBoost.at(k), true);
    }
    ASSERT_NE(showMap(c.level, false), nullptr);
    tap("*/layer_game_target/*/btn_play");
    engine::HeadlessLoop::advance(2);
    GameLayer* game = engine::Director::getInstance()->getRunningScene()->findLayer<GameLayer>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->level(), c.level);
    EXPECT_EQ(game->state().turnoversLeft, baseTurnovers + c.turnoversAdded);
    EXPECT_EQ(game->reserveSlots(), c.reserveSlots);
    const auto& cards = game->state().cards;
    EXPECT_EQ(std::ranges::count_if(cards, [](const rules::CardRecord& card) { return card.code() == 53; }),
              c.jokers);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(chosen(k), c.keptForLater[k - 1]) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PlayWithBoostersTest,
    ::testing::Values(
        PlayCase{"none chosen", 5, {}, 0, 1, 0, {}},
        PlayCase{"turnover and reserve", 5, {true, true, false}, 1, 2, 0, {}},
        PlayCase{"all three", 6, {true, true, true}, 1, 2, 2, {}},
        PlayCase{"level 3 keeps reserve and joker", 3, {true, true, true}, 1, 2, 2, {false, true, true}}));

}  // namespace
}  // namespace levelmap::testing
