/*
 * Pins the numbering of card codes and card kinds, and the way one code is taken out of a list.
 * Codes run thirteen to a suit in the order spades, hearts, clubs, diamonds, with the joker at 53
 * behind them. The parameterised tests feed tables of literal numbers to the functions, while the
 * plain tests walk whole ranges. The list tests hand over a vector that the call changes, so they
 * compare both the returned code and the codes that remain.
 */
#include "common/base/cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace cards {
namespace {

// Level files and scenario scripts hold codes as numbers, so the numbers themselves are pinned here.
struct CodeCase {
    int code;
    int suit;
    int rank;
    bool red;
    bool king;
};

class CardCodeTest : public ::testing::TestWithParam<CodeCase> {};

// Checks both directions for one code: 25 is 13 + 12, so it splits into hearts and queen, and
// hearts with queen must build 25 again.
TEST_P(CardCodeTest, SuitRankColourAndKing) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(suitOf(c.code), c.suit);
    EXPECT_EQ(rankOf(c.code), c.rank);
    EXPECT_EQ(isRed(c.code), c.red);
    EXPECT_EQ(isKing(c.code), c.king);
    EXPECT_EQ(codeOf(c.suit, c.rank), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CardCodeTest,
    ::testing::Values(CodeCase{1, kSpades, kAce, false, false}, CodeCase{13, kSpades, kKing, false, true},
                      CodeCase{14, kHearts, kAce, true, false}, CodeCase{25, kHearts, kQueen, true, false},
                      CodeCase{31, kClubs, 5, false, false}, CodeCase{37, kClubs, kJack, false, false},
                      CodeCase{52, kDiamonds, kKing, true, true}),
    [](const auto& info) { return "Code" + std::to_string(info.param.code); });

// Splitting and rebuilding must lose nothing over the whole range, which the few codes in the
// table above cannot show.
TEST(CardCodeTest, EveryPlainCodeComesBackFromItsSuitAndRank) {
    for (int code = 1; code <= kLastPlainCode; ++code) {
        ASSERT_TRUE(isPlainCode(code));
        EXPECT_EQ(codeOf(suitOf(code), rankOf(code)), code);
    }
}

TEST(CardCodeTest, NeitherTheJokerNorAValuelessCardIsAPlainCardOrAKing) {
    for (int code : {kNoCode, kJoker}) {
        EXPECT_FALSE(isPlainCode(code)) << code;
        EXPECT_FALSE(isKing(code)) << code;  // a card without a value never leaves alone
    }
    EXPECT_TRUE(isJoker(53));
    EXPECT_FALSE(isJoker(kLastPlainCode));
}

// The kinds as the level data numbers them, and which of them the deck gives a value.
TEST(CardKindTest, KindsThatTakeAValueFromTheDeck) {
    const std::vector<int> valueless = {kTwinCover, kSpadeCard,   kHeartCard,
                                        kClubCard,  kDiamondCard, kInvisible};
    EXPECT_EQ(valueless, (std::vector<int>{3, 6, 7, 8, 9, 10}));
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        // The expected answer comes from the pinned list: a kind takes a deck value exactly when
        // it is not in that list.
        const bool listed = std::find(valueless.begin(), valueless.end(), kind) != valueless.end();
        EXPECT_EQ(receivesDeckValue(kind), !listed) << "kind " << kind;
    }
    EXPECT_EQ(kLastKind, 17);
}

TEST(CardKindTest, SuitCardsTakeTheirSuit) {
    EXPECT_EQ(suitOfSuitCard(kSpadeCard), kSpades);
    EXPECT_EQ(suitOfSuitCard(kHeartCard), kHearts);
    EXPECT_EQ(suitOfSuitCard(kClubCard), kClubs);
    EXPECT_EQ(suitOfSuitCard(kDiamondCard), kDiamonds);
    EXPECT_FALSE(isSuitCard(kLock));
    // kInvisible is 10, directly after the diamond card at 9, so this holds the upper end of the
    // suit kinds.
    EXPECT_FALSE(isSuitCard(kInvisible));
}

// ---- getPlotTitle ------------------------------------------------------------------------------

struct PlotCase {
    const char* name;
    std::vector<int> codes;
    int rank;
    int suit;  // a constraint: suit + 1, 0 any
    int taken;
    std::vector<int> left;
};

class GetPlotTitleTest : public ::testing::TestWithParam<PlotCase> {};

// The call returns a code and also erases it from the vector, keeping the order of the others, so
// it works on a copy of the const parameter. In RankAndSuit, {27, 18, 31, 5} with rank 5 and suit
// 3 (clubs) passes over 18, a heart, takes 31 and leaves {27, 18, 5}.
TEST_P(GetPlotTitleTest, TakesTheFirstMatchOrElseTheLastCode) {
    const PlotCase& c = GetParam();
    std::vector<int> codes = c.codes;
    EXPECT_EQ(getPlotTitle(codes, c.rank, c.suit), c.taken);
    EXPECT_EQ(codes, c.left);
}

// Codes: 5 = spade 5, 18 = heart 5, 31 = club 5, 27 = club ace, 13 = spade king, 53 the joker.
INSTANTIATE_TEST_SUITE_P(Cases, GetPlotTitleTest,
                         ::testing::Values(PlotCase{"AnyCodeIsTheFront", {27, 5, 18}, 0, 0, 27, {5, 18}},
                                           PlotCase{"FirstOfTheRank", {27, 18, 5}, 5, 0, 18, {27, 5}},
                                           PlotCase{"RankAndSuit", {27, 18, 31, 5}, 5, 3, 31, {27, 18, 5}},
                                           PlotCase{"RankAndRedSuit", {5, 18, 31}, 5, 2, 18, {5, 31}},
                                           PlotCase{"SuitOnly", {18, 27, 31}, 0, 3, 27, {18, 31}},
                                           PlotCase{"NoRankTakesTheLast", {27, 18, 5}, 13, 0, 5, {27, 18}},
                                           PlotCase{"RankFourteenMatchesNothing", {13, 18}, 14, 0, 18, {13}},
                                           PlotCase{"RankOfWrongSuitTakesTheLast", {5, 31}, 5, 2, 31, {5}},
                                           PlotCase{"JokerCountsAsAnAce", {30, 53, 1}, 1, 0, 53, {30, 1}},
                                           PlotCase{"JokerHasNoSuit", {53, 1}, 1, 1, 1, {53}},
                                           PlotCase{"EmptyListGivesNoCode", {}, 5, 0, kNoCode, {}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace cards
