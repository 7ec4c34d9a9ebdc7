// Undo: every table change taken back exactly, what the undo reports for the animations, and the
// price of a paid undo.

#include "table/rules/undo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/table/rules/table_builder.h"

namespace rules {

// Plays moves on a table that reports its changes to an UndoHistory, takes them back, and compares
// the restored state with a copy made beforehand. The start is mostly one shared table,
// everyMove(), whose card numbers the expectations use directly. The UndoResult is checked as
// well, since it tells which cards moved, turned or changed their look. Other tests cover an empty
// history, what undo leaves alone, and the price of a paid undo, which needs no table.
void PrintTo(const CardMove& move, std::ostream* out) {
    *out << "{card " << move.card << ", " << move.from << " -> " << move.to << "}";
}

namespace {

// A spot away from the builder's grid where a card can lie on another.
constexpr int kStackX = 1500;
// The builder's grid is six cells wide, so x stays at 1100 or less, and the ten grid cards of
// everyMove() reach no lower than y 300. A card here meets none of them.
constexpr int kStackY = 1500;

class UndoTest : public testing::TableTest {
  protected:
    // The history is attached after building, because every build makes a new Table without a
    // listener. The deal is therefore not recorded and the history starts empty.
    Table& start(const TableBuilder& builder) {
        Table& table = build(builder);
        table.setChangeListener(&history_);
        return table;
    }
    UndoResult undo() { return history_.backStep(*table_); }

    UndoHistory history_;
};

// A table with a card for each kind of move: an open pair (0, 2) whose second card covers a
// face-down card (1), a bonus on card 0, a key and its lock (3, 4, 5), a king (6), a bandaged card
// (7), a heart card and a heart (8, 9), a perfect pair (10, 11), a joker on the waste (12) and a
// stock of two.
TableBuilder everyMove() {
    // Fifteen cards, 0 to 14, so a card that a move adds gets number 15 and the next one 16.
    // faceDown() and withBonus() act on the card added last, so they must directly follow it.
    // Inserting a card renumbers those after it and breaks the expectations below.
    return TableBuilder()
        .table(spade(1))
        .withBonus(10, 8)
        .tableAt(diamond(3), kPlain, kStackX, kStackY, 0)
        .faceDown()
        .tableAt(heart(12), kPlain, kStackX, kStackY + 40, 0)
        .table(spade(2))
        .table(heart(11), kKey)
        .table(club(4), kLock)
        .faceDown()
        .table(spade(13))
        .table(club(7), kBandaged)
        .table(diamond(5), kHeartCard)
        .table(heart(9))
        .table(spade(9))
        .table(spade(4))
        .waste(kJoker)
        .stock(club(8))
        .stock(club(9))
        .chain(2)
        .turnovers(1)
        .reserveSlots(2);
}

// A free function, because the cases are lambdas without captures and cannot reach the fixture's
// tapPair().
void tap(Table& table, int first, int second) {
    table.tapCard(first);
    table.tapCard(second);
}

// What an undo of the move reports (fields left out are empty).
struct ExpectedUndo {
    // The defaults let a case name just the fields it needs. Designated initialisers must follow
    // the order of declaration, so moving a field here means reordering the cases.
    UndoKind kind = UndoKind::Nothing;
    std::vector<int> removedCards = {};
    // Seen from the undo: from is where the move had put the card, to is where it lay before.
    std::vector<CardMove> moves = {};
    std::vector<int> turnedFaceDown = {};
    std::vector<int> looksChanged = {};
    std::vector<int> bonusesChanged = {};
};

struct UndoCase {
    const char* name;
    // Plain function pointers, so a case's lambda may not capture anything.
    void (*act)(Table&);
    ExpectedUndo expected;
    void (*prepare)(Table&) = nullptr;  // moves made before, which stay
};

void PrintTo(const UndoCase& c, std::ostream* out) {
    *out << c.name;
}

class UndoEachMoveTest : public UndoTest, public ::testing::WithParamInterface<UndoCase> {};

// Whatever the move, undo has to bring back an equal state and drop exactly one snapshot. The
// selection is cleared and the number of reserve slots stays at 2.
TEST_P(UndoEachMoveTest, RestoresTheExactStateBeforeItAndReportsTheChanges) {
    const UndoCase& c = GetParam();
    Table& table = start(everyMove());
    table.findHint();
    if (c.prepare) c.prepare(table);
    // Copied after the hint search and the preparing moves, so those belong to the state that must
    // come back and their snapshots must survive.
    const StageState before = state();
    const size_t saved = history_.size();
    c.act(table);
    // Guards against a move that was refused: without a change, the comparison after the undo
    // would prove nothing.
    ASSERT_NE(state(), before);
    // One player action saves one snapshot, even when it moves several cards or opens a lock.
    ASSERT_EQ(history_.size(), saved + 1);

    const UndoResult result = undo();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(history_.size(), saved);
    EXPECT_EQ(table.layout().reserveSlots, 2);
    EXPECT_EQ(table.firstSelected(), -1);

    EXPECT_EQ(result.kind, c.expected.kind);
    EXPECT_EQ(result.removedCards, c.expected.removedCards);
    EXPECT_EQ(result.moves, c.expected.moves);
    EXPECT_EQ(result.turnedFaceDown, c.expected.turnedFaceDown);
    EXPECT_EQ(result.looksChanged, c.expected.looksChanged);
    EXPECT_EQ(result.bonusesChanged, c.expected.bonusesChanged);
}

// Moves are listed by rising card number, not in the order played. In Turnover the preparing draw
// puts 14 on the waste over the joker 12, and 13 on the reserve, so the undo sends them back
// there. In JokerMatch card 10 returns from the stock, whereas the bandaged card 7 never left the
// table: the match added card 15, which the undo removes, and only the look of 7 changes.
INSTANTIATE_TEST_SUITE_P(
    Moves, UndoEachMoveTest,
    ::testing::Values(
        UndoCase{"DrawToBothPiles",
                 [](Table& t) { t.drawFromStock(); },
                 {.kind = UndoKind::Draw, .moves = {{13, kOnReserve, kInStock}, {14, kOnWaste, kInStock}}}},
        UndoCase{"Turnover",
                 [](Table& t) { t.turnOverWaste(); },
                 {.kind = UndoKind::Turnover,
                  .moves = {{12, kInStock, kOnWaste}, {13, kInStock, kOnReserve}, {14, kInStock, kOnWaste}}},
                 [](Table& t) { t.drawFromStock(); }},
        UndoCase{"PairUncoveringACard",
                 [](Table& t) { tap(t, 0, 2); },
                 {.kind = UndoKind::Removal,
                  .moves = {{0, kMatched, kOnTable}, {2, kMatched, kOnTable}},
                  .turnedFaceDown = {1},
                  .bonusesChanged = {0}}},
        UndoCase{"KeyOpeningALock",
                 [](Table& t) { tap(t, 3, 4); },
                 {.kind = UndoKind::Removal,
                  .moves = {{3, kMatched, kOnTable}, {4, kMatched, kOnTable}},
                  .turnedFaceDown = {5},
                  .looksChanged = {4, 5}}},
        UndoCase{"LoneKing",
                 [](Table& t) { t.tapCard(6); },
                 {.kind = UndoKind::Removal, .moves = {{6, kMatched, kOnTable}}}},
        UndoCase{"Transform",
                 [](Table& t) { tap(t, 9, 8); },
                 {.kind = UndoKind::Removal, .moves = {{9, kAbsorbed, kOnTable}}, .looksChanged = {8}}},
        UndoCase{"JokerMatch",
                 [](Table& t) { tap(t, 12, 10); },
                 {.kind = UndoKind::Removal, .moves = {{10, kInStock, kOnTable}, {12, kMatched, kOnWaste}}}},
        UndoCase{"JokerMatchWithABandagedCard",
                 [](Table& t) { tap(t, 12, 7); },
                 {.kind = UndoKind::Removal,
                  .removedCards = {15},
                  .moves = {{12, kMatched, kOnWaste}},
                  .looksChanged = {7}}},
        UndoCase{"FireworksSingleCard",
                 [](Table& t) { t.removeSingleCard(10); },
                 {.kind = UndoKind::Removal, .moves = {{10, kMatched, kOnTable}}}},
        UndoCase{
            "JokerBooster", [](Table& t) { t.addJoker(); }, {.kind = UndoKind::Joker, .removedCards = {15}}},
        UndoCase{"SecondJokerBooster",
                 [](Table& t) { t.addJoker(); },
                 {.kind = UndoKind::Joker, .removedCards = {16}},
                 [](Table& t) { t.addJoker(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoTest, BonusLabelThatLandedAfterAMatchGoesAgain) {
    Table& table = start(everyMove());
    // The spade 9 and the spade 4 make a perfect pair, which names a card for a bonus label. The
    // label is not on the card until landExtraScore() is called.
    table.tapCard(10);
    const int labelled = table.tapCard(11).removal.perfectBonusCard;
    // The number is used as an index below, so a negative one has to stop the test here.
    ASSERT_GE(labelled, 0);
    table.landExtraScore(labelled);
    const StageState withLabel = state();
    // The label lands after the match: no snapshot holds it, so the undo of the match takes it off.
    const UndoResult result = undo();
    EXPECT_EQ(result.bonusesChanged, std::vector<int>{labelled});
    EXPECT_EQ(card(labelled).extraScore(), 0);
    // Shows that the label really had landed, so the zero after the undo is not just the starting
    // value.
    EXPECT_NE(withLabel.cards[labelled].extraScore(), 0);
}

// With nothing to restore, even the selection stays, unlike after a real undo, which clears it.
TEST_F(UndoTest, EmptyHistoryChangesNothing) {
    Table& table = start(everyMove());
    table.tapCard(0);
    const StageState before = state();
    // A copy of the generator gives the same next number as long as the original has not been
    // used. Equal numbers at the end show that the undo drew none.
    common::Random untouched = random_;

    const UndoResult result = undo();
    EXPECT_EQ(result.kind, UndoKind::Nothing);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(table.firstSelected(), 0);
    EXPECT_EQ(random_.next(), untouched.next());
}

TEST_F(UndoTest, HintPairComesBackWithoutANewSearch) {
    Table& table = start(everyMove());
    table.findHint();
    const StageState before = state();
    // Card 6 is the one king on the table, and kings come first in the hint search.
    table.tapCard(6);  // the king the hint showed leaves; the hint moves on
    ASSERT_NE(state().tipFirst, before.tipFirst);
    // Copied after the tap, so that random numbers used by the tap do not count against the undo.
    common::Random untouched = random_;

    undo();
    EXPECT_EQ(state().tipFirst, before.tipFirst);
    EXPECT_EQ(state().tipSecond, before.tipSecond);
    EXPECT_EQ(state().pairAvailable, before.pairAvailable);
    EXPECT_EQ(random_.next(), untouched.next());
}

TEST_F(UndoTest, SeveralUndosWalkBackToTheDeal) {
    Table& table = start(everyMove());
    // Holds the deal first and then the state after each change, so five changes give six states
    // and five snapshots.
    std::vector<StageState> states{state()};
    auto record = [&] { states.push_back(state()); };
    table.drawFromStock();
    record();
    tap(table, 0, 2);
    record();
    table.turnOverWaste();
    record();
    table.addJoker();
    record();
    // Card 15 is the joker just added, as the deal ends at 14. Card 1 can be tapped because the
    // pair (0, 2) uncovered it.
    tap(table, 15, 1);  // the new joker takes the card the pair uncovered
    record();
    ASSERT_EQ(history_.size(), states.size() - 1);

    // Runs from 5 down to 1, comparing before each undo, so a wrong step is caught where it
    // happens. The deal is compared after the loop, and one more undo finds nothing.
    for (size_t step = states.size() - 1; step > 0; --step) {
        ASSERT_EQ(state(), states[step]);
        EXPECT_NE(undo().kind, UndoKind::Nothing);
    }
    EXPECT_EQ(state(), states.front());
    EXPECT_EQ(undo().kind, UndoKind::Nothing);
}

// Buying a turnover saves no snapshot, so the undo goes back to before the draw, when the state
// held the old count. The reserve slots are part of the layout, which undo does not restore.
TEST_F(UndoTest, BoughtTurnoverIsLostButAnOpenedReserveSlotStays) {
    Table& table = start(everyMove().reserveSlots(1));
    table.drawFromStock();
    const int turnoversBefore = state().turnoversLeft;
    table.addTurnover();
    table.setReserveSlots(2);
    undo();
    EXPECT_EQ(state().turnoversLeft, turnoversBefore);
    EXPECT_EQ(table.layout().reserveSlots, 2);
}

// The shuffle empties the whole history, so the draw and the pair made before it cannot be undone
// either.
TEST_F(UndoTest, ShuffleCannotBeUndone) {
    Table& table = start(everyMove());
    table.drawFromStock();
    tap(table, 0, 2);
    table.shuffle();
    EXPECT_TRUE(history_.empty());
    const StageState shuffled = state();
    EXPECT_EQ(undo().kind, UndoKind::Nothing);
    EXPECT_EQ(state(), shuffled);
}

struct PriceCase {
    const char* name;
    int profileVersion;
    // Needs as many entries as prices, because the test records one price for each press.
    std::vector<bool> freeUndoLeft;  // per press of the undo button
    std::vector<int> prices;         // the price shown before each press
};

void PrintTo(const PriceCase& c, std::ostream* out) {
    *out << c.name;
}

// Prices depend on the profile version and the presses alone, so no table is built.
class UndoPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(UndoPriceTest, FollowsThePresses) {
    const PriceCase& c = GetParam();
    UndoPrice price(c.profileVersion);
    std::vector<int> shown;
    for (bool free : c.freeUndoLeft) {
        // The price is read before afterPress(), which may raise it for the next press.
        shown.push_back(price.coins());
        price.afterPress(free);
    }
    EXPECT_EQ(shown, c.prices);
}

// A paid press raises the price by 10 up to 50, and a free one leaves it. In
// FreeUndosLeaveThePrice the second press is the first paid one, so the third shows 30; the fifth
// is the next, so the sixth shows 40. Profile version 6 stays at 20, while version 7 rises.
INSTANTIATE_TEST_SUITE_P(
    Presses, UndoPriceTest,
    ::testing::Values(
        PriceCase{
            "PaidUndosRiseToFifty", 7, {false, false, false, false, false, false}, {20, 30, 40, 50, 50, 50}},
        PriceCase{
            "FreeUndosLeaveThePrice", 7, {true, false, true, true, false, false}, {20, 20, 30, 30, 30, 40}},
        PriceCase{"OldProfilesKeepTheFirstPrice", 6, {false, false, false}, {20, 20, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules
