#include "table/rules/card.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/table/rules/table_builder.h"

namespace rules {
namespace {

struct TitleCase {
    int lhs;
    int rhs;
    int chain;
    int title;
};

void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.lhs << " with " << c.rhs << ", chain " << c.chain;
}

class CompareTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(CompareTitleTest, GivesTheMatchKind) {
    const TitleCase& c = GetParam();
    EXPECT_EQ(compareTitle(c.lhs, c.rhs, c.chain), c.title) << c.lhs << " + " << c.rhs;
    // The pairing rule is symmetric except for the suit of a perfect pair, which both share.
    EXPECT_EQ(compareTitle(c.rhs, c.lhs, c.chain), c.title) << c.rhs << " + " << c.lhs;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, CompareTitleTest,
    ::testing::Values(TitleCase{spade(1), heart(12), 0, kMixedColours},  // ace of spades + queen of hearts
                      TitleCase{diamond(6), club(7), 0, kMixedColours},  //
                      TitleCase{spade(1), club(12), 0, kBlackPair},      // spade + club
                      TitleCase{heart(1), diamond(12), 0, kRedPair},     // heart + diamond
                      TitleCase{kJoker, club(4), 0, kJokerBlack},        //
                      TitleCase{kJoker, heart(13), 0, kJokerRed},        // a joker takes a king
                      TitleCase{kJoker, kJoker, 0, kJokerBlack},         // no chain: black
                      TitleCase{kJoker, kJoker, -3, kJokerBlack},        //
                      TitleCase{kJoker, kJoker, 1, kJokerRed},           // a red chain goes on
                      TitleCase{spade(1), spade(12), 0, kSpadePerfect},  //
                      TitleCase{heart(5), heart(8), 0, kHeartPerfect},   //
                      TitleCase{club(2), club(11), 0, kClubPerfect},     //
                      TitleCase{diamond(6), diamond(7), 0, kDiamondPerfect},  //
                      TitleCase{spade(1), heart(11), 0, kNoMatch},            // 12, not 13
                      TitleCase{spade(13), heart(13), 0, kNoMatch},           // two kings never pair
                      TitleCase{spade(13), kNoCode, 0, kNoMatch},             // a valueless card and a king
                      TitleCase{kNoCode, heart(12), 0, kNoMatch},             //
                      TitleCase{spade(6), heart(6), 0, kNoMatch}));           // ranks add up to 12

}  // namespace
}  // namespace rules
