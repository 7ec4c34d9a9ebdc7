// What the end of a level settles through the controller, in memory: once per level, the stars of a
// cleared table, the life a loss costs, the piggy bank's deposits and the chest's stars.

#include <gtest/gtest.h>

#include "goods/goods.h"
#include "table/control/table_controller.h"
#include "tests/table/control/controller_fixture.h"

namespace {

using goods::Good;

// Brings a level to its end, by giving up or by following the hint, and checks what settleLevel()
// then changes in the goods and the records. Lives and other values are read before the settlement
// and compared after it. The same fixed time goes to the settlement and to each reading of the
// lives, so no life can grow back in between and blur the count.
constexpr int kNow = 1'700'000'000;

class SettlementTest : public ControllerTest {
  protected:
    // Plays the hint until the table is cleared or stuck; true when cleared.
    bool playToTheEnd(TableController& table) {
        // The cap of 500 rounds ends the loop even if a table is neither cleared nor stuck; the
        // check after the loop then answers false.
        for (int move = 0; move < 500 && table.state().tableCount > 0; ++move) {
            if (!playHintedMove(table)) {
                // No hinted move is left: with a turnover remaining the waste is turned over and
                // play goes on, without one the table is stuck.
                if (table.state().turnoversLeft == 0) return false;
                table.table().turnOverWaste();
            }
        }
        return table.state().tableCount == 0;
    }
};

TEST_F(SettlementTest, AGiveUpCostsALifeAndEndsTheStreakOnce) {
    records.streak = 4;
    TableController& table = start(3);
    const int lives = goods.lives().current(kNow);
    table.endLevel();
    table.giveUp();

    const std::optional<LevelResult> result = table.settleLevel(kNow);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->won);
    EXPECT_EQ(goods.lives().current(kNow), lives - 1);
    EXPECT_EQ(records.streak, 0);
    EXPECT_EQ(table.outcome().tableCount, table.state().tableCount);

    EXPECT_FALSE(table.settleLevel(kNow)) << "a level has one result";
    EXPECT_EQ(goods.lives().current(kNow), lives - 1);
}

TEST_F(SettlementTest, AClearedTableSettlesItsStarsPiggyBankAndChest) {
    records.piggyOpen = true;
    TableController* table = nullptr;
    bool cleared = false;
    // Tries that fail to clear are never settled, so the streak and the stars are still at their
    // starting values when the cleared one is.
    for (long seed = 1; seed < 200 && !cleared; ++seed) {
        random.seed(seed);
        table = &start(1);
        cleared = playToTheEnd(*table);
    }
    ASSERT_TRUE(cleared) << "no seed cleared level 1 by the hint";
    const int lives = goods.lives().current(kNow);

    const std::optional<LevelResult> result = table->settleLevel(kNow);
    ASSERT_TRUE(result);
    const int stars = rules::starCount(table->state().score, table->starScores());
    EXPECT_EQ(result->won, stars > 0);
    // Seeds are picked for clearing the table, not for the score, and a cleared table without a
    // star is no win, so there is nothing further to check.
    if (!result->won) GTEST_SKIP() << "the hint cleared level 1 below a star";
    EXPECT_EQ(result->stars, stars);
    EXPECT_EQ(records.levelStars(1), stars);
    EXPECT_EQ(records.streak, 1);
    EXPECT_EQ(goods.lives().current(kNow), lives) << "a win costs no life";
    EXPECT_EQ(static_cast<int>(result->deposits.size()), stars);
    // The deposits are in order, one for each star, so the last one's balance is what the bank
    // holds.
    EXPECT_EQ(goods.count(Good::kPiggyBankCoins), result->deposits.back().bankAfter);
    EXPECT_EQ(result->chestStars, stars) << "level 1 is behind the player now";
    EXPECT_EQ(goods.count(Good::kChestStars), stars);
}

}  // namespace
