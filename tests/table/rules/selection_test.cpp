// What taps on cards do: selections, pairs, kings, jokers and suit cards.

#include <gtest/gtest.h>

#include <vector>

#include <ostream>

#include "tests/table/rules/table_builder.h"

namespace rules {
namespace {

using Action = SelectResult::Action;

// Follows taps through tapCard(): a tap selects a card, moves the selection, or removes cards, and
// the SelectResult says which. Each test builds a table, taps by card number and then checks the
// result against the records, counters and score. Cards are numbered from 0 in the order they were
// added, pile cards included. Later tests cover the cash-in after the last table card, the suit
// cards, and the states handed to a change listener for undo.
class SelectionTest : public testing::TableTest {};

// A second tap does not clear the selection; it answers Reselected and card 0 stays selected.
TEST_F(SelectionTest, FirstTapSelectsAndSecondTapOnItKeepsIt) {
    build(TableBuilder().table(spade(3)).table(heart(4)).stock(club(2)));
    EXPECT_EQ(table_->tapCard(0).action, Action::Selected);
    EXPECT_EQ(table_->tapCard(0).action, Action::Reselected);
    EXPECT_EQ(table_->firstSelected(), 0);
}

// 3 + 4 is not 13, so the first card is reported as dropped and the second takes over the
// selection in the same tap.
TEST_F(SelectionTest, MismatchMovesTheSelection) {
    build(TableBuilder().table(spade(3)).table(heart(4)).stock(club(2)));
    const SelectResult result = tapPair(0, 1);
    EXPECT_EQ(result.action, Action::Selected);
    EXPECT_EQ(result.dropped[0], 0);
    EXPECT_EQ(table_->firstSelected(), 1);
}

// 1 + 12 = 13. The table count falls from 3 to 1, and the club 5 that stays keeps levelCleared
// false.
TEST_F(SelectionTest, PairLeavesTheTable) {
    build(TableBuilder().table(spade(1)).table(heart(12)).table(club(5)).stock(club(2)));
    const SelectResult result = tapPair(0, 1);
    ASSERT_EQ(result.action, Action::Removed);
    EXPECT_EQ(result.removal.title, kMixedColours);
    EXPECT_EQ(card(0).location(), kMatched);
    EXPECT_EQ(card(1).location(), kMatched);
    EXPECT_EQ(state().tableCount, 1);
    EXPECT_EQ(table_->firstSelected(), -1);
    EXPECT_FALSE(result.removal.levelCleared);
    EXPECT_TRUE(testing::countersAgree(state()));
}

// A king is worth 13 alone, so no partner is needed: first and second both name it, and its title
// is the one for its colour.
TEST_F(SelectionTest, LoneKingLeavesWithOneTap) {
    build(TableBuilder().table(heart(13)).table(club(5)).stock(club(2)));
    const SelectResult result = table_->tapCard(0);
    ASSERT_EQ(result.action, Action::Removed);
    EXPECT_EQ(result.removal.title, kRedPair);
    EXPECT_EQ(result.removal.first, 0);
    EXPECT_EQ(result.removal.second, 0);
    EXPECT_EQ(card(0).location(), kMatched);
}

TEST_F(SelectionTest, KingTappedOverAPlainSelectionDropsItAndLeaves) {
    build(TableBuilder().table(spade(4)).table(club(13)).stock(club(2)));
    const SelectResult result = tapPair(0, 1);
    ASSERT_EQ(result.action, Action::Removed);
    EXPECT_EQ(result.dropped[0], 0);
    EXPECT_EQ(result.removal.title, kBlackPair);
    EXPECT_EQ(card(0).location(), kOnTable);
    EXPECT_EQ(card(1).location(), kMatched);
}

// The joker is used up but the king is not: it goes face down on the stock. The stock card has
// order 0, so the king gets order 1 and the count rises to 2.
TEST_F(SelectionTest, JokerTakesAKingWhichGoesBackOnTheStock) {
    build(TableBuilder().table(kJoker).table(club(13)).table(heart(2)).stock(club(2)));
    const SelectResult result = tapPair(0, 1);
    ASSERT_EQ(result.action, Action::Removed);
    EXPECT_EQ(result.removal.title, kJokerBlack);
    EXPECT_EQ(result.removal.returnedToStock, 1);
    EXPECT_EQ(card(0).location(), kMatched);
    EXPECT_EQ(card(1).location(), kInStock);
    EXPECT_EQ(card(1).order(), 1);  // on top of the one stock card
    EXPECT_FALSE(card(1).faceUp());
    EXPECT_EQ(state().stockCount, 2);
    EXPECT_TRUE(testing::countersAgree(state()));
}

// Cards 1 and 2 are the tops of the waste and the reserve. The second tap only moves the
// selection, so the joker stays on the waste.
TEST_F(SelectionTest, JokerOnThePilesCannotTakeTheOtherPileTop) {
    build(TableBuilder().table(spade(3)).waste(kJoker).reserve(heart(5)));
    const SelectResult result = tapPair(1, 2);
    EXPECT_EQ(result.action, Action::Selected);
    EXPECT_EQ(table_->firstSelected(), 2);
    EXPECT_EQ(state().wasteCount, 1);
}

// The diamond 10 (card 3) and the spade 3 make 13; the club 9 beneath becomes the new waste top.
TEST_F(SelectionTest, PileTopPairsWithATableCard) {
    build(TableBuilder().table(spade(3)).table(heart(1)).waste(club(9)).waste(diamond(10)));
    const SelectResult result = tapPair(3, 0);
    ASSERT_EQ(result.action, Action::Removed);
    EXPECT_EQ(card(3).location(), kMatched);
    EXPECT_EQ(state().wasteCount, 1);
    EXPECT_EQ(state().pileTop(kOnWaste), 2);
}

TEST_F(SelectionTest, CardTakenFromInsideAPileLetsTheCardsAboveDrop) {
    // The fireworks booster selects pile cards below the top.
    build(TableBuilder().table(spade(3)).waste(club(10)).waste(diamond(5)).waste(club(6)).table(heart(2)));
    // tapCard() takes a card by number even below the pile top. Cards 1 to 3 have orders 0 to 2;
    // once card 1 has left, cards 2 and 3 move down to 0 and 1, which leaves no gap in the order.
    ASSERT_EQ(tapPair(1, 0).action, Action::Removed);
    EXPECT_EQ(card(2).order(), 0);
    EXPECT_EQ(card(3).order(), 1);
    EXPECT_EQ(state().pileTop(kOnWaste), 3);
}

TEST_F(SelectionTest, LastTableCardEndsTheLevelWithCardsInTheStock) {
    build(TableBuilder().table(spade(13)).stock(club(2)).stock(club(3)));
    const SelectResult result = table_->tapCard(0);
    EXPECT_TRUE(result.removal.levelCleared);
    // Two stock cards are left at 10 points each.
    EXPECT_EQ(table_->pileCashIn(), 20);
}

TEST_F(SelectionTest, TheClearedTableCashesInThePileCardsRowByRowFromTheTop) {
    // Cards 1..3 in the stock, 4 and 5 on the waste, 6 on the reserve: the last added is on top.
    build(TableBuilder()
              .table(spade(13))
              .stock(club(2))
              .stock(club(3))
              .stock(club(4))
              .waste(diamond(5))
              .waste(diamond(6))
              .reserve(heart(7)));
    ASSERT_TRUE(table_->tapCard(0).removal.levelCleared);
    const std::vector<std::vector<int>> rows = table_->pileRunOffRows();
    // Each row takes the next card down from the stock, the waste and the reserve, in that order,
    // and leaves out piles that have run out: 3, 5, 6, then 2, 4, then 1.
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{3, 5, 6}, {2, 4}, {1}}));
    // Read after the king has left, so that only the cash-in is measured: six cards at 10 each
    // make 60.
    const int before = state().score;
    for (const auto& row : rows) {
        for (int card : row) table_->cashInPileCard(card);
    }
    table_->cashInPileCard(0);  // matched away: nothing to cash in
    EXPECT_EQ(state().score, before + 60);
}

// After the ace and queen go, 5 + 2 is not 13, and there is no stock card and no turnover, so the
// removal reports the end.
TEST_F(SelectionTest, NoMoveLeftIsReported) {
    build(TableBuilder().table(spade(1)).table(heart(12)).table(club(5)).table(heart(2)).turnovers(0));
    EXPECT_TRUE(tapPair(0, 1).removal.outOfMoves);
}

struct SuitCardCase {
    const char* name;
    int suitKind;
    int tappedCode;
    // Chooses the order of the taps. The suit card is card 0 and the tapped card is card 1 either
    // way.
    bool suitCardFirst;
    Action action;
};

void PrintTo(const SuitCardCase& c, std::ostream* out) {
    *out << c.name;
}

class SuitCardTapTest : public testing::TableTest, public ::testing::WithParamInterface<SuitCardCase> {};

TEST_P(SuitCardTapTest, TakesOnlyPlainCardsOfItsSuit) {
    const SuitCardCase& c = GetParam();
    build(TableBuilder().table(0, c.suitKind).table(c.tappedCode).table(club(5)).stock(club(2)));
    const SelectResult result = c.suitCardFirst ? tapPair(0, 1) : tapPair(1, 0);
    EXPECT_EQ(result.action, c.action);
    // In the other cases nothing is removed, so there is no transformation to check.
    if (c.action != Action::Removed) return;
    // The suit card turns into a plain copy of the card it takes, and that card becomes absorbed
    // rather than matched. This counts as no match: the score and the combo chain stay at 0.
    EXPECT_EQ(result.removal.transformed, 0);
    EXPECT_EQ(result.removal.absorbed, 1);
    EXPECT_EQ(card(0).kind(), kPlain);
    EXPECT_EQ(card(0).code(), c.tappedCode);
    EXPECT_EQ(card(1).location(), kAbsorbed);
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().comboChain, 0);
}

// Tap order does not matter for a card of the right suit. A king of that suit is absorbed, while a
// king of another suit, which would normally leave with one tap, is just selected when the suit
// card was tapped first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuitCardTapTest,
    ::testing::Values(
        SuitCardCase{"SpadeCardTakesSevenOfSpades", kSpadeCard, spade(7), true, Action::Removed},
        SuitCardCase{"PlainFirstThenSuitCard", kDiamondCard, diamond(2), false, Action::Removed},
        SuitCardCase{"KingOfItsOwnSuit", kHeartCard, heart(13), true, Action::Removed},
        SuitCardCase{"OtherSuitOnlyMovesTheSelection", kClubCard, spade(7), true, Action::Selected},
        SuitCardCase{"KingOfAnotherSuitIsOnlySelected", kClubCard, heart(13), true, Action::Selected}),
    [](const auto& info) { return std::string(info.param.name); });

// The second tap must not fall back on the lone king rule: the king answers Reselected and stays
// on the table.
TEST_F(SelectionTest, KingSelectedOverASuitCardStaysSelectedOnASecondTap) {
    build(TableBuilder().table(0, kClubCard).table(heart(13)).stock(club(2)));
    tapPair(0, 1);
    EXPECT_EQ(table_->tapCard(1).action, Action::Reselected);
    EXPECT_EQ(card(1).location(), kOnTable);
}

class RecordingListener : public ChangeListener {
  public:
    // Called with the state as it is before the change. The copy matters, because the table goes
    // on changing the state afterwards.
    void beforeChange(const StageState& current) override { saved.push_back(current); }
    std::vector<StageState> saved;
};

TEST_F(SelectionTest, EveryChangeSavesTheStateBeforeItOnce) {
    build(TableBuilder().table(spade(1)).table(heart(12)).table(club(5)).stock(club(8)));
    RecordingListener listener;
    table_->setChangeListener(&listener);
    const StageState before = state();
    table_->tapCard(0);
    EXPECT_TRUE(listener.saved.empty());  // a selection changes nothing that undo keeps
    table_->tapCard(1);
    ASSERT_EQ(listener.saved.size(), 1u);
    // The snapshot was made while card 0 was selected and still equals the state from before that
    // tap, so the selection does not take part in the comparison.
    EXPECT_EQ(listener.saved[0], before);
    table_->drawFromStock();
    EXPECT_EQ(listener.saved.size(), 2u);
    // Restoring the first snapshot goes back over the pair and the draw in one step.
    table_->restore(listener.saved[0]);
    EXPECT_EQ(state(), before);
}

}  // namespace
}  // namespace rules
