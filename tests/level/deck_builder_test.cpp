#include "level/deck_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace level {
namespace {

using common::Random;

struct Card {
    int kind = 1;
    int rank = 0;
    int suit = 0;
};

constexpr int kClubs = 0, kSpades = 1, kHearts = 2, kDiamonds = 3;

// The rows of a level with these cards, drawing from these suits (generator flag order) and ranks.
LevelRows makeRows(const std::vector<Card>& cards, std::initializer_list<int> genSuits,
                   std::initializer_list<int> ranks, int stock = 0, int stageCopies = 0) {
    LevelRows rows;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        int* record = rows.layout.data() + (i + 1) * kRecordFields;
        record[kFieldKind] = cards[i].kind;
        record[kFieldRank] = cards[i].rank;
        record[kFieldSuit] = cards[i].suit;
        record[kFieldLayer] = 1;
    }
    for (int suit : genSuits) rows.gen[kGenClubs + suit] = 1;
    for (int rank : ranks) rows.gen[kGenFirstRank + rank - 1] = 1;
    rows.predefined[kPredefinedStockSize] = stock;
    rows.stage[kStageDeckCopies] = stageCopies;
    return rows;
}

std::vector<Card> plainCards(int count) {
    return std::vector<Card>(count);
}

using cards::rankOf;

// Every code the deal handed out, table and stock together, sorted.
std::vector<int> allCodes(const DealtDeck& dealt) {
    std::vector<int> codes = dealt.stock;
    for (int c : dealt.tableCodes) {
        if (c != 0) codes.push_back(c);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<int> sorted(std::vector<int> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
}

// ---- the random deck ---------------------------------------------------------------------------

// The allowed list in generator order (clubs, spades, hearts, diamonds), ranks ascending.
std::vector<int> allowedList(std::initializer_list<int> genSuits, std::initializer_list<int> ranks) {
    constexpr int kCodeSuit[4] = {cards::kClubs, cards::kSpades, cards::kHearts, cards::kDiamonds};
    std::vector<int> codes;
    for (int suit : genSuits) {
        for (int rank : ranks) codes.push_back(cards::codeOf(kCodeSuit[suit], rank));
    }
    return codes;
}

// The draw as the game describes it: each code picked among the first (size - drawn) codes left.
std::vector<int> referenceDraw(std::vector<int> pool, int size, Random random) {
    std::vector<int> deck;
    for (int drawn = 0; drawn < size; ++drawn) {
        const auto picked = pool.begin() + random.below(size - drawn);
        deck.push_back(*picked);
        pool.erase(picked);
    }
    return deck;
}

TEST(BuildDeck, LevelOneDealsItsRanksAndGivesMissingRanksTheLastCode) {
    const std::vector<int> ranks = {10, 11, 11, 13, 5, 12, 5, 6, 12};
    std::vector<Card> cards;
    for (int rank : ranks) cards.push_back({1, rank, 0});
    const auto suits = {kClubs, kSpades, kHearts, kDiamonds};
    const auto allowedRanks = {1, 2, 3, 10, 11, 12};
    const LevelRows rows = makeRows(cards, suits, allowedRanks);

    // j = 9 and C = 24 give one copy plus one, F = 24: the deck is a random order of the list.
    std::vector<int> expectedDeck = referenceDraw(allowedList(suits, allowedRanks), 24, Random(11));
    std::vector<int> expectedTable;
    for (int rank : ranks) expectedTable.push_back(cards::getPlotTitle(expectedDeck, rank, 0));

    Random random(11);
    const DealtDeck dealt = buildDeck(1, rows, false, {}, random);
    EXPECT_FALSE(dealt.sequenceFromFile);
    EXPECT_EQ(dealt.tableCodes, expectedTable);
    EXPECT_EQ(dealt.stock, expectedDeck);
    EXPECT_EQ(dealt.stock.size(), 15u);
    for (std::size_t i : {0u, 1u, 2u, 5u, 8u})
        EXPECT_EQ(rankOf(dealt.tableCodes[i]), ranks[i]) << "card " << i;
}

TEST(BuildDeck, LevelSixDrawsThirtySixOfAFortyEightCodePool) {
    const auto suits = {kClubs, kSpades, kHearts, kDiamonds};
    const auto ranks = {4, 5, 6, 7, 8, 9};
    const LevelRows rows = makeRows(plainCards(19), suits, ranks, 36);
    // All of the first copy, then the second copy's first twelve: clubs and spades 4 to 9.
    std::vector<int> expected = allowedList(suits, ranks);
    const std::vector<int> secondCopyHead = allowedList({kClubs, kSpades}, ranks);
    expected.insert(expected.end(), secondCopyHead.begin(), secondCopyHead.end());

    for (long seed : {1L, 2L, 3L}) {
        Random random(seed);
        const DealtDeck dealt = buildDeck(6, rows, false, {}, random);
        EXPECT_EQ(allCodes(dealt), sorted(expected)) << "seed " << seed;
        EXPECT_EQ(dealt.stock.size(), 17u);
    }
}

struct DeckSizeCase {
    const char* name;
    int level;
    std::vector<Card> cards;
    int stock;
    int stageCopies;
    std::size_t deckSize;
};

void PrintTo(const DeckSizeCase& c, std::ostream* out) {
    *out << c.name;
}

class DeckSize : public ::testing::TestWithParam<DeckSizeCase> {};

// The 24-code list of four suits and ranks 1 to 6; every card takes a value, so table and stock
// together are the whole deck.
TEST_P(DeckSize, FollowsTheCopiesRule) {
    const DeckSizeCase& c = GetParam();
    const LevelRows rows =
        makeRows(c.cards, {kClubs, kSpades, kHearts, kDiamonds}, {1, 2, 3, 4, 5, 6}, c.stock, c.stageCopies);
    Random random(5);
    EXPECT_EQ(allCodes(buildDeck(c.level, rows, false, {}, random)).size(), c.deckSize);
}

std::vector<Card> withMoss(int plain, int moss) {
    std::vector<Card> cards = plainCards(plain);
    cards.insert(cards.end(), moss, Card{15, 0, 0});
    return cards;
}

INSTANTIATE_TEST_SUITE_P(Cases, DeckSize,
                         ::testing::Values(
                             // (j + 3) / C copies, then one more.
                             DeckSizeCase{"FewCardsOneCopy", 10, plainCards(20), 0, 1, 24},
                             DeckSizeCase{"ManyCardsTwoCopies", 144, plainCards(21), 0, 1, 48},
                             // Only plain cards, twins, keys and locks count: moss cards leave j at 20.
                             DeckSizeCase{"MossDoesNotCount", 100, withMoss(20, 10), 0, 0, 24},
                             // From level 145 the stage row gives the copies.
                             DeckSizeCase{"StageCopiesZero", 145, plainCards(21), 0, 0, 24},
                             DeckSizeCase{"StageCopiesOne", 145, plainCards(21), 0, 1, 48},
                             // A set stock size is the deck size, whatever the copies.
                             DeckSizeCase{"StockSizeGiven", 145, plainCards(9), 40, 0, 40}),
                         [](const auto& info) { return info.param.name; });

TEST(BuildDeck, ConstrainedCardsAreServedBeforeFreeOnes) {
    // Deck {spade 5, heart 5, spade 5} in some order: the free card comes first in table order but
    // must not take the only heart before the heart card is served.
    const std::vector<Card> cards = {{1, 0, 0}, {1, 0, 2}, {1, 5, 1}};
    const LevelRows rows = makeRows(cards, {kSpades, kHearts}, {5}, 3);
    for (long seed = 0; seed < 20; ++seed) {
        Random random(seed);
        const DealtDeck dealt = buildDeck(10, rows, false, {}, random);
        EXPECT_EQ(dealt.tableCodes, (std::vector<int>{5, 18, 5})) << "seed " << seed;
        EXPECT_TRUE(dealt.stock.empty());
    }
}

TEST(BuildDeck, NoAllowedCodesGivesNoValues) {
    const LevelRows rows = makeRows(plainCards(9), {}, {});
    Random random(1);
    const DealtDeck dealt = buildDeck(10, rows, false, {}, random);
    EXPECT_EQ(dealt.tableCodes, std::vector<int>(9, 0));
    EXPECT_TRUE(dealt.stock.empty());
}

TEST(BuildDeck, BandagedCardAddsItsCodeOnceMoreWithoutAFileSequence) {
    std::vector<Card> cards = plainCards(8);
    cards.push_back({cards::kBandaged, 0, 0});
    const LevelRows rows = makeRows(cards, {kClubs, kSpades, kHearts, kDiamonds}, {1, 2, 3, 4, 5, 6});
    for (long seed = 0; seed < 10; ++seed) {
        Random random(seed);
        const DealtDeck dealt = buildDeck(10, rows, false, {}, random);
        const int bandaged = dealt.tableCodes.back();
        // The list holds each code once; the copy makes the bandaged code appear twice in all.
        EXPECT_EQ(std::count(dealt.stock.begin(), dealt.stock.end(), bandaged), 1) << "seed " << seed;
        EXPECT_EQ(dealt.stock.size(), 24u - 9u + 1u);
    }
}

// ---- jokers and random insertion -----------------------------------------------------------------

struct JokerCase {
    int level;
    bool twoJokers;
    long jokers;
};

void PrintTo(const JokerCase& c, std::ostream* out) {
    *out << "level " << c.level << (c.twoJokers ? ", two jokers" : ", one joker");
}

class Jokers : public ::testing::TestWithParam<JokerCase> {};

TEST_P(Jokers, AreInsertedButNeverLast) {
    const JokerCase& c = GetParam();
    const LevelRows rows =
        makeRows(plainCards(10), {kClubs, kSpades, kHearts, kDiamonds}, {1, 2, 3, 4, 5, 6});
    for (long seed = 0; seed < 30; ++seed) {
        Random random(seed);
        const DealtDeck dealt = buildDeck(c.level, rows, c.twoJokers, {}, random);
        EXPECT_EQ(std::count(dealt.stock.begin(), dealt.stock.end(), cards::kJoker), c.jokers)
            << "seed " << seed;
        EXPECT_NE(dealt.stock.back(), cards::kJoker) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Jokers,
                         ::testing::Values(JokerCase{3, false, 2}, JokerCase{3, true, 4},
                                           JokerCase{4, false, 0}, JokerCase{4, true, 2}));

// ---- file sequences ----------------------------------------------------------------------------

TEST(BuildDeck, FileSequenceDealsInTableOrderSkippingValuelessCards) {
    // Twin cover, rank-15 card, suit card and the unlooked kind 10 take no value; constraints are
    // not looked at.
    const std::vector<Card> cards = {{1, 13, 0}, {3, 0, 0}, {1, 15, 0}, {6, 0, 0}, {10, 0, 0}, {5, 0, 2}};
    const LevelRows rows = makeRows(cards, {kClubs}, {1});
    Random random(1);
    const DealtDeck dealt = buildDeck(10, rows, false, {7, 8, 9, 10}, random);
    EXPECT_TRUE(dealt.sequenceFromFile);
    EXPECT_EQ(dealt.tableCodes, (std::vector<int>{7, 0, 0, 0, 0, 8}));
    EXPECT_EQ(dealt.stock, (std::vector<int>{9, 10}));
}

TEST(BuildDeck, FileSequenceGetsNoBandageCopyButItsJokers) {
    const std::vector<Card> cards = {{cards::kBandaged, 0, 0}, {1, 0, 0}};
    const LevelRows rows = makeRows(cards, {kClubs}, {1});
    Random random(4);
    const DealtDeck dealt = buildDeck(3, rows, true, {20, 21, 22, 23, 24}, random);
    std::vector<int> withoutJokers;
    std::copy_if(dealt.stock.begin(), dealt.stock.end(), std::back_inserter(withoutJokers),
                 [](int c) { return c != cards::kJoker; });
    EXPECT_EQ(withoutJokers, (std::vector<int>{22, 23, 24}));
    EXPECT_EQ(dealt.stock.size(), 7u);
    EXPECT_EQ(dealt.stock.back(), 24);
}

TEST(BuildDeck, TooShortFileSequenceLeavesZerosAndAnEmptyStock) {
    const LevelRows rows = makeRows(plainCards(5), {kClubs}, {1});
    Random random(1);
    const DealtDeck dealt = buildDeck(10, rows, false, {30, 31}, random);
    EXPECT_EQ(dealt.tableCodes, (std::vector<int>{30, 31, 0, 0, 0}));
    EXPECT_TRUE(dealt.stock.empty());
}

}  // namespace
}  // namespace level
