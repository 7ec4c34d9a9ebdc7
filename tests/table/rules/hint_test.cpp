// The hint search and the order of its passes.

#include <ostream>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "tests/table/rules/table_builder.h"

namespace rules {
namespace {

// Builds small tables and checks which move findHint() leaves in the state's pairAvailable,
// tipFirst and tipSecond. One parameterised test runs the table of cases, and two further tests
// share its fixture to look at a pair that has gone and at the random choice between equal pairs.
// Cards are named by the order in which they were added to the builder, from 0, so inserting a
// card shifts the expected numbers after it.
struct HintCase {
    const char* name;
    TableBuilder table;
    // The hint as an unordered pair; a king is (k, k). {-1, -1}: no pair.
    std::pair<int, int> expected;
};

void PrintTo(const HintCase& c, std::ostream* out) {
    *out << c.name;
}

class HintPassTest : public testing::TableTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintPassTest, FindsTheBestMove) {
    const HintCase& c = GetParam();
    build(c.table);
    table_->findHint();
    // Without a pair the tip fields are not compared, because they may still hold an earlier tip;
    // see NoPairKeepsTheLastTip.
    if (c.expected.first < 0) {
        EXPECT_FALSE(state().pairAvailable);
        return;
    }
    ASSERT_TRUE(state().pairAvailable);
    // Sets make the order of the two tips irrelevant. A king given as (2, 2) shrinks to {2} on
    // both sides, so a tip of 2 with some other card would still fail.
    const std::set<int> found{state().tipFirst, state().tipSecond};
    EXPECT_EQ(found, (std::set<int>{c.expected.first, c.expected.second}));
}

// Most tables also hold a move of a lower pass, often at lower numbers, so a wrong order of passes
// shows. In PerfectBeforeChainBeforeMixed the ranks of (0, 1), (2, 3) and (4, 5) each add up to
// 13, yet the two diamonds at the end win.
INSTANTIATE_TEST_SUITE_P(
    Passes, HintPassTest,
    ::testing::Values(
        HintCase{"KingBeforeAnyPairLowestIndexFirst",
                 TableBuilder().table(spade(1)).table(spade(12)).table(club(13)).table(heart(13)),
                 {2, 2}},
        HintCase{
            "KeyKingCounts", TableBuilder().table(spade(1)).table(heart(12)).table(club(13), kKey), {2, 2}},
        HintCase{"FaceDownKingDoesNot",
                 TableBuilder().table(spade(1)).table(heart(12)).table(club(13)).faceDown(),
                 {0, 1}},
        HintCase{"SuitCardBeforePerfectPair",
                 TableBuilder().table(spade(1)).table(spade(12)).table(heart(5)).table(0, kHeartCard),
                 {2, 3}},
        HintCase{"PlainPileTopForASuitCard",
                 TableBuilder().table(spade(1)).table(spade(12)).table(0, kClubCard).waste(club(5)),
                 {2, 3}},
        HintCase{"PerfectBeforeChainBeforeMixed",
                 TableBuilder()
                     .table(spade(1))
                     .table(heart(12))
                     .table(club(2))
                     .table(spade(11))
                     .table(diamond(3))
                     .table(diamond(10)),
                 {4, 5}},
        HintCase{"ChainBeforeMixed",
                 TableBuilder().table(spade(1)).table(heart(12)).table(club(2)).table(spade(11)),
                 {2, 3}},
        HintCase{"AnyPair", TableBuilder().table(spade(1)).table(heart(12)).table(club(5)), {0, 1}},
        HintCase{
            "MossCoveredAndSuitCardsAreNotPairs",
            TableBuilder().table(spade(1), kMossCovered).table(heart(12)).table(0, kSpadeCard).table(club(9)),
            {-1, -1}},
        // The buried club queen would pair with the ace; only pile tops count.
        HintCase{"PileTopWithATableCard",
                 TableBuilder()
                     .table(spade(1))
                     .table(heart(4))
                     .waste(club(12))
                     .waste(diamond(10))
                     .reserve(club(9)),
                 {1, 4}},
        HintCase{"PilesAloneNeverPair",
                 TableBuilder().table(spade(1)).faceDown().waste(kJoker).reserve(heart(5)),
                 {-1, -1}},
        HintCase{"Nothing", TableBuilder().table(spade(1)).table(heart(3)).stock(club(2)), {-1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintPassTest, NoPairKeepsTheLastTip) {
    build(TableBuilder().table(spade(1)).table(heart(12)).table(club(4)).table(diamond(4)).stock(club(2)));
    table_->findHint();
    ASSERT_TRUE(state().pairAvailable);
    // Removing the ace and queen leaves two fours, which make no pair. The removal itself updates
    // pairAvailable, with no second findHint() call.
    tapPair(0, 1);
    EXPECT_FALSE(state().pairAvailable);
    EXPECT_EQ(std::set<int>({state().tipFirst, state().tipSecond}), (std::set<int>{0, 1}));
}

// Three same-suit pairs (1 + 12, 2 + 11, 3 + 10) rank equally. The seeds are fixed, so the outcome
// repeats from run to run; more than one first tip is enough to pass.
TEST_F(HintPassTest, RandomStartsChooseBetweenEqualPairs) {
    TableBuilder builder;
    builder.table(spade(1)).table(spade(12)).table(heart(2)).table(heart(11)).table(club(3)).table(club(10));
    std::set<int> firsts;
    for (long seed = 1; seed <= 20; ++seed) {
        // Declared before the table, so it is destroyed after it.
        common::Random random(seed);
        auto table = builder.build(random);
        table->findHint();
        firsts.insert(table->state().tipFirst);
    }
    EXPECT_GT(firsts.size(), 1u);
}

}  // namespace
}  // namespace rules
