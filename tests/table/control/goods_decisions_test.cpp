// What the table's decisions cost and earn in the player's goods: boosters spent, the undo paid,
// the card bonuses credited when won, the add-reserve offer bought.

#include <gtest/gtest.h>

#include "goods/goods.h"
#include "table/control/table_controller.h"
#include "tests/table/control/controller_fixture.h"

namespace {

using goods::Good;
using Payment = TableController::UndoPayment;

// Checks what the table's decisions do to the player's goods, by comparing what each call returns
// with the stock and coins left afterwards. A test starts a level, stocks the goods with give(),
// then asks the controller to spend or credit. give() adds to what is there, so a balance carries
// over from one step to the next within a test. Where a payment is refused, the tests expect the
// goods to stay as they were.
constexpr int kFirstUndoPrice = 20;

TEST_F(ControllerTest, ABoosterIsSpentOnlyFromStock) {
    for (Good booster : {Good::kShuffles, Good::kJokers, Good::kUndos, Good::kFireworks}) {
        // A start for each booster, with none of it in stock yet: the first spend is refused at 0,
        // two given allow two spends, and the third is refused again.
        TableController& table = start(2);
        EXPECT_FALSE(table.spendBooster(booster));
        EXPECT_EQ(table.boosterCount(booster), 0);
        give(booster, 2);
        EXPECT_TRUE(table.spendBooster(booster));
        EXPECT_EQ(table.boosterCount(booster), 1);
        EXPECT_EQ(goods.count(booster), 1);  // the goods themselves, not a count of the table's
        EXPECT_TRUE(table.spendBooster(booster));
        EXPECT_FALSE(table.spendBooster(booster));
        EXPECT_EQ(goods.count(booster), 0);
    }
}

TEST_F(ControllerTest, NothingIsChargedWithNothingToUndo) {
    TableController& table = start(2);
    give(Good::kUndos, 1);
    give(Good::kCoins, 100);
    // A booster and enough coins are both in stock, so the refusal can only come from there being
    // no move to take back.
    const TableController::Undo undo = table.undo();
    EXPECT_EQ(undo.payment, Payment::kNothingToUndo);
    EXPECT_FALSE(undo.taken());
    EXPECT_EQ(goods.count(Good::kUndos), 1);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(table.undoPrice(), kFirstUndoPrice);
}

TEST_F(ControllerTest, AnUndoIsPaidWithABoosterFirstThenWithCoins) {
    TableController& table = start(1);
    give(Good::kUndos, 1);
    // 50 coins in all: the first coin undo takes 20 and leaves 30, the second takes 30 and leaves
    // 0.
    give(Good::kCoins, kFirstUndoPrice + 30);

    makeAMove(table);
    // A copy taken after the move, so the cards can still be compared once the undo has changed
    // the table.
    const rules::StageState before = table.state();
    TableController::Undo undo = table.undo();
    EXPECT_EQ(undo.payment, Payment::kUndoBooster);
    EXPECT_EQ(goods.count(Good::kUndos), 0);
    EXPECT_EQ(coins(), kFirstUndoPrice + 30);
    EXPECT_EQ(table.undoPrice(), kFirstUndoPrice) << "a booster's undo leaves the price";
    EXPECT_TRUE(table.history().empty());
    EXPECT_NE(table.state().cards, before.cards);

    // Each undo needs a move of its own before it, or the answer would be kNothingToUndo whatever
    // the stock.
    makeAMove(table);
    undo = table.undo();
    EXPECT_EQ(undo.payment, Payment::kCoins);
    EXPECT_EQ(coins(), 30);
    // Each undo paid in coins raises the price by 10, here from 20 to 30.
    EXPECT_EQ(table.undoPrice(), kFirstUndoPrice + 10);

    makeAMove(table);
    undo = table.undo();  // 30 coins buy the second undo, the third finds 0
    EXPECT_EQ(undo.payment, Payment::kCoins);
    EXPECT_EQ(coins(), 0);

    makeAMove(table);
    const size_t steps = table.history().size();
    undo = table.undo();
    EXPECT_EQ(undo.payment, Payment::kCoinsShort);
    EXPECT_FALSE(undo.taken());
    EXPECT_EQ(table.history().size(), steps) << "nothing was taken back";
    EXPECT_EQ(table.undoPrice(), kFirstUndoPrice + 20) << "a refused press leaves the price";
}

TEST_F(ControllerTest, TheUndoPriceStaysForOldProfiles) {
    // MemoryRecords starts at version 7, where a coin undo raises the price; at version 6 the
    // price is still 20 after one.
    records.version = 6;
    TableController& table = start(1);
    give(Good::kCoins, 100);
    makeAMove(table);
    ASSERT_EQ(table.undo().payment, Payment::kCoins);
    EXPECT_EQ(table.undoPrice(), kFirstUndoPrice);
}

TEST_F(ControllerTest, ACoinBonusIsCreditedWhenItIsWon) {
    TableController& table = start(2);
    give(Good::kCoins, 5);
    EXPECT_EQ(table.creditCoinBonus({.card = 3, .extraGold = rules::kCoinBonusAmount}), 5 + rules::kCoinBonusAmount);
    EXPECT_EQ(coins(), 5 + rules::kCoinBonusAmount);
}

TEST_F(ControllerTest, AWonJokerIsCreditedAtOnceAndShownWhenItLands) {
    TableController* table = nullptr;
    // The bonus depends on the deal, so seeds are tried until one has it. Clearing the records
    // keeps each deal a first attempt, as start() counts one more every time.
    for (long seed = 0; seed < 5000; ++seed) {
        records = {};
        random.seed(seed);
        table = &start(8);
        if (table->jokerBonusCard() >= 0) break;
    }
    ASSERT_GE(table->jokerBonusCard(), 0);
    give(Good::kJokers, 2);
    ASSERT_TRUE(table->takeJokerBonus(table->jokerBonusCard()));
    EXPECT_EQ(goods.count(Good::kJokers), 3);
    // The goods already hold 3, while the shown count leaves out the joker in flight until it
    // lands.
    EXPECT_EQ(table->jokersShown(), 2) << "still flying";
    table->bonusJokerLanded();
    EXPECT_EQ(table->jokersShown(), 3);
    table->bonusJokerLanded();  // a landing without a flight changes nothing
    EXPECT_EQ(table->jokersShown(), 3);
}

TEST_F(ControllerTest, TheAddReserveOfferIsPaidInCoins) {
    TableController& table = start(2);
    const int turnovers = table.state().turnoversLeft;
    // Enough for one purchase with 10 coins over, so the turnover below is refused and must leave
    // both turnovers and coins alone.
    give(Good::kCoins, TableController::kAddReservePrice + 10);

    EXPECT_TRUE(table.buyReserveSlot());
    EXPECT_EQ(table.table().layout().reserveSlots, 2);
    EXPECT_EQ(coins(), 10);

    EXPECT_FALSE(table.buyTurnover());
    EXPECT_EQ(table.state().turnoversLeft, turnovers);
    EXPECT_EQ(coins(), 10);

    give(Good::kCoins, TableController::kAddReservePrice);
    EXPECT_TRUE(table.buyTurnover());
    EXPECT_EQ(table.state().turnoversLeft, turnovers + 1);
    EXPECT_EQ(coins(), 10);
}

}  // namespace
