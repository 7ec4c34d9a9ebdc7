// The card table end to end, headless: a small level with a fixed deck, played by taps through the
// event dispatcher as a player would, checked on the table state and on what the display shows.
// The rules themselves are tested in tests/table/rules.

#include "table/game_layer.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "common/profile.h"
#include "engine/core/headless_loop.h"
#include "hud/game_ui_layer.h"
#include "tests/table/game_layer_fixture.h"

namespace {

using namespace table::testing;

TEST_F(GameLayerTest, TheDealEndsWithTheTableReadyAndTheUncoveredCardsFaceUp) {
    GameLayer& game = startLevel();
    EXPECT_FALSE(game.isReady());
    // The deck has five cards and the level places three, so two are left for the stock. The
    // numbers are on the display before the deal is over.
    EXPECT_EQ(shown("num_cards"), "2");
    EXPECT_EQ(shown("num_turn"), "1");
    EXPECT_EQ(shown("num_score"), "0000");

    driver_.advance(kDealSeconds);
    EXPECT_TRUE(game.isReady());
    EXPECT_FALSE(game.isDealing());
    for (int card : {kSpadeFive, kHeartEight, kClubKing}) {
        EXPECT_TRUE(game.state().cards[card].faceUp()) << "card " << card;
        const engine::Vec3 at = game.cardSprite(card)->getPosition3D();
        EXPECT_EQ(at, game.getPos(card)) << "card " << card;
        // No turn at all means face up; a card lying face down has 180 on y.
        EXPECT_EQ(game.cardSprite(card)->getRotation3D(), engine::Vec3(0, 0, 0)) << "card " << card;
    }
    // The card's place on the screen is the x and y from its level row, which is what lets tapCard
    // hit it.
    EXPECT_EQ(game.cardScreenPosition(kHeartEight), engine::Vec2(640, 400));
}

TEST_F(GameLayerTest, ATouchDuringTheDealOnlySpeedsItUp) {
    GameLayer& game = startLevel();
    // Past the one-second wait, so cards are flying.
    driver_.advance(1.2);
    driver_.tapAt(game.cardScreenPosition(kSpadeFive));
    EXPECT_EQ(engine::Director::getInstance()->getTimeScale(), 4.0f);
    EXPECT_EQ(game.firstSelected(), -1);
    // One second at scale 4 passes 4 seconds of the game. With the 1.2 before, that makes 5.2,
    // more than the 4 a deal is given.
    driver_.advance(1.0);  // four times faster: the rest of the deal is over
    EXPECT_TRUE(game.isReady());
    // The deal has to put the scale back, or the play after it would run four times too fast.
    EXPECT_EQ(engine::Director::getInstance()->getTimeScale(), 1.0f);
}

TEST_F(GameLayerTest, ATapSelectsAndLiftsTheCardAndATapBesideDropsIt) {
    GameLayer& game = dealtLevel();
    tapCard(game, kSpadeFive);
    EXPECT_EQ(game.firstSelected(), kSpadeFive);
    driver_.advance(0.3);
    const engine::Vec3 lifted = game.cardSprite(kSpadeFive)->getPosition3D();
    // The card lies at (400, 400); selected, it rises by 8 in y and comes forward to z 900.
    EXPECT_EQ(lifted, engine::Vec3(400, 408, 900));
    // The display layer is found from a node it owns, two parents up. The cast gives null if that
    // nesting changes, and the assertion below stops the test then.
    auto* display = dynamic_cast<GameUILayer*>(driver_.find("*/game_all")->getParent()->getParent());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->selectionFrameCount(), 1u);

    // The cards lie in a row at y 400, so this point is clear of them.
    driver_.tapAt({640, 600});  // nothing there
    EXPECT_EQ(game.firstSelected(), -1);
    driver_.advance(0.3);
    EXPECT_EQ(game.cardSprite(kSpadeFive)->getPosition3D(), game.getPos(kSpadeFive));
    EXPECT_EQ(display->selectionFrameCount(), 0u);
}

TEST_F(GameLayerTest, APairLeavesTheTableAndTheScoreShowsWhenItsNumberArrives) {
    GameLayer& game = dealtLevel();
    tapCard(game, kSpadeFive);
    tapCard(game, kHeartEight);
    EXPECT_EQ(game.state().cards[kSpadeFive].location(), rules::kMatched);
    EXPECT_EQ(game.state().cards[kHeartEight].location(), rules::kMatched);
    // The state scores at once and the text only later, so the two are checked apart: the state
    // right after the tap, the text when the flight is over.
    EXPECT_EQ(game.state().score, 5);
    EXPECT_EQ(game.historySize(), 1u);
    EXPECT_EQ(game.firstSelected(), -1);

    driver_.advance(1.0);  // the number is still flying
    EXPECT_EQ(shown("num_score"), "0000");
    driver_.advance(3.0);
    EXPECT_EQ(shown("num_score"), "0005");
    // A matched card ends up left of the screen. Its sprite is kept there, so it can still be
    // asked for its position.
    EXPECT_EQ(game.cardSprite(kHeartEight)->getPosition3D(), engine::Vec3(-300, 640, 900));
}

TEST_F(GameLayerTest, TheLastTableCardEndsTheLevelAndTheTableTakesNoMoreTaps) {
    GameLayer& game = dealtLevel();
    tapCard(game, kSpadeFive);
    tapCard(game, kHeartEight);
    // This empties the table: the pair took two of the three cards and the king needs no partner.
    tapCard(game, kClubKing);  // a king leaves at once
    EXPECT_EQ(game.state().tableCount, 0);
    EXPECT_FALSE(game.isReady());
    EXPECT_FALSE(game.controller().settingsBarAllowed());

    driver_.tapAt(game.stockScreenPosition());
    // The tap on the stock must draw nothing, so both cards are still there.
    EXPECT_EQ(game.state().stockCount, 2);
}

TEST_F(GameLayerTest, ADrawTurnsTheStockTopOntoTheWaste) {
    GameLayer& game = dealtLevel();
    // Selects a card first, to show that a draw drops the selection.
    tapCard(game, kSpadeFive);
    driver_.tapAt(game.stockScreenPosition());
    EXPECT_EQ(game.firstSelected(), -1);
    EXPECT_EQ(game.state().cards[kStockTop].location(), rules::kOnWaste);
    EXPECT_EQ(game.state().stockCount, 1);
    EXPECT_EQ(shown("num_cards"), "1");
    EXPECT_EQ(game.historySize(), 1u);

    driver_.advance(0.5);
    engine::Sprite3D* drawn = game.cardSprite(kStockTop);
    EXPECT_EQ(drawn->getPosition3D(), game.getPos(kStockTop));
    EXPECT_EQ(drawn->getRotation3D(), engine::Vec3(0, 0, 0));
}

// The 8 of clubs drawn from the stock goes with the 5 of spades. This covers a selection that
// starts on the waste and ends on the table.
TEST_F(GameLayerTest, TheWasteTopPairsWithATableCard) {
    GameLayer& game = dealtLevel();
    driver_.tapAt(game.stockScreenPosition());
    driver_.advance(0.5);
    tapCard(game, kStockTop);
    EXPECT_EQ(game.firstSelected(), kStockTop);
    tapCard(game, kSpadeFive);  // two black cards of different suits: a chain of one
    EXPECT_EQ(game.state().cards[kStockTop].location(), rules::kMatched);
    EXPECT_EQ(game.state().wasteCount, 0);
    // The pair of two black cards scores 10, where the black and red pair of this level scores 5.
    EXPECT_EQ(game.state().score, 10);
    // A black chain counts below zero: -1 in the state appears as 1 on the black counter.
    EXPECT_EQ(game.state().comboChain, -1);
    driver_.advance(4.0);
    EXPECT_EQ(shown("num_score"), "0010");
    EXPECT_EQ(shown("num_black"), "1");
    EXPECT_TRUE(driver_.find("*/num_black")->isVisible());
}

TEST_F(GameLayerTest, ATurnoverBringsThePilesBackAndCountsDown) {
    GameLayer& game = dealtLevel();
    // Two taps without a frame in between are two draws, since a draw leaves the table ready while
    // its card is still flying.
    driver_.tapAt(game.stockScreenPosition());
    driver_.tapAt(game.stockScreenPosition());
    driver_.advance(0.5);
    EXPECT_EQ(game.state().stockCount, 0);

    // With the stock empty, the same tap turns the waste over. The level allows one turnover, so
    // the count goes from 1 to 0.
    driver_.tapAt(game.stockScreenPosition());
    EXPECT_EQ(game.state().stockCount, 2);
    EXPECT_EQ(game.state().turnoversLeft, 0);
    EXPECT_EQ(shown("num_turn"), "0");
    EXPECT_EQ(shown("num_cards"), "2");
    driver_.advance(0.5);
    EXPECT_EQ(game.cardSprite(kStockTop)->getPosition3D(), game.getPos(kStockTop));
    // Back on the stock, the card lies face down again.
    EXPECT_EQ(game.cardSprite(kStockTop)->getRotation3D(), engine::Vec3(0, 180, 0));
}

TEST_F(GameLayerTest, WithoutTurnoversANewProfileIsOfferedNone) {
    GameLayer& game = dealtLevel();
    for (int tap = 0; tap < 5; ++tap) {  // two draws, the turnover, two draws
        driver_.tapAt(game.stockScreenPosition());
        driver_.advance(0.5);
    }
    EXPECT_EQ(game.state().turnoversLeft, 0);
    EXPECT_EQ(game.state().stockCount, 0);
    // The sixth tap finds neither a stock card nor a turnover left.
    driver_.tapAt(game.stockScreenPosition());
    EXPECT_FALSE(game.isAddReserveDialogOpen());

    // Changed in the running level: the version is looked at on the tap, so the same game now
    // opens the dialog without a restart.
    common::setDefaultInt(common::key::kVersion, 6);  // a profile older than the first-run defaults
    driver_.tapAt(game.stockScreenPosition());
    EXPECT_TRUE(game.isAddReserveDialogOpen());
}

// What the special-card rules changed shows on the cards once the animations are over.
TEST_F(GameLayerTest, AnOpenedLockAndATransformedSuitCardShowTheirNewFaces) {
    useLockAndSuitCardLevel();
    GameLayer& game = dealtLevel();
    // A card's face is a matter of which of its meshes is visible, so a changed face is checked on
    // both the new mesh and the old one.
    auto showsMesh = [&](int card, const char* mesh) {
        return game.cardSprite(card)->getMeshByName(mesh)->isVisible();
    };
    EXPECT_TRUE(showsMesh(kLock, "a56"));
    EXPECT_TRUE(showsMesh(kKey, "a57"));

    // The key is the 5 of spades in this deck and makes 13 with the 8 of hearts. Matching it opens
    // the lock.
    tapCard(game, kKey);
    tapCard(game, kLockHeartEight);
    driver_.advance(2.0);
    EXPECT_EQ(game.state().cards[kLock].kind(), rules::kPlain);
    EXPECT_TRUE(showsMesh(kLock, "a2"));
    EXPECT_FALSE(showsMesh(kLock, "a56"));
    EXPECT_EQ(game.cardSprite(kLock)->getRotation3D(), engine::Vec3(0, 0, 0));  // uncovered: face up

    // The 7 goes into the spade card, which then shows the 7 itself, while the sprite of the card
    // taken in is only hidden.
    tapCard(game, kSpadeSeven);
    tapCard(game, kSuitCard);
    driver_.advance(2.0);
    EXPECT_EQ(game.state().cards[kSpadeSeven].location(), rules::kAbsorbed);
    EXPECT_FALSE(game.cardSprite(kSpadeSeven)->isVisible());
    EXPECT_TRUE(showsMesh(kSuitCard, "a7"));
    EXPECT_FALSE(showsMesh(kSuitCard, "a59"));
    EXPECT_EQ(game.state().score, 5);  // the transform scores nothing
}

TEST_F(GameLayerTest, AJokerTakesABandagedCardWhoseCopyGoesOnTheStock) {
    setLevel({{rules::kPlain, 400, 400}, {rules::kBandaged, 640, 400}, {rules::kPlain, 880, 400}});
    useDeck("{1, 53, 21, 5, 34, 12,}");
    // This deck starts with the joker, so the 5 of spades is card 2 here and hides the fixture's
    // constant of the same name. The copy is appended behind the five dealt cards and gets 5.
    constexpr int kJoker = 0, kBandagedEight = 1, kSpadeFive = 2, kCopy = 5;
    GameLayer& game = dealtLevel();
    tapCard(game, kJoker);
    tapCard(game, kBandagedEight);
    ASSERT_EQ(game.state().cardCount(), 6);
    // The two cards of the stock and the copy.
    EXPECT_EQ(game.state().stockCount, 3);
    EXPECT_EQ(game.state().comboChain, 1);
    driver_.advance(1.5);
    EXPECT_EQ(game.cardSprite(kJoker)->getPosition3D(), engine::Vec3(-300, 640, 900));
    ASSERT_NE(game.cardSprite(kCopy), nullptr);
    EXPECT_EQ(game.cardSprite(kCopy)->getPosition3D(), game.getPos(kCopy));
    EXPECT_EQ(game.cardSprite(kCopy)->getRotation3D(), engine::Vec3(0, 180, 0));
    // The bandaged card does not leave with the joker. It stays in its place and loses only its
    // bandage, which is a mesh of its own.
    EXPECT_EQ(game.cardSprite(kBandagedEight)->getPosition3D(), game.getPos(kBandagedEight));
    EXPECT_FALSE(game.cardSprite(kBandagedEight)->getMeshByName("a63")->isVisible());

    tapCard(game, kBandagedEight);  // now a plain 8 of hearts
    tapCard(game, kSpadeFive);
    EXPECT_EQ(game.state().tableCount, 0);
}

TEST_F(GameLayerTest, AfterTheIdleDelayTheHintMarksTheOpenKingUntilTheNextMove) {
    GameLayer& game = startLevel();
    // Stops at the first ready frame and does not wait out the full deal time, because the idle
    // delay is measured from there. Spare seconds of the deal would use up part of it.
    ASSERT_TRUE(engine::HeadlessLoop::runUntil([&] { return game.isReady(); }, kDealSeconds));
    auto& display = *dynamic_cast<GameUILayer*>(driver_.find("*/game_all")->getParent()->getParent());
    EXPECT_EQ(game.state().tipFirst, kClubKing);  // an open king is always the hint
    // The delay is pinned between two checks: no frame after 4.5 seconds, one after 5.5.
    driver_.advance(4.5);
    EXPECT_EQ(display.hintFrameCount(), 0u);
    driver_.advance(1.0);
    EXPECT_EQ(display.hintFrameCount(), 1u);

    // A draw is a move, so the hint has to go even though the king is still open.
    driver_.tapAt(game.stockScreenPosition());
    driver_.advance(0.1);
    EXPECT_EQ(display.hintFrameCount(), 0u);
}

TEST_F(GameLayerTest, TheScoreBarLightsTheStarsTheScoreReaches) {
    GameLayer& game = dealtLevel();
    // The first star needs exactly 10 and the second 20, so this score also shows that reaching a
    // threshold is enough.
    tapCard(game, kClubKing);  // 10 for a black chain of one; the table is not cleared yet
    driver_.advance(5.0);
    EXPECT_EQ(shown("num_score"), "0010");
    EXPECT_TRUE(driver_.find("*/end_star_top_u1")->isVisible());
    EXPECT_FALSE(driver_.find("*/end_star_top_u2")->isVisible());
}

TEST_F(GameLayerTest, ASecondSlotBoughtForCoinsFillsBothPilesOnTheNextDraw) {
    GameLayer& game = dealtLevel();
    driver_.tap(driver_.find("*/btn_add_extra"));
    EXPECT_TRUE(game.isAddReserveDialogOpen());
    driver_.advance(1.2);  // the dialog has opened
    driver_.tap(driver_.find("*/btn_buy"));
    EXPECT_TRUE(game.isAddReserveDialogOpen());  // no coins: nothing bought
    EXPECT_EQ(game.reserveSlots(), 1);
    EXPECT_EQ(game.shownDialogName(), "store_coins");  // the coin page opens over the dialog
    driver_.advance(2.5);                              // until its close button has come
    // The whole path is given, so that the tap reaches the close button of the coin page and not
    // one of another window.
    driver_.tap(driver_.find("*/layer_store_coins/action_node/btn_close"));
    driver_.advance(1);

    // Written after the refused purchase, so the dialog has to read the gold again on the next
    // press. The slot costs 50, which leaves 20.
    common::setDefaultInt(common::key::kGold, 70);
    driver_.tap(driver_.find("*/btn_buy"));
    EXPECT_FALSE(game.isAddReserveDialogOpen());
    EXPECT_EQ(game.reserveSlots(), 2);
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 20);
    EXPECT_EQ(shown("num_gold"), "20");
    EXPECT_FALSE(driver_.find("*/btn_add_extra")->isVisible());

    driver_.advance(0.5);
    driver_.tapAt(game.stockScreenPosition());
    // With two slots a draw takes both stock cards, one for each pile.
    EXPECT_EQ(game.state().wasteCount, 1);
    EXPECT_EQ(game.state().reserveCount, 1);
}

// --- undo ---

// Every step taken back leaves exactly the table saved before it, sprites back at rest.
TEST_F(GameLayerTest, EachUndoRestoresTheTableSavedBeforeTheStep) {
    // Plenty for four paid undos, as this profile has no free ones.
    common::setDefaultInt(common::key::kGold, 1000);
    GameLayer& game = dealtLevel();
    // Holds the dealt table first and then the table after each step, so its last entry is the
    // current state. Add an entry for each new step, or the loop below compares with the wrong
    // one.
    std::vector<rules::StageState> before{game.state()};
    driver_.tapAt(game.stockScreenPosition());  // a draw
    driver_.advance(0.5);
    before.push_back(game.state());
    tapCard(game, kStockTop);
    tapCard(game, kSpadeFive);  // the waste top pairs with a table card
    driver_.advance(1.0);
    before.push_back(game.state());
    driver_.tapAt(game.stockScreenPosition());  // the last stock card
    driver_.advance(0.5);
    before.push_back(game.state());
    driver_.tapAt(game.stockScreenPosition());  // a turnover
    driver_.advance(0.5);
    before.push_back(game.state());
    // A selection is not a step, so the history stays at four.
    tapCard(game, kHeartEight);  // a selection an undo puts down
    ASSERT_EQ(game.historySize(), 4u);

    while (game.historySize() > 0) {
        game.undoPressed();
        EXPECT_EQ(game.firstSelected(), -1);
        // The last entry is the state just undone. Once it is dropped, the back is the table
        // before that step; after the fourth undo only the dealt table is left.
        before.pop_back();
        EXPECT_EQ(game.state(), before.back()) << "after undo to " << game.historySize() << " steps";
        // The state is restored at once but the sprites fly back, so they are compared only after
        // a second.
        driver_.advance(1.0);
        for (int card = 0; card < game.state().cardCount(); ++card) {
            EXPECT_EQ(game.cardSprite(card)->getPosition3D(), game.getPos(card)) << "card " << card;
            EXPECT_EQ(game.cardSprite(card)->getRotation3D(), game.getRotate3D(card)) << "card " << card;
        }
    }
    EXPECT_EQ(shown("num_cards"), "2");
    EXPECT_EQ(shown("num_turn"), "1");
    EXPECT_EQ(shown("num_score"), "0000");
    // Four undos paid with coins, each dearer than the last: 20, 30, 40 and 50.
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 1000 - 20 - 30 - 40 - 50);
}

TEST_F(GameLayerTest, AnUndoOfAPairBringsTheScoreAndTheHintBack) {
    // Exactly the price of the first undo.
    common::setDefaultInt(common::key::kGold, 20);
    GameLayer& game = dealtLevel();
    const rules::StageState dealt = game.state();
    tapCard(game, kSpadeFive);
    tapCard(game, kHeartEight);
    driver_.advance(4.0);
    EXPECT_EQ(shown("num_score"), "0005");
    game.undoPressed();
    EXPECT_EQ(game.state(), dealt);
    EXPECT_EQ(game.state().tipFirst, dealt.tipFirst);
    // The score text also takes its time on the way back, so it gets as long as it had for the
    // match.
    driver_.advance(4.0);
    EXPECT_EQ(shown("num_score"), "0000");
    // The card has to return at its table size, not only to its place.
    EXPECT_EQ(game.cardSprite(kHeartEight)->getScale(), game.controller().cardScale());
}

// The boosters are counted when the level starts.
TEST_F(GameLayerTest, AnUndoBoosterPaysBeforeCoinsAndAnEmptyHistoryCostsNothing) {
    common::setDefaultInt(common::key::kUndoProp, 1);
    common::setDefaultInt(common::key::kGold, 15);
    GameLayer& game = dealtLevel();
    game.undoPressed();  // nothing to take back
    EXPECT_EQ(common::getDefaultInt(common::key::kUndoProp), 1);
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 15);

    // Two draws empty the stock, so each undo that works shows as one more stock card: 0, 1, then
    // 2.
    for (int draw = 0; draw < 2; ++draw) driver_.tapAt(game.stockScreenPosition());
    game.undoPressed();
    EXPECT_EQ(game.controller().boosterCount(goods::Good::kUndos), 0);
    EXPECT_EQ(common::getDefaultInt(common::key::kUndoProp), 0);
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 15);
    EXPECT_EQ(game.state().stockCount, 1);

    // The price is still 20, because the free undo did not raise it, and 15 coins do not cover it.
    game.undoPressed();  // too few coins: nothing is taken back
    EXPECT_EQ(game.state().stockCount, 1);
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 15);
    common::setDefaultInt(common::key::kGold, 25);
    game.undoPressed();
    EXPECT_EQ(game.state().stockCount, 2);
    // 25 - 20 = 5: the refused press did not raise the price either.
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 5);
    EXPECT_EQ(shown("num_gold"), "5");
}

// Each undo paid with coins raises the price shown on the button. A free undo does not, nor a press
// that took nothing back (nothing left to take back, too few coins); old profiles keep the first price.
struct UndoPriceCase {
    // Becomes the test's name through the generator below, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int version;
    int freeUndos;
    int gold;
    std::vector<std::string> pricesShown;  // before the first press, then after each press
    size_t stepsLeft;
    int goldLeft;
};

void PrintTo(const UndoPriceCase& c, std::ostream* out) {
    *out << c.name;
}

class UndoPriceTest : public GameLayerTest, public ::testing::WithParamInterface<UndoPriceCase> {};

TEST_P(UndoPriceTest, TheUndoButtonShowsThePriceOfTheNextPress) {
    const UndoPriceCase& c = GetParam();
    common::setDefaultInt(common::key::kVersion, c.version);
    common::setDefaultInt(common::key::kUndoProp, c.freeUndos);
    common::setDefaultInt(common::key::kGold, c.gold);
    GameLayer& game = dealtLevel();
    // One stock card, two taps and the pile is empty, the third tap turns it over and the fourth
    // draws again. That makes four steps to take back.
    for (int step = 0; step < 4; ++step) {  // two draws, a turnover, a draw
        driver_.tapAt(game.stockScreenPosition());
        driver_.advance(0.5);
    }
    ASSERT_EQ(game.historySize(), 4u);
    // The first entry is the price before any press, so the loop starts at 1 and presses once less
    // than there are entries.
    std::vector<std::string> prices{shown("num_coins")};
    for (size_t press = 1; press < c.pricesShown.size(); ++press) {
        driver_.tap(driver_.find("*/btn_undo"));
        prices.push_back(shown("num_coins"));
    }
    EXPECT_EQ(prices, c.pricesShown);
    EXPECT_EQ(game.historySize(), c.stepsLeft);
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), c.goldLeft);
}

// In the first case the four steps cost 20 + 30 + 40 + 50 = 140, leaving 860; the price stops at
// 50 and the fifth press finds nothing to undo. In the second, one free and one paid undo leave
// two steps and 980. The old profile pays 20 three times, leaving 940.
INSTANTIATE_TEST_SUITE_P(
    Presses, UndoPriceTest,
    ::testing::Values(
        UndoPriceCase{"PaidUndosRaiseIt", 7, 0, 1000, {"20", "30", "40", "50", "50", "50"}, 0, 860},
        UndoPriceCase{"AFreeUndoLeavesIt", 7, 1, 1000, {"20", "20", "30"}, 2, 980},
        UndoPriceCase{"TooFewCoinsLeaveIt", 7, 0, 10, {"20", "20", "20", "20"}, 4, 10},
        UndoPriceCase{"OldProfilesKeepIt", 6, 0, 1000, {"20", "20", "20", "20"}, 1, 940}),
    [](const auto& info) { return std::string(info.param.name); });

// A perfect pair sends "+10" to an open card. An undo before it lands takes it back with the match,
// so that matching and undoing again and again earns nothing.
TEST_F(GameLayerTest, AnUndoTakesBackThePerfectLabelStillInFlight) {
    useDeck("{1, 5, 8, 39, 34, 12,}");  // the 5 and 8 of spades, a perfect pair; the king takes the label
    // The three undos cost 20, 30 and 40, so the gold never runs out in the loop.
    common::setDefaultInt(common::key::kGold, 1000);
    GameLayer& game = dealtLevel();
    for (int round = 0; round < 3; ++round) {
        tapCard(game, kSpadeFive);
        tapCard(game, kHeartEight);
        ASSERT_EQ(game.state().cards[kHeartEight].location(), rules::kMatched);
        // The undo comes 1.75 seconds before the label would land. The 3 seconds after it go well
        // past that moment, so a label still flying would show up in the king's score.
        driver_.advance(1.0);  // the label lands 2.75 s after the match
        driver_.tap(driver_.find("*/btn_undo"));
        ASSERT_EQ(game.historySize(), 0u);
        driver_.advance(3.0);
        EXPECT_EQ(game.state().cards[kClubKing].extraScore(), 0) << "round " << round;
    }
    // The same match without an undo, to prove that the label does land. Without this the zeros in
    // the loop would also pass if no label were ever sent.
    tapCard(game, kSpadeFive);
    tapCard(game, kHeartEight);
    driver_.advance(3.0);
    EXPECT_EQ(game.state().cards[kClubKing].extraScore(), rules::kPerfectLabelPoints) << "left to land";
}

// A same-suit pair plays its own suit's effect, and only that one.
struct PerfectSuitCase {
    const char* name;
    const char* deck;  // the pair at cards 0 and 1, a king at 2, then the stock
    const char* effect;
};

void PrintTo(const PerfectSuitCase& c, std::ostream* out) {
    *out << c.name;
}

class PerfectEffectTest : public GameLayerTest, public ::testing::WithParamInterface<PerfectSuitCase> {};

TEST_P(PerfectEffectTest, ThePairsSuitShowsItsEffect) {
    useDeck(GetParam().deck);
    GameLayer& game = dealtLevel();
    // The constants stand for the places 0 and 1 here; which cards lie there depends on the case's
    // deck.
    tapCard(game, kSpadeFive);
    tapCard(game, kHeartEight);
    ASSERT_EQ(game.state().cards[kHeartEight].location(), rules::kMatched);
    // All four effect nodes are in the scene from the start and only their visibility differs.
    // Each is looked at, so a second effect showing beside the right one fails. The names are
    // spelled as the nodes are.
    for (const char* effect : {"node_pefect_spade", "node_pefect_heart", "node_pefect_club", "node_pefect_diamand"}) {
        engine::Node* node = driver_.find(std::string("*/") + effect);
        ASSERT_NE(node, nullptr) << effect;
        EXPECT_EQ(node->isVisible(), std::string(effect) == GetParam().effect) << effect;
    }
}

// The codes run through the suits in blocks of 13, so the fives are 5, 18, 31 and 44 and the
// eights are 8, 21, 34 and 47. The clubs deck has another stock card, since the 8 of clubs is
// already in its pair.
INSTANTIATE_TEST_SUITE_P(
    Suits, PerfectEffectTest,
    ::testing::Values(PerfectSuitCase{"Spades", "{1, 5, 8, 39, 34, 12,}", "node_pefect_spade"},
                      PerfectSuitCase{"Hearts", "{1, 18, 21, 39, 34, 12,}", "node_pefect_heart"},
                      PerfectSuitCase{"Clubs", "{1, 31, 34, 13, 47, 12,}", "node_pefect_club"},
                      PerfectSuitCase{"Diamonds", "{1, 44, 47, 39, 34, 12,}", "node_pefect_diamand"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without star thresholds the bar stays empty, but the score text follows the score all the same.
class NoThirdStarTest : public GameLayerTest, public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(NoThirdStarTest, TheScoreTextShowsTheScore) {
    // A reference, so the writes reach the level's own rows. SetUp has saved and filled them
    // already; the change has to come before the level starts.
    level::StageRow& stage = level::LevelTables::instance().mutableRows(kLevel).stage;
    stage[level::kStageStar1] = GetParam()[0];
    stage[level::kStageStar2] = GetParam()[1];
    stage[level::kStageStar3] = GetParam()[2];
    GameLayer& game = dealtLevel();
    tapCard(game, kSpadeFive);
    tapCard(game, kHeartEight);
    driver_.advance(4.0);
    EXPECT_EQ(shown("num_score"), "0005");
}

// One case without any threshold and one that lacks only the third.
INSTANTIATE_TEST_SUITE_P(Thresholds, NoThirdStarTest,
                         ::testing::Values(std::array<int, 3>{0, 0, 0}, std::array<int, 3>{10, 20, 0}),
                         [](const auto& info) {
                             // Test names allow no commas or braces, so the thresholds are joined
                             // with underscores, as in Stars10_20_0.
                             return "Stars" + std::to_string(info.param[0]) + "_" +
                                    std::to_string(info.param[1]) + "_" + std::to_string(info.param[2]);
                         });

TEST_F(GameLayerTest, TheUndoButtonShowsTheFreeUndosUntilTheyAreUsedUp) {
    // The button shows either the number of free undos or the coin price with its icon. One free
    // undo lets a single press switch it from one to the other.
    common::setDefaultInt(common::key::kUndoProp, 1);
    GameLayer& game = dealtLevel();
    EXPECT_TRUE(driver_.find("*/num_undo")->isVisible());
    EXPECT_EQ(shown("num_undo"), "x1");
    EXPECT_FALSE(driver_.find("*/num_coins")->isVisible());
    EXPECT_FALSE(driver_.find("*/sprite_coins")->isVisible());

    driver_.tapAt(game.stockScreenPosition());
    driver_.tap(driver_.find("*/btn_undo"));
    // The draw had left one card on the stock; the undo brings the second back.
    EXPECT_EQ(game.state().stockCount, 2);
    EXPECT_EQ(shown("num_cards"), "2");
    EXPECT_FALSE(driver_.find("*/num_undo")->isVisible());
    EXPECT_TRUE(driver_.find("*/num_coins")->isVisible());
    EXPECT_TRUE(driver_.find("*/sprite_coins")->isVisible());
}

// A joker match on a bandaged card made a stock copy of it; the undo takes the copy away again.
TEST_F(GameLayerTest, AnUndoOfAJokerMatchTakesTheStockCopyAwayAndBandagesTheCardAgain) {
    setLevel({{rules::kPlain, 400, 400}, {rules::kBandaged, 640, 400}, {rules::kPlain, 880, 400}});
    useDeck("{1, 53, 21, 5, 34, 12,}");
    constexpr int kJoker = 0, kBandagedEight = 1;
    common::setDefaultInt(common::key::kUndoProp, 1);
    GameLayer& game = dealtLevel();
    const rules::StageState dealt = game.state();
    tapCard(game, kJoker);
    tapCard(game, kBandagedEight);
    // Half a second in, so the undo comes while the cards of the match may still be moving.
    driver_.advance(0.5);
    game.undoPressed();
    EXPECT_EQ(game.state(), dealt);
    // Card 5 was the copy. With it gone the deck is back to its five cards and the index has no
    // sprite.
    EXPECT_EQ(game.cardSprite(5), nullptr);
    driver_.advance(1.0);
    // The bandage is visible again, which the state comparison alone would not show.
    EXPECT_TRUE(game.cardSprite(kBandagedEight)->getMeshByName("a63")->isVisible());
    EXPECT_EQ(game.cardSprite(kJoker)->getPosition3D(), game.getPos(kJoker));
}

TEST_F(GameLayerTest, AnUndoOfATransformShowsTheSuitCardAndTheTakenCardAgain) {
    useLockAndSuitCardLevel();
    // Two free undos, one for the transform and one for the match that opened the lock.
    common::setDefaultInt(common::key::kUndoProp, 2);
    GameLayer& game = dealtLevel();
    tapCard(game, kKey);
    tapCard(game, kLockHeartEight);
    driver_.advance(2.0);
    // Taken between the two moves, so the first undo can be compared with the whole table and not
    // just with the cards it touched.
    const rules::StageState unlocked = game.state();
    tapCard(game, kSpadeSeven);
    tapCard(game, kSuitCard);
    driver_.advance(2.0);

    game.undoPressed();
    EXPECT_EQ(game.state(), unlocked);
    driver_.advance(1.0);
    // The card taken in was hidden, not moved off the screen, so the undo has to make it visible
    // as well as put it in its place.
    EXPECT_TRUE(game.cardSprite(kSpadeSeven)->isVisible());
    EXPECT_EQ(game.cardSprite(kSpadeSeven)->getPosition3D(), game.getPos(kSpadeSeven));
    EXPECT_TRUE(game.cardSprite(kSuitCard)->getMeshByName("a59")->isVisible());

    game.undoPressed();  // the lock closes again and the card it uncovered lies face down
    driver_.advance(1.0);
    EXPECT_TRUE(game.cardSprite(kLock)->getMeshByName("a56")->isVisible());
    EXPECT_FALSE(game.state().cards[kLock].faceUp());
    // Compared with the turn the game computes, so the sprite has to agree with the state that the
    // card lies face down.
    EXPECT_EQ(game.cardSprite(kLock)->getRotation3D(), game.getRotate3D(kLock));
    EXPECT_EQ(game.cardSprite(kKey)->getPosition3D(), game.getPos(kKey));
}

}  // namespace
