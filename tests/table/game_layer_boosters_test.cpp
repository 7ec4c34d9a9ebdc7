// The boosters on the card table, pressed on the display's buttons: what they spend, what the table
// shows while they run and after, and the quick purchase when none is left. Which values and targets
// the rules choose is tested in tests/table/rules/boosters_test.cpp.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "common/base/random.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "engine/core/headless_loop.h"
#include "host/desktop_host.h"
#include "shop/quick_buy_prop.h"
#include "shop/shop_layer.h"
#include "tests/table/game_layer_fixture.h"

namespace {

using namespace table::testing;
using Strings = std::vector<std::string>;

// Common ground of the booster tests: the small dealt level of GameLayerTest plus a desktop host
// that records what the game reports, so a test can press a button and then read the statistics
// with takeEvents. The helpers look nodes up by path in the running scene, so a level has to be
// started before they are used.
class GameLayerBoostersTest : public GameLayerTest {
  protected:
    void SetUp() override {
        GameLayerTest::SetUp();
        // The channel gets the address of a member of this fixture. It is set before a test starts
        // a level, so that the reports of the whole level end up in host_.
        host::setHostChannel(&host_);
    }
    void TearDown() override {
        // Cleared before the base class tears down, because host_ dies with the fixture and the
        // channel must not keep pointing at it.
        host::setHostChannel(nullptr);
        GameLayerTest::TearDown();
    }

    void press(const char* button) { driver_.tap(driver_.find(std::string("*/") + button)); }
    // A node that is not found counts as hidden. A check for false therefore also passes when the
    // path matches nothing, which is why the tests pair it with a check for true on the same path.
    bool visible(const std::string& path) const {
        engine::Node* node = driver_.find(path);
        return node && node->isVisible();
    }
    // Frames until the table takes taps again; false when it stays busy.
    static bool waitUntilReady(const GameLayer& game) {
        // The limit of 8 ends the wait when the table never becomes ready, so a stuck table fails
        // the test instead of hanging it.
        return engine::HeadlessLoop::runUntil([&] { return game.isReady(); }, 8.0);
    }
    // Compares each sprite exactly with the place and turn the game computes for its card. There
    // is no tolerance, so call it only once the animations have ended.
    void expectCardsAtRest(const GameLayer& game) const {
        for (int card = 0; card < game.state().cardCount(); ++card) {
            // Matched cards have flown off the table, so their sprites are not compared.
            if (game.state().cards[card].location() == rules::kMatched) continue;
            EXPECT_EQ(game.cardSprite(card)->getPosition3D(), game.getPos(card)) << "card " << card;
            EXPECT_EQ(game.cardSprite(card)->getRotation3D(), game.getRotate3D(card)) << "card " << card;
        }
    }

    host::DesktopHost host_;
};

// One booster seen from three sides: the good the controller counts, the profile key that stores
// the number, and the node name of its button.
struct BoosterButtonCase {
    goods::Good booster;
    const common::IntKey* key;
    const char* button;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes instead of the button's name.
void PrintTo(const BoosterButtonCase& c, std::ostream* out) {
    *out << c.button;
}

class BoosterCountTest : public GameLayerBoostersTest,
                         public ::testing::WithParamInterface<BoosterButtonCase> {};

TEST_P(BoosterCountTest, APressSpendsOneWritesItAndShowsTheBuyMarkOnceNoneIsLeft) {
    const BoosterButtonCase& c = GetParam();
    // Set before the level starts, since the table counts the boosters at that point.
    common::setDefaultInt(*c.key, 1);
    common::setDefaultBool(common::key::kShowFireWorks, true);
    GameLayer& game = dealtLevel();
    // The full path is for visible, which takes paths as they are. The helper shown puts the
    // leading part on by itself and gets the bare button name.
    const std::string button = std::string("*/") + c.button;
    EXPECT_EQ(shown((std::string(c.button) + "/num").c_str()), "1");
    EXPECT_FALSE(visible(button + "/textatlas"));

    press(c.button);
    // The profile and the controller each hold a count, and a press has to lower both from 1 to 0
    // without a frame in between.
    EXPECT_EQ(common::getDefaultInt(*c.key), 0);
    EXPECT_EQ(game.controller().boosterCount(c.booster), 0);
    EXPECT_FALSE(visible(button + "/num"));
    EXPECT_TRUE(visible(button + "/textatlas"));

    // Another screen added some: the button follows.
    common::setDefaultInt(*c.key, 3);
    // No frame runs between the event and the checks, so the count and the button have to follow
    // within postEvent.
    engine::postEvent(events::BoostersChanged{});
    EXPECT_EQ(game.controller().boosterCount(c.booster), 3);
    EXPECT_EQ(shown((std::string(c.button) + "/num").c_str()), "3");
    EXPECT_FALSE(visible(button + "/textatlas"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BoosterCountTest,
    ::testing::Values(BoosterButtonCase{goods::Good::kShuffles, &common::key::kShuffleProp, "btn_shuffle"},
                      BoosterButtonCase{goods::Good::kJokers, &common::key::kJokerProp, "btn_joker"},
                      BoosterButtonCase{goods::Good::kFireworks, &common::key::kFireworksProp,
                                        "btn_fireworks"}));

// What a press on an empty booster should lead to: the kind of offer that opens and the exact list
// of statistics, in order. Only the shuffle button reports anything here; the other two cases
// expect an empty list.
struct NoneLeftCase {
    const char* button;
    int offer;
    Strings statistics;
};

void PrintTo(const NoneLeftCase& c, std::ostream* out) {
    *out << c.button;
}

class NoneLeftTest : public GameLayerBoostersTest, public ::testing::WithParamInterface<NoneLeftCase> {};

TEST_P(NoneLeftTest, APressWithNoneLeftOpensTheQuickPurchaseAndChangesNothing) {
    const NoneLeftCase& c = GetParam();
    common::setDefaultBool(common::key::kShowFireWorks, true);
    GameLayer& game = dealtLevel();
    const rules::StageState before = game.state();
    // Throws away what starting the level reported, so that the list compared below comes from the
    // press alone.
    host_.takeEvents();
    press(c.button);
    EXPECT_TRUE(game.isQuickBuyOpen());
    EXPECT_TRUE(game.isWindowOpen());
    EXPECT_EQ(game.quickBuyProp()->kind(), c.offer);
    EXPECT_EQ(game.state(), before);
    // The table still counts as ready under the open offer. Readiness alone thus does not mean
    // that a tap will select a card, as the end of this test shows.
    EXPECT_TRUE(game.isReady());
    EXPECT_EQ(host_.takeEvents().statistics, c.statistics);

    driver_.advance(1.2);  // opened
    tapCard(game, kSpadeFive);
    EXPECT_EQ(game.firstSelected(), -1) << "the open offer keeps the table still";
}

INSTANTIATE_TEST_SUITE_P(Kinds, NoneLeftTest,
                         ::testing::Values(NoneLeftCase{"btn_shuffle",
                                                        QuickBuyProp::kShuffle,
                                                        {"game_bottom_shuffle_taped",
                                                         "game_shuffle_dialog_open"}},
                                           NoneLeftCase{"btn_joker", QuickBuyProp::kJoker, {}},
                                           NoneLeftCase{"btn_fireworks", QuickBuyProp::kFireworks, {}}));

TEST_F(GameLayerBoostersTest, TheFireworksButtonShowsOnlyOnceUnlocked) {
    startLevel();
    EXPECT_FALSE(visible("*/node_fireworks"));
    common::setDefaultBool(common::key::kShowFireWorks, true);
    // A second start builds a new scene and replaces the first, so the flag set in between is read
    // afresh.
    startLevel();
    EXPECT_TRUE(visible("*/node_fireworks"));
}

TEST_F(GameLayerBoostersTest, TheBoosterButtonsWaitWhileTheTableIsBusy) {
    common::setDefaultInt(common::key::kJokerProp, 1);
    common::setDefaultInt(common::key::kShuffleProp, 1);
    GameLayer& game = startLevel();
    // The deal waits one second before the first card flies, so at 1.2 seconds it is under way and
    // the table is not ready.
    driver_.advance(1.2);  // dealing
    press("btn_joker");
    press("btn_shuffle");
    EXPECT_EQ(game.controller().boosterCount(goods::Good::kJokers), 1);
    EXPECT_EQ(game.controller().boosterCount(goods::Good::kShuffles), 1);
    // A joker that had been used would have added a sixth card to the five of the deck.
    EXPECT_EQ(game.state().cardCount(), 5);
    EXPECT_FALSE(game.isQuickBuyOpen());
    // Even the tap on the shuffle button goes unreported, although the same tap on a ready table
    // sends a statistic.
    EXPECT_TRUE(host_.takeEvents().statistics.empty());
}

TEST_F(GameLayerBoostersTest, AShuffleDealsTheTableAgainAndCannotBeUndone) {
    common::setDefaultInt(common::key::kShuffleProp, 1);
    // More than the 20 coins of a first undo. If the shuffle could be taken back, the undo at the
    // end would succeed and the gold would no longer be 100.
    common::setDefaultInt(common::key::kGold, 100);
    GameLayer& game = dealtLevel();
    driver_.tapAt(game.stockScreenPosition());  // a card on the waste, a step to take back
    driver_.advance(0.5);
    ASSERT_EQ(game.state().wasteCount, 1);
    // Leaves a card selected, so that the shuffle has a selection to drop as well as a history to
    // clear.
    tapCard(game, kSpadeFive);

    press("btn_shuffle");
    EXPECT_EQ(common::getDefaultInt(common::key::kShuffleProp), 0);
    EXPECT_FALSE(game.isReady());
    EXPECT_TRUE(game.shuffleMark());
    EXPECT_EQ(game.firstSelected(), -1);
    EXPECT_EQ(game.historySize(), 0u);
    EXPECT_EQ(game.state().wasteCount, 0);
    // The draw left one card on the stock and one on the waste; the shuffle takes the waste card
    // back in, so 1 + 1 = 2.
    EXPECT_EQ(game.state().stockCount, 2);
    EXPECT_EQ(host_.takeEvents().statistics,
              (Strings{"game_bottom_shuffle_taped", "game_bottom_shuffle_used"}));

    driver_.advance(1.0);  // swept into the heap: every card lies face down
    for (int card = 0; card < game.state().cardCount(); ++card) {
        // A turn of 180 degrees about the y axis shows the back of a card, 0 shows its face.
        EXPECT_EQ(game.cardSprite(card)->getRotation3D().y, 180) << "card " << card;
    }
    // Waits for readiness and not for a fixed time, so the test does not depend on how long the
    // new deal takes.
    ASSERT_TRUE(waitUntilReady(game));
    driver_.advance(0.5);  // the uncovered cards have turned
    for (int card : {kSpadeFive, kHeartEight, kClubKing}) {
        EXPECT_TRUE(game.state().cards[card].faceUp()) << "card " << card;
    }
    expectCardsAtRest(game);
    EXPECT_EQ(shown("num_cards"), "2");

    game.undoPressed();
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 100);
    EXPECT_EQ(game.state().stockCount, 2);
}

TEST_F(GameLayerBoostersTest, TwoJokersInARowLieOnEachOtherAndAnUndoTakesTheSecondBack) {
    common::setDefaultInt(common::key::kJokerProp, 2);
    // One free undo, so the step back at the end needs no coins.
    common::setDefaultInt(common::key::kUndoProp, 1);
    GameLayer& game = dealtLevel();
    press("btn_joker");
    EXPECT_TRUE(game.isReady()) << "the joker leaves the table playable";
    // Pressed without a frame in between, so the second joker is added while the first is still on
    // its way.
    press("btn_joker");
    // The deck fills cards 0 to 4, and a joker is appended behind them, so the two get 5 and 6.
    constexpr int kFirstJoker = 5, kSecondJoker = 6;
    ASSERT_EQ(game.state().cardCount(), 7);
    EXPECT_EQ(game.state().wasteCount, 2);
    EXPECT_EQ(game.state().cards[kFirstJoker].order(), 0);
    EXPECT_EQ(game.state().cards[kSecondJoker].order(), 1);
    EXPECT_EQ(game.state().cards[kSecondJoker].code(), rules::kJoker);
    EXPECT_EQ(common::getDefaultInt(common::key::kJokerProp), 0);
    EXPECT_EQ(game.historySize(), 2u);

    driver_.advance(1.0);  // both have landed
    expectCardsAtRest(game);
    // The larger z puts the second joker in front of the first one.
    EXPECT_GT(game.cardSprite(kSecondJoker)->getPositionZ(), game.cardSprite(kFirstJoker)->getPositionZ());

    game.undoPressed();
    EXPECT_EQ(game.state().cardCount(), 6);
    // The undo removes the card itself and not just its place on the waste, so no sprite is left
    // under its index.
    EXPECT_EQ(game.cardSprite(kSecondJoker), nullptr);
    EXPECT_EQ(game.state().wasteCount, 1);
    EXPECT_EQ(common::getDefaultInt(common::key::kUndoProp), 0);
    driver_.advance(1.0);
    expectCardsAtRest(game);
}

TEST_F(GameLayerBoostersTest, TheQuickPurchaseBuysAShuffleThatTheTableUsesAtOnce) {
    // Exactly the price of one shuffle: 75 - 75 leaves 0, with nothing over to hide a wrong price.
    common::setDefaultInt(common::key::kGold, 75);
    GameLayer& game = dealtLevel();
    press("btn_shuffle");
    ASSERT_TRUE(game.isQuickBuyOpen());
    driver_.advance(1.2);
    // Searched below the offer and not in the whole scene, because other dialogs of the table also
    // have a button of this name.
    driver_.tap(game.quickBuyProp()->findByPath("*/btn_buy"));
    EXPECT_FALSE(game.isQuickBuyOpen());
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 0);
    EXPECT_EQ(shown("num_gold"), "0");
    EXPECT_EQ(common::getDefaultInt(common::key::kShuffleProp), 0) << "bought and used";
    EXPECT_FALSE(game.isReady());
    EXPECT_TRUE(game.shuffleMark());
    ASSERT_TRUE(waitUntilReady(game));
}

TEST_F(GameLayerBoostersTest, FireworksOnOneOpenPairFireOnePairAndEnd) {
    common::setDefaultInt(common::key::kFireworksProp, 1);
    common::setDefaultBool(common::key::kShowFireWorks, true);
    GameLayer& game = dealtLevel();
    press("btn_fireworks");
    EXPECT_EQ(common::getDefaultInt(common::key::kFireworksProp), 0);
    EXPECT_TRUE(game.isFireworksRunning());
    EXPECT_FALSE(game.isReady());

    driver_.advance(0.1);  // the first rocket flies in a straight line from the bottom left
    engine::Node* rocket = driver_.find("*/rocket");
    // Stops the test here if there is no rocket, since the lines below go through the pointer. The
    // same pointer is used again after the burst, so the node has to be hidden then, not removed.
    ASSERT_NE(rocket, nullptr);
    EXPECT_TRUE(rocket->isVisible());
    const engine::Vec2 at = rocket->getPosition();
    // The rocket starts at (333, 81). With x before y, atan2 measures clockwise from straight up,
    // as the node's rotation does: a rocket at (433, 181) has moved 100 both ways and should stand
    // at 45 degrees.
    EXPECT_NEAR(rocket->getRotation(), std::atan2(at.x - 333, at.y - 81) * 180 / std::numbers::pi, 0.5)
        << "it points along its way";
    driver_.advance(0.7);  // the first rocket has burst, the second is still on its way
    EXPECT_FALSE(rocket->isVisible());
    // The first burst alone changes nothing in the state. Both cards leave together once the
    // second rocket has arrived.
    EXPECT_EQ(game.state().cards[kSpadeFive].location(), rules::kOnTable);
    EXPECT_FALSE(game.isReady());
    driver_.advance(0.1);
    EXPECT_EQ(game.state().cards[kSpadeFive].location(), rules::kMatched);
    EXPECT_EQ(game.state().cards[kHeartEight].location(), rules::kMatched);
    EXPECT_EQ(game.state().score, 5) << "scored as the player's match";
    EXPECT_EQ(game.historySize(), 1u);
    EXPECT_FALSE(game.isReady());

    driver_.advance(0.2);  // no second target
    EXPECT_TRUE(game.isReady());
    EXPECT_FALSE(game.isFireworksRunning());
    // One use ends with its one pair here, so the king stays, although a player could take it
    // alone.
    EXPECT_EQ(game.state().cards[kClubKing].location(), rules::kOnTable);
}

TEST_F(GameLayerBoostersTest, FireworksWithoutAPairTakeSingleCardsForFivePointsEach) {
    useDeck("{1, 1, 2, 3, 4, 6,}");  // aces to sixes of spades: nothing adds up to 13
    common::setDefaultInt(common::key::kFireworksProp, 1);
    GameLayer& game = dealtLevel();
    // Called directly because this test does not unlock the fireworks button.
    game.addFireworks();
    driver_.advance(0.75);
    EXPECT_EQ(game.state().tableCount, 2);
    EXPECT_EQ(game.state().score, 5);
    EXPECT_FALSE(game.isReady()) << "busy until the last target";
    driver_.advance(2.0);
    EXPECT_EQ(game.state().tableCount, 0);
    // Three table cards at 5 points each make 15. Each one is a step of its own, hence three
    // entries in the history, where a pair fired at together makes only one.
    EXPECT_EQ(game.state().score, 15);
    EXPECT_EQ(game.historySize(), 3u);
    EXPECT_FALSE(game.isFireworksRunning());
    EXPECT_FALSE(game.isReady()) << "the cleared table stays over";
}

TEST_F(GameLayerBoostersTest, FireworksWithNothingToFireAtEndAtOnceAndAreSpent) {
    // A lock is the only card on the table. This replaces the rows SetUp laid out, which were
    // saved before, so TearDown still restores the original ones.
    setLevel({{rules::kLock, 640, 400}});
    useDeck("{1, 2, 5, 21,}");
    common::setDefaultInt(common::key::kFireworksProp, 1);
    GameLayer& game = dealtLevel();
    const rules::StageState before = game.state();
    game.addFireworks();
    // Checked without running a frame: with no target the fireworks have to end inside the call,
    // yet the booster is still taken.
    EXPECT_TRUE(game.isReady());
    EXPECT_FALSE(game.isFireworksRunning());
    EXPECT_EQ(game.state(), before);
    EXPECT_EQ(common::getDefaultInt(common::key::kFireworksProp), 0);
}

// From level 8 a card may hide a joker on the level's first attempt; seed 108 hides it under the 5 of
// spades of the small level.
class JokerBonusTest : public GameLayerBoostersTest {
  protected:
    static constexpr int kBonusLevel = 8;

    // Plays up to the moment the joker is won and returns while it is still flying, so the callers
    // can look at the flight. The reference is good only as long as this scene runs.
    GameLayer& winJoker() {
        // Must come before setLevel: it saves the rows that setLevel overwrites, and TearDown puts
        // back what was saved.
        levelRowsToChange(kBonusLevel);
        setLevel({{rules::kPlain, 400, 400}, {rules::kPlain, 640, 400}, {rules::kPlain, 880, 400}},
                 kBonusLevel);
        useDeck(kDeck, kBonusLevel);
        // Seeded right before the level starts, so that nothing else draws from the generator
        // first. One more or one fewer random draw during the start would need another seed.
        common::gameRandom().seed(108);
        GameLayer& game = dealtLevel(kBonusLevel);
        // Checks that the seed still does its job, so a changed random order shows up here. It
        // cannot be an ASSERT, which needs a function returning void.
        EXPECT_EQ(game.controller().jokerBonusCard(), kSpadeFive);
        tapCard(game, kSpadeFive);
        tapCard(game, kHeartEight);
        return game;
    }
};

TEST_F(JokerBonusTest, AJokerWonIsTheTablesAtOnceAndShowsOnItsButtonWhenItArrives) {
    GameLayer& game = winJoker();
    EXPECT_EQ(game.controller().jokerBonusCard(), -1);
    EXPECT_EQ(common::getDefaultInt(common::key::kJokerProp), 1);
    EXPECT_EQ(game.controller().boosterCount(goods::Good::kJokers), 1);
    // The buy mark is drawn from what has arrived at the button, while the profile and the
    // controller already count 1.
    EXPECT_TRUE(visible("*/btn_joker/textatlas")) << "still on its way";
    driver_.advance(2.0);
    EXPECT_FALSE(visible("*/btn_joker/textatlas"));
    EXPECT_EQ(shown("btn_joker/num"), "1");
}

TEST_F(JokerBonusTest, AJokerWonIsKeptWhenTheTableGoesWhileItFlies) {
    winJoker();
    driver_.advance(0.3);
    // An empty scene takes the table's place in mid-flight, so the joker never reaches its button.
    // The stored number must not depend on that arrival.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    driver_.advance(2.0);
    EXPECT_EQ(common::getDefaultInt(common::key::kJokerProp), 1);
}

// From level 8 a card turned face up may carry coins on the level's first attempt; seed 324 puts 8 on
// the 5 of spades once the king lying on it has gone. The 5 and the 8 of hearts then collect them.
class CoinBonusTest : public GameLayerBoostersTest {
  protected:
    static constexpr int kBonusLevel = 8;
    static constexpr int kBonusCoins = 8;

    // Plays up to the moment the coins are won and returns with their coin still in the air. The
    // king and the 5 share x 560 and lie 40 apart in y, so they overlap.
    GameLayer& winCoins() {
        levelRowsToChange(kBonusLevel);
        setLevel({{rules::kPlain, 560, 420}, {rules::kPlain, 880, 400}, {rules::kPlain, 560, 380}},
                 kBonusLevel);
        // setLevel writes card 0 into record 1 and gives each card layer 1. This moves the 5 of
        // spades to layer 2, beneath the king, and has to follow setLevel, which clears the rows.
        level::LevelTables::instance()
            .mutableRows(kBonusLevel)
            .layout[level::kRecordFields + level::kFieldLayer] = 2;
        useDeck(kDeck, kBonusLevel);
        common::setDefaultInt(common::key::kGold, 100);
        common::gameRandom().seed(324);
        GameLayer& game = dealtLevel(kBonusLevel);
        tapCard(game, kClubKing);
        // Time for the king to leave and for the 5 to turn up, which is when it gets its coins.
        driver_.advance(2.0);
        EXPECT_EQ(game.state().cards[kSpadeFive].extraGold(), kBonusCoins);
        tapCard(game, kSpadeFive);
        tapCard(game, kHeartEight);
        return game;
    }
};

TEST_F(CoinBonusTest, CoinsWonAreStoredAtOnceAndCountedOnTheTextWhenTheirCoinArrives) {
    winCoins();
    EXPECT_EQ(common::playerGoods().count(goods::Good::kCoins), 100 + kBonusCoins);
    // The goods hold 108 by now, while the text waits for the coin.
    EXPECT_EQ(shown("num_gold"), "100") << "the coin is still on its way";
    driver_.advance(3.0);
    EXPECT_EQ(shown("num_gold"), "108");
}

TEST_F(CoinBonusTest, CoinsWonAreKeptWhenTheTableGoesWhileTheirCoinFlies) {
    winCoins();
    driver_.advance(0.1);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    driver_.advance(2.0);
    EXPECT_EQ(common::playerGoods().count(goods::Good::kCoins), 100 + kBonusCoins);
}

// Coins another screen adds or takes show on the table's coin text.
TEST_F(GameLayerBoostersTest, TheCoinTextFollowsTheCoinOperations) {
    common::setDefaultInt(common::key::kGold, 100);
    dealtLevel();
    common::playerGoods().credit(goods::Good::kCoins, 120, goods::Shown::kCountingUp);
    EXPECT_EQ(shown("num_gold"), "100") << "it counts up";
    // Enough for the count to reach 100 + 120 = 220.
    driver_.advance(1.0);
    EXPECT_EQ(shown("num_gold"), "220");
    // A payment shows at once, 220 - 200 = 20, with no frame run before the check.
    ASSERT_TRUE(ShopLayer::payCoins(200));
    EXPECT_EQ(shown("num_gold"), "20") << "it jumps";
}

}  // namespace
