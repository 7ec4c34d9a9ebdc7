// The shuffle, the joker and the fireworks' targets.

#include "table/rules/boosters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "table/rules/scoring.h"
#include "tests/table/rules/table_builder.h"

namespace rules {

// Small card tables are built with TableBuilder, one booster is run on them, and the state it
// leaves is compared with numbers worked out by hand. Card indices follow the order in which the
// builder adds the cards, and nearly all the expected values rest on that. A CardPair used as a
// target holds two such indices, with -1 in second for a single card. Choosing targets leaves the
// state alone; the firing tests then play the list in order through the table's ordinary removal
// and tap calls. The rocket angles at the end need no table.
void PrintTo(const CardPair& pair, std::ostream* out) {
    *out << "(" << pair.first << ", " << pair.second << ")";
}

namespace {

class BoostersTest : public testing::TableTest {
  protected:
    // Only the first `count` slots hold targets, so the rest are cut off and cannot affect a
    // comparison.
    std::vector<CardPair> targets(const FireworkTargets& found) const {
        return {found.targets.begin(), found.targets.begin() + found.count};
    }
    // Fires one target the way the rockets do.
    RemovalResult fire(CardPair target) {
        // A negative second index marks a single, which has no partner to be tapped with and is
        // removed directly.
        if (target.second < 0) return table_->removeSingleCard(target.first);
        // The first tap only selects the card; the second completes the match, so its removal is
        // the one returned.
        table_->tapCard(target.first);
        return table_->tapCard(target.second).removal;
    }
};

// Sorting drops the information about which card holds which value, so two states compare equal
// when the same values were merely dealt to different cards.
std::vector<int> sortedCodes(const StageState& state, const std::vector<int>& cards) {
    std::vector<int> codes;
    for (int i : cards) codes.push_back(state.cards[i].code());
    std::sort(codes.begin(), codes.end());
    return codes;
}

// ---- Shuffle

TEST_F(BoostersTest, ShuffleSendsThePilesBackAndTurnsEveryCardInPlayFaceDown) {
    // Table cards take indices 0 to 5, the stock 6 and 7, the waste 8 and 9, the reserve 10 and
    // 11. A modifier such as withBonus or faceDown applies to the card added just before it, so
    // the bonus belongs to card 2.
    build(TableBuilder()
              .table(spade(1))
              .table(heart(12))
              .table(club(5))
              .withBonus(10, 8)
              .table(diamond(6))
              .faceDown()
              .table(heart(7), kTwinCover)
              .table(club(9), kHeartCard)
              .stock(club(2))
              .stock(club(3))
              .waste(spade(4))
              .waste(spade(5))
              .reserve(diamond(1))
              .reserve(diamond(2)));
    // Ace and queen add up to 13, so cards 0 and 1 are matched and out of play before the shuffle.
    tapPair(0, 1);
    // Card 2 is left selected, which gives the shuffle a selection to drop; it is reported as {2,
    // -1}.
    table_->tapCard(2);
    const StageState before = state();
    // These are the cards whose values may change hands: 0 and 1 are already matched, 4 is a twin
    // cover and 5 a suit card.
    const std::vector<int> dealtAnew = {2, 3, 6, 7, 8, 9, 10, 11};

    const ShuffleResult result = table_->shuffle();
    EXPECT_EQ(result.dropped, (std::array<int, 2>{2, -1}));
    // Cards 4 and 5 are listed although they keep their values, because they are turned face down
    // with the others.
    EXPECT_EQ(result.cards, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    ASSERT_EQ(result.scatter.size(), result.cards.size());
    for (const auto& offsets : result.scatter) {
        EXPECT_TRUE(offsets[0] >= 0 && offsets[0] <= 60 && offsets[1] >= 0 && offsets[1] <= 60);
    }
    EXPECT_EQ(result.bonusesCleared, std::vector<int>{2});
    // The waste above the stock, the reserve above the waste, each in its own order.
    const int expectedOrder[] = {2, 3, 4, 5};
    // The stock's own cards 6 and 7 hold orders 0 and 1, so waste cards 8 and 9 continue with 2
    // and 3, and reserve cards 10 and 11 with 4 and 5.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(card(8 + k).location(), kInStock);
        EXPECT_EQ(card(8 + k).order(), expectedOrder[k]);
    }
    EXPECT_EQ(state().stockCount, 6);
    EXPECT_EQ(state().wasteCount + state().reserveCount, 0);
    EXPECT_TRUE(testing::countersAgree(state()));
    for (int i : result.cards) {
        EXPECT_FALSE(card(i).faceUp()) << i;
        EXPECT_EQ(card(i).extraScore() + card(i).extraGold(), 0) << i;
    }
    // Matched cards stay as they were; twin covers and suit cards keep their values.
    EXPECT_EQ(card(0), before.cards[0]);
    EXPECT_EQ(card(1), before.cards[1]);
    EXPECT_EQ(card(4).code(), heart(7));
    EXPECT_EQ(card(5).code(), club(9));
    // The values are only dealt out again.
    EXPECT_EQ(sortedCodes(state(), dealtAnew), sortedCodes(before, dealtAnew));
}

// Card 3 is a twin cover, so card 2 is the last plain card on the table, and card 4 is the first
// one in the piles.
TEST_F(BoostersTest, ShuffleDealsTheLastPlainTableCardAndTheFirstPlainPileCardOneRank) {
    // Every rank in the pool comes twice, so whatever rank comes first, a pair can be made of it.
    for (long seed = 1; seed <= 20; ++seed) {
        // Seeding before each build makes every round repeatable, so the seed in a failure message
        // is enough to replay that deal.
        random_.seed(seed);
        build(TableBuilder()
                  .table(spade(5))
                  .table(heart(9))
                  .table(club(7))
                  .table(diamond(4), kTwinCover)
                  .stock(diamond(5))
                  .stock(spade(9))
                  .waste(diamond(7)));
        const ShuffleResult result = table_->shuffle();
        ASSERT_EQ(result.pairedCards, (CardPair{2, 4})) << "seed " << seed;
        EXPECT_EQ(rankOf(card(2).code()), rankOf(card(4).code())) << "seed " << seed;
    }
}

TEST_F(BoostersTest, ShuffleMakesNoPairOfJokersOrWithCardZero) {
    // Card 2 and card 3 are in the right places for a pair, but the pool holds nothing except
    // jokers, so there is no rank to share.
    build(TableBuilder().table(kJoker).table(spade(3), kSpadeCard).table(kJoker).stock(kJoker));
    EXPECT_EQ(table_->shuffle().pairedCards, CardPair{});
    EXPECT_EQ(card(2).code(), kJoker);

    // The pool has two fives, yet the key on card 1 leaves card 0 as the only plain table card,
    // and no pair is reported for it.
    build(TableBuilder().table(spade(5)).table(heart(2), kKey).stock(club(5)).stock(diamond(8)));
    EXPECT_EQ(table_->shuffle().pairedCards, CardPair{});
}

// ---- Joker

TEST_F(BoostersTest, JokerGoesOnTopOfTheWasteAndTheHintSeesIt) {
    build(TableBuilder().table(heart(5)).table(spade(7)).waste(club(3)).stock(club(8)));
    // Selects a card so that adding the joker has something to drop.
    table_->tapCard(1);
    const JokerResult first = table_->addJoker();
    EXPECT_EQ(first.dropped, (std::array<int, 2>{1, -1}));
    // The joker is appended behind the four dealt cards, so their indices 0 to 3 stay valid.
    ASSERT_EQ(first.joker, 4);
    EXPECT_EQ(card(4), (CardRecord{{kPlain, kOnWaste, kJoker, 1, 0, 0, 0, 1, 0, 0, 0}}));
    EXPECT_EQ(state().pileTop(kOnWaste), 4);
    // The open cards 5, 7 and 3 contain no two that add up to 13, so the pair has to include the
    // joker. It may stand on either side of the hint.
    EXPECT_TRUE(state().pairAvailable);
    EXPECT_TRUE(state().tipFirst == 4 || state().tipSecond == 4);

    const JokerResult second = table_->addJoker();
    EXPECT_EQ(card(second.joker).order(), 2);  // on the first joker
    EXPECT_EQ(state().pileTop(kOnWaste), second.joker);
    EXPECT_TRUE(testing::countersAgree(state()));
}

// ---- Fireworks: targets

struct TargetCase {
    // Also used as the suffix of the generated test's name, so it must be unique and made of
    // letters and digits only.
    const char* name;
    TableBuilder table;
    std::vector<CardPair> targets;  // in firing order; either card of a pair may come first
};

void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

class FireworkTargetTest : public BoostersTest, public ::testing::WithParamInterface<TargetCase> {};

// Accepts a pair in either order; its place in the firing list is still checked by the caller.
bool samePair(CardPair found, CardPair expected) {
    return found == expected || found == CardPair{expected.second, expected.first};
}

TEST_P(FireworkTargetTest, ChoosesThePairsOfTheFirstPriorityThatHasAny) {
    const TargetCase& c = GetParam();
    build(c.table);
    // Kept to show that choosing targets is a pure query: firing is a separate step.
    const StageState before = state();
    const FireworkTargets found = table_->chooseFireworkTargets();
    // The flag is set whenever no pair was found, even if no single could be chosen either, as in
    // NoPlayableCardNoTarget.
    EXPECT_EQ(found.singles, c.targets.empty());
    const std::vector<CardPair> chosen = targets(found);
    // Stops the test on a size mismatch, since the loop below indexes both lists with the same k.
    ASSERT_EQ(chosen.size(), c.targets.size()) << ::testing::PrintToString(chosen);
    for (size_t k = 0; k < chosen.size(); ++k) {
        EXPECT_TRUE(samePair(chosen[k], c.targets[k])) << k << ": " << ::testing::PrintToString(chosen[k]);
    }
    EXPECT_EQ(state(), before);
}

// A suit card pairs by suit, so a heart 4 and a spade 6 marked kHeartCard are a target although
// their ranks add up to 10. In the last case the table holds ranks 1 to 4 as cards 0 to 3, the
// waste 12 and 11 as cards 4 and 5, the reserve 10 and 9 as cards 6 and 7. The tops go first: 5
// with 1 (11 + 2), 7 with 3 (9 + 4). Then come the cards beneath them: 4 with 0 (12 + 1), 6 with 2
// (10 + 3).
INSTANTIATE_TEST_SUITE_P(
    Priorities, FireworkTargetTest,
    ::testing::Values(
        TargetCase{"OpenPair", TableBuilder().table(spade(1)).table(heart(12)).table(club(5)), {{0, 1}}},
        TargetCase{"OpenPlainAndItsSuitCard",
                   TableBuilder().table(heart(4)).table(spade(6), kHeartCard).table(club(5)),
                   {{0, 1}}},
        TargetCase{"SuitCardTakesAnOpenPileTop",
                   TableBuilder().table(spade(6), kHeartCard).table(club(5)).waste(heart(4)),
                   {{2, 0}}},
        TargetCase{"OpenCardAndAFaceDownOne",
                   TableBuilder().table(spade(1)).table(heart(12)).faceDown().table(club(5)),
                   {{0, 1}}},
        TargetCase{"OpenPlainAndAFaceDownSuitCard",
                   TableBuilder().table(heart(4)).table(spade(6), kHeartCard).faceDown(),
                   {{0, 1}}},
        TargetCase{"TwoFaceDownCards",
                   TableBuilder().table(spade(1)).faceDown().table(heart(12)).faceDown().table(club(5)),
                   {{0, 1}}},
        TargetCase{"FaceDownPlainAndAFaceDownSuitCard",
                   TableBuilder().table(heart(4)).faceDown().table(spade(6), kHeartCard).faceDown(),
                   {{0, 1}}},
        TargetCase{"OpenPairsFirstThenOneFaceDownThenAny",
                   TableBuilder()
                       .table(spade(1))
                       .faceDown()
                       .table(heart(12))
                       .faceDown()
                       .table(spade(2))
                       .table(heart(11))
                       .faceDown()
                       .table(club(3))
                       .table(diamond(10)),
                   {{4, 5}, {2, 3}, {0, 1}}},
        TargetCase{
            "NoPlayableCardNoTarget",
            TableBuilder().table(spade(1), kLock).table(heart(12), kTwinCover).table(heart(11), kMossCovered),
            {}},
        TargetCase{"PilesWaitWhileTheTableHasAPair",
                   TableBuilder().table(spade(1)).table(heart(12)).table(spade(2)).waste(heart(11)),
                   {{0, 1}}},
        TargetCase{"PileTopsFirstThenEachPileFromTheTop",
                   TableBuilder()
                       .table(spade(1))
                       .table(spade(2))
                       .table(spade(3))
                       .table(spade(4))
                       .waste(heart(12))
                       .waste(heart(11))
                       .reserve(heart(10))
                       .reserve(heart(9)),
                   {{5, 1}, {7, 3}, {4, 0}, {6, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoostersTest, AtMostFivePairsAreChosen) {
    TableBuilder builder;
    // Ranks 1 to 6 each get their complement to 13, which makes six separate pairs, one more than
    // there are slots.
    for (int rank = 1; rank <= 6; ++rank) builder.table(spade(rank)).table(heart(13 - rank));
    build(builder);
    const FireworkTargets found = table_->chooseFireworkTargets();
    ASSERT_EQ(found.count, kFireworkTargetSlots);
    std::vector<int> fired;
    for (const CardPair& pair : targets(found)) {
        EXPECT_EQ(pair.first / 2, pair.second / 2);  // the cards were added pair by pair
        fired.insert(fired.end(), {pair.first, pair.second});
    }
    // After sorting, a card chosen twice would stand beside itself, so finding no equal neighbours
    // proves that no card is fired twice.
    std::sort(fired.begin(), fired.end());
    EXPECT_EQ(std::adjacent_find(fired.begin(), fired.end()), fired.end());
}

TEST_F(BoostersTest, WithoutAnyPairOpenSinglesComeFirstThenTheFaceDownOnes) {
    build(TableBuilder()
              .table(spade(2))
              .table(spade(3))
              .faceDown()
              .table(club(4), kLock)
              .table(spade(5))
              .table(heart(2), kMossCovered));
    // No two of these ranks add up to 13. The locked card 2 and the moss-covered card 4 are passed
    // over, which leaves 0 and 3 open and 1 face down.
    const FireworkTargets found = table_->chooseFireworkTargets();
    EXPECT_TRUE(found.singles);
    ASSERT_EQ(found.count, 3);
    // The order among the open singles is not fixed, so the first two are sorted before they are
    // compared; only the face-down card has a set place, the last.
    std::vector<int> open = {found.targets[0].first, found.targets[1].first};
    std::sort(open.begin(), open.end());
    EXPECT_EQ(open, (std::vector<int>{0, 3}));
    EXPECT_EQ(found.targets[2].first, 1);
    for (const CardPair& single : targets(found)) EXPECT_EQ(single.second, -1);
}

TEST_F(BoostersTest, AtMostFiveSingles) {
    TableBuilder many;
    for (int rank = 1; rank <= 6; ++rank) many.table(spade(rank));  // no two of them add up to 13
    // The extra ace makes seven playable singles for five slots.
    build(many.table(heart(1)));
    EXPECT_EQ(table_->chooseFireworkTargets().count, kFireworkTargetSlots);
}

// ---- Fireworks: firing

TEST_F(BoostersTest, FiredPairScoresAsTheMatchWithItsChain) {
    build(TableBuilder().table(heart(1)).table(diamond(12)).table(club(5)).chain(2));
    const FireworkTargets found = table_->chooseFireworkTargets();
    ASSERT_EQ(found.count, 1);
    const RemovalResult removal = fire(found.targets[0]);
    EXPECT_EQ(removal.title, kRedPair);
    // The match is scored with the chain as it stood before firing, 2, and only then does the
    // chain grow to 3.
    EXPECT_EQ(state().score, scoreMatch(kRedPair, 2).points);
    EXPECT_EQ(state().comboChain, 3);
    EXPECT_EQ(card(0).location(), kMatched);
    EXPECT_EQ(card(1).location(), kMatched);
}

TEST_F(BoostersTest, FiredSinglesScoreFiveEachAndBreakTheChain) {
    // Starts with a running chain of -2, so the final 0 shows that the singles ended it.
    build(TableBuilder().table(spade(2)).table(spade(3)).table(spade(4)).chain(-2));
    const FireworkTargets found = table_->chooseFireworkTargets();
    ASSERT_EQ(found.count, 3);
    for (const CardPair& single : targets(found)) fire(single);
    EXPECT_EQ(state().score, 15);
    EXPECT_EQ(state().comboChain, 0);
    EXPECT_EQ(state().tableCount, 0);
}

TEST_F(BoostersTest, PilePairsFireFromTheTopAndTheGapsClose) {
    // Waste from the bottom: a partner of card 0, a card that pairs with nothing, a partner of card 1.
    build(TableBuilder().table(spade(1)).table(spade(2)).waste(heart(12)).waste(club(5)).waste(heart(11)));
    const FireworkTargets found = table_->chooseFireworkTargets();
    // The waste top 4 goes with card 1 (11 + 2) and is fired first; card 2 goes with card 0 (12 +
    // 1) while card 3 still lies on it.
    ASSERT_EQ(targets(found), (std::vector<CardPair>{{4, 1}, {2, 0}}));
    for (const CardPair& pair : targets(found)) fire(pair);
    // Card 3 began at order 1, between the two fired cards. It sinks to 0 when card 2 leaves from
    // under it, and is then both the bottom and the top of the waste.
    EXPECT_EQ(card(3).order(), 0);
    EXPECT_EQ(state().pileTop(kOnWaste), 3);
    EXPECT_EQ(state().tableCount, 0);
    EXPECT_TRUE(testing::countersAgree(state()));
}

// ---- Rockets

struct AngleCase {
    // Angles are in degrees, measured from +y towards +x: (0, 5) gives 0 and (4, 0) gives 90.
    Vec2 motion;
    float angle;
};

void PrintTo(const AngleCase& c, std::ostream* out) {
    *out << "motion (" << c.motion.x << ", " << c.motion.y << ")";
}

class RocketAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(RocketAngleTest, FacesItsMotion) {
    const AngleCase& c = GetParam();
    // The second argument is the angle to keep when there is no motion to face, which is why (0,
    // 0) expects 33.
    EXPECT_NEAR(rocketAngle(c.motion, 33), c.angle, 1e-4);
}

// Motions with negative y give angles past 90 instead of wrapping to negative ones: (-2, -2) is
// 225, not -135, while (-4, 0) is still -90.
INSTANTIATE_TEST_SUITE_P(Motions, RocketAngleTest,
                         ::testing::Values(AngleCase{{0, 5}, 0}, AngleCase{{3, 3}, 45},
                                           AngleCase{{-3, 3}, -45}, AngleCase{{4, 0}, 90},
                                           AngleCase{{-4, 0}, -90}, AngleCase{{2, -2}, 135},
                                           AngleCase{{-2, -2}, 225}, AngleCase{{0, -7}, 180},
                                           AngleCase{{0, 0}, 33}));

}  // namespace
}  // namespace rules
