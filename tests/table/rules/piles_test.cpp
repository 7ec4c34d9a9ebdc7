// Drawing from the stock and turning the piles over.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/table/rules/table_builder.h"

namespace rules {
namespace {

// Checks how cards travel between the stock, the waste and the reserve, and what a tap at a given
// point hits. The tests build a table, make one call such as drawFromStock(), turnOverWaste() or
// tapTarget(), and compare the result it returns with the card records and counters left in the
// state. Cards are numbered in the order they were added to the builder, from 0. Within a pile a
// higher order() means nearer the top.
class PilesTest : public testing::TableTest {};

// Card 0 is the table card, so the stock holds cards 1 to stockCards and its top is card number
// stockCards. With two slots and three cards, card 3 goes to the waste and card 2 to the reserve.
struct DrawCase {
    const char* name;
    int slots;
    int stockCards;
    int wasteCard;    // index drawn to the waste
    int reserveCard;  // index drawn to the reserve, -1 none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DrawCase; a failure then shows the case name instead of raw bytes.
void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawTest : public testing::TableTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawTest, FillsThePilesFromTheStockTop) {
    const DrawCase& c = GetParam();
    TableBuilder builder;
    builder.table(spade(5)).reserveSlots(c.slots);
    // The loop counter also gives the rank, so a case should not ask for more than the 13 ranks of
    // a suit.
    for (int i = 0; i < c.stockCards; ++i) builder.stock(club(1 + i));  // the last one is on top
    build(builder);
    const DrawResult result = table_->drawFromStock();
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.toWaste, c.wasteCard);
    EXPECT_EQ(result.toReserve, c.reserveCard);
    EXPECT_EQ(card(c.wasteCard).location(), kOnWaste);
    EXPECT_TRUE(card(c.wasteCard).faceUp());
    EXPECT_EQ(state().pileTop(kOnWaste), c.wasteCard);
    // With -1 no card was drawn to the reserve, so there is no top to compare.
    if (c.reserveCard >= 0) {
        EXPECT_EQ(state().pileTop(kOnReserve), c.reserveCard);
    }
    // Two cards leave the stock when the reserve gets one too: 3 - 2 = 1 for TwoSlots, but 3 - 1 =
    // 2 for OneSlot.
    EXPECT_EQ(state().stockCount, c.stockCards - (c.reserveCard >= 0 ? 2 : 1));
    EXPECT_TRUE(testing::countersAgree(state()));
}

// The waste is served first: when a single card is left, it goes there and the second slot gets
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, DrawTest,
                         ::testing::Values(DrawCase{"OneSlot", 1, 3, 3, -1}, DrawCase{"TwoSlots", 2, 3, 3, 2},
                                           DrawCase{"TwoSlotsLastCard", 2, 1, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PilesTest, DrawFromAnEmptyStockDoesNothing) {
    build(TableBuilder().table(spade(5)).waste(club(2)));
    EXPECT_FALSE(table_->drawFromStock().done);
}

// Ace and queen add up to 13, so findHint() marks a pair as available before the draw passes it
// by. The tapped ace comes back in dropped[0] and is no longer selected.
TEST_F(PilesTest, DrawDropsTheSelectionAndWarnsOfAMissedPair) {
    build(TableBuilder().table(spade(1)).table(heart(12)).stock(club(2)).stock(club(3)));
    table_->findHint();
    table_->tapCard(0);
    const DrawResult result = table_->drawFromStock();
    EXPECT_EQ(result.dropped[0], 0);
    EXPECT_TRUE(result.missedPair);
    EXPECT_EQ(table_->firstSelected(), -1);
}

// The drawn 2 makes 13 with neither the ace nor the 3, the stock is then empty and no turnover is
// left, so the draw itself reports the end.
TEST_F(PilesTest, DrawingTheLastCardWithNothingLeftIsOutOfMoves) {
    build(TableBuilder().table(spade(1)).table(heart(3)).stock(club(2)).turnovers(0));
    EXPECT_TRUE(table_->drawFromStock().outOfMoves);
}

TEST_F(PilesTest, TurnoverPutsTheReserveBottomOnTop) {
    // Waste 2, 3, 4 (4 on top); reserve 5, 6 (6 on top).
    build(TableBuilder()
              .table(spade(5))
              .waste(club(1))
              .waste(club(2))
              .waste(club(3))
              .reserve(diamond(1))
              .reserve(diamond(2))
              .turnovers(1));
    // Card 0 lies on the table, cards 1 to 3 are the waste with 3 on top, and cards 4 and 5 are
    // the reserve with 5 on top. Both result lists run from the bottom of the pile to its top.
    const TurnoverResult result = table_->turnOverWaste();
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.fromWaste, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(result.fromReserve, (std::vector<int>{4, 5}));
    EXPECT_EQ(state().stockCount, 5);
    EXPECT_EQ(state().turnoversLeft, 0);
    // From the top: the reserve from its bottom up, then the waste from its bottom up.
    const int expectedFromTop[] = {4, 5, 1, 2, 3};
    // Order counts from the bottom, so place 0, the top, has order 4. Card 4 therefore gets order
    // 4 and card 3, the old waste top, gets order 0.
    for (int place = 0; place < 5; ++place) {
        const CardRecord& c = card(expectedFromTop[place]);
        EXPECT_EQ(c.location(), kInStock);
        EXPECT_EQ(c.order(), 4 - place) << "card " << expectedFromTop[place];
        EXPECT_FALSE(c.faceUp());
    }
    EXPECT_TRUE(testing::countersAgree(state()));
    EXPECT_EQ(table_->drawFromStock().toWaste, 4);  // the first card that went onto the reserve
}

// A refused turnover leaves the waste card where it is and sets offerTurnovers.
TEST_F(PilesTest, NoTurnoverLeftOffersMore) {
    build(TableBuilder().table(spade(5)).waste(club(1)).turnovers(0));
    const TurnoverResult result = table_->turnOverWaste();
    EXPECT_FALSE(result.done);
    EXPECT_TRUE(result.offerTurnovers);
    EXPECT_EQ(card(1).location(), kOnWaste);
}

TEST_F(PilesTest, ABoughtTurnoverTurnsThePilesOverAndIsNotSavedForUndo) {
    int snapshots = 0;
    struct Counter : ChangeListener {
        int* count;
        explicit Counter(int* c) : count(c) {}
        void beforeChange(const StageState&) override { ++*count; }
    } counter(&snapshots);
    build(TableBuilder().table(spade(5)).waste(club(1)).turnovers(0));
    // The listener belongs to one Table, and build() makes a new one, so it is set after building.
    table_->setChangeListener(&counter);
    table_->addTurnover();
    // Checked before turnOverWaste(), because turning the piles over is itself a change that is
    // reported to the listener.
    EXPECT_EQ(snapshots, 0);
    EXPECT_TRUE(table_->turnOverWaste().done);
    EXPECT_EQ(state().turnoversLeft, 0);
    EXPECT_EQ(card(1).location(), kInStock);
}

// The index is the card number, or -1 when the target names no card.
struct TapCase {
    const char* name;
    Vec2 point;
    TapTarget::Kind kind;
    int index;
};

void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.name;
}

class TapTargetTest : public testing::TableTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTargetTest, FindsWhatIsUnderTheFinger) {
    TableBuilder builder;
    builder.table(spade(5))
        .table(heart(2), kMossCovered)
        .table(club(4))
        .faceDown()
        .waste(club(1))
        .reserve(club(7));
    Table& table = build(builder);
    // The positions are those of the stock, the waste and the reserve, in that order.
    table.setPilePositions({{100, 600}, {300, 600}, {500, 600}});
    const TapCase& c = GetParam();
    const TapTarget target = table.tapTarget(c.point, {});
    EXPECT_EQ(target.kind, c.kind);
    EXPECT_EQ(target.index, c.index);
}

// Table cards 0 to 2 sit at x 100, 300 and 500 with y 100. Two of the points are off centre: (140,
// 160) is 40 right of and 60 below card 0 and still hits it. A face-down card gives Nothing, while
// an empty stock keeps a kind of its own.
INSTANTIATE_TEST_SUITE_P(Cases, TapTargetTest,
                         ::testing::Values(TapCase{"TableCard", {140, 160}, TapTarget::Kind::TableCard, 0},
                                           TapCase{"MossCard", {300, 100}, TapTarget::Kind::MossCard, 1},
                                           TapCase{"FaceDownCard", {500, 100}, TapTarget::Kind::Nothing, -1},
                                           TapCase{"WasteTop", {300, 600}, TapTarget::Kind::PileTop, 3},
                                           TapCase{"ReserveTop", {540, 650}, TapTarget::Kind::PileTop, 4},
                                           TapCase{"EmptyStock", {100, 600}, TapTarget::Kind::EmptyStock, -1},
                                           TapCase{"EmptySpace", {900, 900}, TapTarget::Kind::Nothing, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PilesTest, TapOnTheStockTopDrawsUnlessItIsMoving) {
    Table& table = build(TableBuilder().table(spade(5)).stock(club(1)).stock(club(2)));
    table.setPilePositions({{100, 600}, {300, 600}, {500, 600}});
    EXPECT_EQ(table.tapTarget({100, 600}, {}).kind, TapTarget::Kind::Stock);
    // The third flag says that the stock top is moving; the same point then finds Nothing instead
    // of Stock.
    EXPECT_EQ(table.tapTarget({100, 600}, {false, false, true}).kind, TapTarget::Kind::Nothing);
}

}  // namespace
}  // namespace rules
