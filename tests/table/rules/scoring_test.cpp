// Points, the colour chain, bonuses on cards and stars.

#include "table/rules/scoring.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/table/rules/table_builder.h"

namespace rules {
namespace {

// Checks the scoring functions directly with plain values, then checks through a real Table that a
// removal applies them. The chain is a signed number: red removals count up from 0, black ones
// count down, and a change of colour starts again at 1 or -1. The caller carries it from one
// scoreMatch call to the next. Random bonuses are checked by giving a second generator the same
// seed and repeating the draws by hand.
struct ScoreCase {
    const char* name;
    std::vector<int> titles;  // removals in order, from a chain of 0
    std::vector<int> points;
    int chain;       // after the last one
    int shownChain;  // of the last one
};

void PrintTo(const ScoreCase& c, std::ostream* out) {
    *out << c.name;
}

class ScoreSequenceTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreSequenceTest, PointsAndChain) {
    // titles and points must have the same length, since the loop reads both with one index.
    const ScoreCase& c = GetParam();
    int chain = 0;
    ScoreChange last;
    for (size_t i = 0; i < c.titles.size(); ++i) {
        last = scoreMatch(c.titles[i], chain);
        EXPECT_EQ(last.points, c.points[i]) << "removal " << i;
        // The new chain goes into the next call; without this each removal would score as the
        // first of its colour.
        chain = last.chain;
    }
    EXPECT_EQ(chain, c.chain);
    EXPECT_EQ(last.shownChain, c.shownChain);
}

// A coloured removal scores 10 times the length of the new chain, and a perfect one 20 more: the
// heart after two reds gives 3 * 10 + 20 = 50. Mixed colours score a flat 5 and set the chain to
// 0. The shown chain stops at 2 and -2, and a non-match shows 0 while the chain itself stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ScoreSequenceTest,
    ::testing::Values(
        ScoreCase{"RedRedRedBlack", {kRedPair, kRedPair, kRedPair, kBlackPair}, {10, 20, 30, 10}, -1, -1},
        ScoreCase{"HeartPerfectAfterTwoRed", {kRedPair, kRedPair, kHeartPerfect}, {10, 20, 50}, 3, 2},
        ScoreCase{"ChainAcrossAJoker", {kBlackPair, kJokerBlack, kRedPair}, {10, 20, 10}, 1, 1},
        ScoreCase{"MixedResetsTheChain", {kBlackPair, kBlackPair, kMixedColours}, {10, 20, 5}, 0, 0},
        // A red king leaves as a red pair; a black king after red starts a black chain.
        ScoreCase{"RedKingExtendsRed", {kRedPair, kRedPair, kingTitle(heart(13))}, {10, 20, 30}, 3, 2},
        ScoreCase{"BlackKingAfterRed", {kRedPair, kRedPair, kingTitle(spade(13))}, {10, 20, 10}, -1, -1},
        ScoreCase{"LongBlackChainShowsMinusTwo",
                  {kSpadePerfect, kClubPerfect, kBlackPair, kJokerBlack},
                  {30, 40, 30, 40},
                  -4,
                  -2},
        ScoreCase{"NoMatchScoresNothing", {kRedPair, kNoMatch}, {10, 0}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoringTest, TwoJokersFollowTheChain) {
    // Two jokers have no colour of their own. A red chain of 2 grows to 3, while a chain of 0
    // starts a black one at -1. Both calls must get the same chain.
    EXPECT_EQ(scoreMatch(compareTitle(kJoker, kJoker, 2), 2).chain, 3);
    EXPECT_EQ(scoreMatch(compareTitle(kJoker, kJoker, 0), 0).chain, -1);
}

TEST(ScoringTest, Stars) {
    // Reaching a threshold exactly is enough for its star: 299 still gives two, 300 gives three.
    const StarScores thresholds{100, 200, 300};
    EXPECT_EQ(starCount(99, thresholds), 0);
    EXPECT_EQ(starCount(100, thresholds), 1);
    EXPECT_EQ(starCount(299, thresholds), 2);
    EXPECT_EQ(starCount(300, thresholds), 3);
}

TEST(ScoringTest, CardBonusesAreDrawnOnlyOnAFirstAttemptFromLevelEight) {
    common::Random random(3);
    // A copy keeps the generator's position, so comparing the next number of both reveals any draw
    // made in between.
    const common::Random before = random;
    EXPECT_FALSE(rollCoinBonus(7, 1, random));
    EXPECT_FALSE(rollCoinBonus(8, 2, random));
    common::Random untouched = before;
    EXPECT_EQ(random.next(), untouched.next());  // no number was drawn

    // Some seed wins the 1-in-300 draw of 150; it must then be exactly that draw.
    for (long seed = 0; seed < 3000; ++seed) {
        common::Random roll(seed);
        common::Random copy(seed);
        // Wins and losses are both compared, so a draw with another range or another winning
        // number would show up.
        EXPECT_EQ(rollCoinBonus(8, 1, roll), copy.below(300) == 150);
    }
}

TEST(ScoringTest, JokerBonusGoesToThePlainTableCardWhoseDrawWins) {
    // Card 0 is the key, cards 1 and 2 are plain and card 3 is in the stock.
    const StageState state =
        TableBuilder().table(spade(1), kKey).table(spade(2)).table(spade(3)).stock(club(4)).state();
    for (long seed = 0; seed < 2000; ++seed) {
        common::Random random(seed);
        common::Random replay(seed);
        int expected = -1;
        for (int card : {1, 2}) {  // the key and the stock card take no draw
            // The draws are made in card order and the first win ends the search, so card 2 gets
            // the bonus just when the first draw misses and the second is 200.
            if (replay.below(300) == 200) {
                expected = card;
                break;
            }
        }
        ASSERT_EQ(pickJokerBonusCard(state, 9, 1, random), expected) << "seed " << seed;
    }
    common::Random random(1);
    EXPECT_EQ(pickJokerBonusCard(state, 9, 2, random), -1);
}

class RemovalScoringTest : public testing::TableTest {};

TEST_F(RemovalScoringTest, BonusesOnRemovedCardsAreCollected) {
    // withBonus() applies to the card added last, so it has to follow its table() call.
    build(TableBuilder().table(spade(1)).withBonus(10, 8).table(heart(12)).withBonus(20).table(club(5)).stock(
        club(2)));
    const RemovalResult removal = tapPair(0, 1).removal;
    EXPECT_EQ(removal.bonuses[0].extraScore, 10);
    EXPECT_EQ(removal.bonuses[0].extraGold, 8);
    EXPECT_EQ(removal.bonuses[1].extraScore, 20);
    // The two extra scores are added to the 5 points for a pair of mixed colours. The 8 gold is
    // reported apart and is not part of the score.
    EXPECT_EQ(state().score, 10 + 20 + 5);
    // The bonus is cleared from the record once it has been collected.
    EXPECT_EQ(card(0).extraScore(), 0);
    EXPECT_EQ(card(0).extraGold(), 0);
}

TEST_F(RemovalScoringTest, PerfectMatchSendsItsLabelToAFaceUpPlainCard) {
    build(TableBuilder()
              .table(spade(1))
              .table(spade(12))
              .table(club(5), kKey)
              .table(club(6))
              .table(club(7), kMossCovered)
              .stock(club(2)));
    const RemovalResult removal = tapPair(0, 1).removal;
    // First black removal, 10, plus 20 for the perfect match.
    EXPECT_EQ(removal.score.points, 30);
    EXPECT_TRUE(removal.score.perfect);
    EXPECT_TRUE(removal.perfect);
    EXPECT_EQ(removal.perfectSuit, cards::kSpades);
    // Card 2 is a key, card 4 lies under moss and card 5 is in the stock.
    EXPECT_EQ(removal.perfectBonusCard, 3);  // the only face-up plain card left
    // The removal just names the card; its extra score changes when the label lands. Two landings
    // bring it from 0 to 20.
    table_->landExtraScore(removal.perfectBonusCard);
    table_->landExtraScore(removal.perfectBonusCard);
    EXPECT_EQ(card(3).extraScore(), 20);  // two labels on one card stack
}

TEST_F(RemovalScoringTest, PerfectMatchWithNoFaceUpPlainCardSendsNoLabel) {
    build(TableBuilder().table(heart(1)).table(heart(12)).table(club(5), kKey).stock(club(2)));
    const RemovalResult removal = tapPair(0, 1).removal;
    EXPECT_EQ(removal.score.points, 30);
    // The match still earns its full points, and -1 tells the caller that there is no card to land
    // a label on.
    EXPECT_EQ(removal.perfectBonusCard, -1);
}

TEST_F(RemovalScoringTest, SingleCardRemovalScoresFiveAndResetsTheChain) {
    build(TableBuilder().table(spade(1)).table(heart(12)).stock(club(2)).chain(3));
    const RemovalResult removal = table_->removeSingleCard(0);
    EXPECT_EQ(removal.title, kMixedColours);
    // A single card has -1 as its partner here, unlike a lone king taken by a tap, which reports
    // itself as both cards.
    EXPECT_EQ(removal.second, -1);
    EXPECT_EQ(state().score, 5);
    EXPECT_EQ(state().comboChain, 0);
    EXPECT_EQ(card(0).location(), kMatched);
}

}  // namespace
}  // namespace rules
