#pragma once
// Small hand-made level tables for the level-mode tests: a few table cards placed so that some
// overlap, with the values and the stock given outright, set up through the rules core as a level is.

#include <memory>
#include <vector>

#include "common/base/random.h"
#include "level/deck_builder.h"
#include "level/level_tables.h"
#include "table/rules/table.h"

namespace levelcheck::testing {

struct SmallCard {
    int code;
    int x;
    int y;
    int kind = 1;  // plain
};

struct SmallLevel {
    std::vector<SmallCard> cards;  // lowest first: a later card lies above an earlier one it meets
    std::vector<int> stock;        // from its top
    int turnovers = 0;
    int reserveSlots = 1;
};

inline level::LevelRows smallRows(const SmallLevel& small) {
    level::LevelRows rows;
    for (size_t i = 0; i < small.cards.size(); ++i) {
        int* record = rows.layout.data() + (i + 1) * level::kRecordFields;
        record[level::kFieldKind] = small.cards[i].kind;
        record[level::kFieldLayer] = static_cast<int>(i) + 1;
        record[level::kFieldY] = small.cards[i].y;
        record[level::kFieldX] = small.cards[i].x;
    }
    rows.stage[level::kStageTurnovers] = small.turnovers;
    return rows;
}

// The table at the end of its opening deal: uncovered cards face up and the first hint searched.
inline std::unique_ptr<rules::Table> smallTable(const SmallLevel& small, common::Random& random) {
    level::DealtDeck deck;
    for (const SmallCard& card : small.cards) deck.tableCodes.push_back(card.code);
    deck.stock = small.stock;
    rules::TableLayout layout;
    layout.reserveSlots = small.reserveSlots;
    auto table =
        std::make_unique<rules::Table>(rules::initStatus(smallRows(small), deck, false), layout, random);
    table->updateCardFlipData();
    table->findHint();
    return table;
}

// A random small level: 3 to 6 table cards on a few spots that overlap their neighbours, up to 4
// stock cards (now and then a joker), values drawn from a few ranks so that pairs, kings and perfect
// pairs all turn up.
inline SmallLevel randomSmallLevel(common::Random& random) {
    constexpr int kSpotsX[] = {300, 360, 420, 600, 800};
    constexpr int kSpotsY[] = {300, 400};
    constexpr int kRanks[] = {1, 3, 6, 7, 10, 12, 13};
    auto code = [&] {
        return cards::kRanksPerSuit * random.below(cards::kSuitCount) + kRanks[random.below(7)];
    };
    SmallLevel small;
    const int tableCards = 3 + random.below(4);
    auto partnerOf = [&](int value) {
        return cards::codeOf(random.below(cards::kSuitCount), cards::kPairSum - cards::rankOf(value));
    };
    for (int i = 0; i < tableCards; ++i) {
        // Every other card is likely to pair with the one before it.
        const bool pairUp = i % 2 == 1 && !cards::isKing(small.cards[i - 1].code) && random.below(4) != 0;
        const int value = pairUp ? partnerOf(small.cards[i - 1].code) : code();
        small.cards.push_back({value, kSpotsX[random.below(5)], kSpotsY[random.below(2)]});
    }
    const int stockCards = random.below(5);
    for (int i = 0; i < stockCards; ++i) small.stock.push_back(random.below(8) == 0 ? cards::kJoker : code());
    small.turnovers = random.below(2);
    small.reserveSlots = 1 + random.below(2);
    return small;
}

// A large level as the late levels are: `tableCards` in rows of ten like a brick wall, each card
// lying on the two below it, and `stockCards`, the values dealt from shuffled whole decks so that
// every rank has its partners; two turnovers.
inline SmallLevel randomLargeLevel(common::Random& random, int tableCards, int stockCards) {
    constexpr int kRowCards = 10;
    std::vector<int> codes;
    while (static_cast<int>(codes.size()) < tableCards + stockCards) {
        for (int code = 1; code <= 52; ++code) codes.push_back(code);
    }
    for (int i = static_cast<int>(codes.size()) - 1; i > 0; --i)
        std::swap(codes[i], codes[random.below(i + 1)]);
    SmallLevel large;
    for (int i = 0; i < tableCards; ++i) {
        const int row = i / kRowCards;
        large.cards.push_back({codes[i], 100 + (i % kRowCards) * 100 + (row % 2) * 50, 600 - row * 40});
    }
    large.stock.assign(codes.begin() + tableCards, codes.begin() + tableCards + stockCards);
    large.turnovers = 2;
    return large;
}

}  // namespace levelcheck::testing
