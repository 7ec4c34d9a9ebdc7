// The table's decisions without a scene: what the moves count, the card bonuses, the offers and the
// end of the level.

#include "table/control/table_controller.h"

#include <gtest/gtest.h>

#include "table/rules/achievement_counts.h"
#include "tests/table/control/controller_fixture.h"

namespace {

// Exercises the controller's rules by starting levels through the fixture, making moves and
// reading both the table and the in-memory records. Profile values such as the version or the
// fireworks flag are set in the records first, and the controller is expected to act on them.
// Records last across starts within a test, which is how attempts add up; tests that need a new
// profile assign {} to them. Chance is controlled by seeding the shared random source.
constexpr int kFirstBonusLevel = 8;

TEST_F(ControllerTest, EachDealCountsOneAttempt) {
    EXPECT_EQ(start(3).attempt(), 1);
    EXPECT_EQ(start(3).attempt(), 2);
    EXPECT_EQ(start(4).attempt(), 1);
    EXPECT_EQ(records.attempts[3], 2);
}

TEST_F(ControllerTest, TheStartSetsTheReserveSlotsAndTurnovers) {
    // The plain starts give the baseline: the extra turnover is checked against this level's own
    // number, not a fixed one.
    const int plainTurnovers = start(5).state().turnoversLeft;
    const int plainSlots = start(5).table().layout().reserveSlots;
    TableController& extra = start({.level = 5, .extraTurnover = true, .extraReserve = true});
    EXPECT_EQ(extra.state().turnoversLeft, plainTurnovers + 1);
    EXPECT_EQ(extra.table().layout().reserveSlots, 2);
    EXPECT_EQ(plainSlots, 1);
}

TEST_F(ControllerTest, ColourMatchesAreCountedInTheProfile) {
    TableController& table = start(1);
    int colourMatches = 0;
    for (int move = 0; move < 60 && table.state().tableCount > 0; ++move) {
        const rules::StageState& state = table.state();
        if (!state.pairAvailable) {
            // Without a pair the only way on is to draw; when that fails too, the game is stuck
            // and the loop ends.
            if (!table.draw().done) break;
            continue;
        }
        // Read before the first select, which may change the state the tip comes from.
        const int second = state.tipSecond;
        rules::SelectResult result = table.select(state.tipFirst);
        // The first select may already complete the removal, so the second card is selected only
        // when it has not.
        if (result.action != rules::SelectResult::Action::Removed) result = table.select(second);
        ASSERT_EQ(result.action, rules::SelectResult::Action::Removed);
        if (rules::isColourMatch(result.removal.title)) ++colourMatches;
        table.elapse(10.0f);  // too slow for the quick run
    }
    // Without a single colour match the comparison below would hold as 0 against 0 and show
    // nothing.
    ASSERT_GT(colourMatches, 0);
    EXPECT_EQ(records.colourMatches, colourMatches);
    EXPECT_FALSE(records.reached(rules::kBurstAchievement));
}

TEST_F(ControllerTest, FiveMatchesWithinFiveSecondsReachTheQuickRun) {
    struct Case {
        float secondsBetween;
        bool reached;
    };
    // Five matches have four gaps between them: at 1 second they span 4 seconds and count, at 1.5
    // seconds they span 6 and do not.
    for (const Case c : {Case{1.0f, true}, Case{1.5f, false}}) {
        records = {};
        TableController& table = start(1);
        int matches = 0;
        for (int move = 0; move < 60 && matches < rules::kBurstMatches; ++move) {
            // Asked before the move, because a hinted move without a pair is no match, and
            // afterwards the state is already the next one.
            const bool pair = table.state().pairAvailable;
            ASSERT_TRUE(playHintedMove(table));
            if (!pair) continue;
            ++matches;
            table.elapse(c.secondsBetween);
        }
        ASSERT_EQ(matches, rules::kBurstMatches);
        EXPECT_EQ(records.reached(rules::kBurstAchievement), c.reached) << c.secondsBetween << " s apart";
    }
}

TEST_F(ControllerTest, OnlyADrawTouchesTheDeckAndAnUndoLeavesItTouched) {
    TableController& table = start(1);
    while (table.state().pairAvailable) ASSERT_TRUE(playHintedMove(table));
    EXPECT_FALSE(table.deckTouched());
    ASSERT_TRUE(table.draw().done);
    EXPECT_TRUE(table.deckTouched());
    // The booster pays for the undo, so it cannot be refused for want of coins.
    give(goods::Good::kUndos, 1);
    ASSERT_TRUE(table.undo().taken());
    EXPECT_TRUE(table.deckTouched());
}

// A seed whose next draw wins the one-in-300 coin bonus.
long winningCoinSeed() {
    // Has no upper bound and stops at the first winning seed, found with the same level and a
    // first attempt, so the result is the same on each call.
    for (long seed = 0;; ++seed) {
        common::Random probe(seed);
        if (rules::rollCoinBonus(kFirstBonusLevel, 1, probe)) return seed;
    }
}

TEST_F(ControllerTest, ACoinBonusLandsOnTheCardOnlyOnAFirstAttempt) {
    const long seed = winningCoinSeed();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        TableController& table = start(kFirstBonusLevel);
        ASSERT_EQ(table.attempt(), attempt);
        const int card = 0;
        ASSERT_EQ(table.state().cards[card].extraGold(), 0);
        // Seeded after the deal, which may use random numbers itself, so the roll sees the
        // sequence the probe won with. The second attempt gets the same winning seed, and only the
        // attempt number can refuse it.
        random.seed(seed);
        EXPECT_EQ(table.rollCoinBonus(card), attempt == 1);
        EXPECT_EQ(table.state().cards[card].extraGold() > 0, attempt == 1);
    }
}

TEST_F(ControllerTest, TheJokerBonusIsGivenOnce) {
    TableController* table = nullptr;
    for (long seed = 0; seed < 5000; ++seed) {
        records = {};
        random.seed(seed);
        table = &start(kFirstBonusLevel);
        if (table->jokerBonusCard() >= 0) break;
    }
    const int card = table->jokerBonusCard();
    ASSERT_GE(card, 0);
    // -1 is what jokerBonusCard() gives when there is no bonus, and it must not pass as a card.
    // Neither wrong card uses the bonus up, as the right one still takes it below.
    EXPECT_FALSE(table->takeJokerBonus(-1));
    EXPECT_FALSE(table->takeJokerBonus(card + 1));
    EXPECT_TRUE(table->takeJokerBonus(card));
    EXPECT_EQ(table->jokerBonusCard(), -1);
    EXPECT_FALSE(table->takeJokerBonus(card));
}

TEST_F(ControllerTest, OnlyOldProfilesAreOfferedTurnovers) {
    for (const auto& [version, offered] : {std::pair{5, true}, {6, true}, {7, false}}) {
        records.version = version;
        EXPECT_EQ(start(2).offersTurnovers(), offered) << "version " << version;
    }
}

TEST_F(ControllerTest, TheSettingsBarAnswersUntilTheLevelEnds) {
    TableController& table = start(2);
    EXPECT_TRUE(table.settingsBarAllowed());
    table.endLevel();
    EXPECT_FALSE(table.settingsBarAllowed());
}

TEST_F(ControllerTest, TheFirstLevelClearedFromLevel20OnUnlocksTheFireworks) {
    struct Case {
        int level;
        bool unlockedBefore;
        bool unlocks;
    };
    // Level 19 is too early, 20 is the first that unlocks, and 35 does so too if the fireworks are
    // still locked. Once they are unlocked the call answers false and the flag stays set.
    for (const Case c : {Case{19, false, false}, {20, false, true}, {35, false, true}, {20, true, false}}) {
        records.fireworks = c.unlockedBefore;
        EXPECT_EQ(start(c.level).unlockFireworks(), c.unlocks) << "level " << c.level;
        EXPECT_EQ(records.fireworks, c.unlockedBefore || c.unlocks);
    }
}

TEST_F(ControllerTest, GivingUpCountsForTheOffers) {
    TableController& table = start(2);
    table.giveUp();
    EXPECT_EQ(records.levelsGivenUp, 1);
    EXPECT_EQ(records.levelsGivenUpWithFireworks, 0);
    // Set between two give-ups on the same table: the first raises only the general count, the
    // second raises both, so the flag is read at the time of the call.
    records.fireworks = true;
    table.giveUp();
    EXPECT_EQ(records.levelsGivenUp, 2);
    EXPECT_EQ(records.levelsGivenUpWithFireworks, 1);
}

}  // namespace
