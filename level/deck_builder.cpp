#include "level/deck_builder.h"

#include <algorithm>
#include <array>

namespace level {
namespace {

// From this level on the stage row gives the number of deck copies itself.
constexpr int kFirstLevelWithStageCopies = 145;
constexpr int kJokerLevel = 3;
constexpr int kJokersPerGift = 2;

bool receivesValue(int kind, int rank) {
    return rank != kRankNoValue && cards::receivesDeckValue(kind);
}

// The cards the number of deck copies is sized for: plain cards, twins and plain keys and locks.
bool sizesTheDeck(int kind, int rank) {
    return rank != kRankNoValue && (kind == cards::kPlain || kind == cards::kHiddenTwin ||
                                    kind == cards::kKey || kind == cards::kLock);
}

struct TableCard {
    int kind;
    int rank;
    int suit;
};

std::vector<TableCard> tableCards(const LayoutRow& layout) {
    std::vector<TableCard> cards(tableCardCount(layout));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int record = static_cast<int>(i) + 1;
        cards[i] = {layoutField(layout, record, kFieldKind), layoutField(layout, record, kFieldRank),
                    layoutField(layout, record, kFieldSuit)};
    }
    return cards;
}

std::vector<int> allowedCodes(const GenRow& gen) {
    std::vector<int> codes;
    for (int genSuit = 0; genSuit < cards::kSuitCount; ++genSuit) {
        if (gen[kGenClubs + genSuit] == 0) continue;
        for (int rank = cards::kAce; rank <= cards::kKing; ++rank) {
            if (gen[kGenFirstRank + rank - 1] != 0) codes.push_back(cards::codeOf(kGenSuits[genSuit], rank));
        }
    }
    return codes;
}

// d copies of the allowed list, of which the first F codes make the deck.
struct DeckPlan {
    int copies = 0;
    int size = 0;
};

DeckPlan planDeck(int levelNumber, const LevelRows& rows, const std::vector<TableCard>& cards,
                  int allowedCount) {
    const auto counted = std::count_if(
        cards.begin(), cards.end(), [](const TableCard& card) { return sizesTheDeck(card.kind, card.rank); });
    DeckPlan plan;
    plan.copies = levelNumber < kFirstLevelWithStageCopies ? static_cast<int>(counted + 3) / allowedCount
                                                           : rows.stage[kStageDeckCopies];
    const int predefinedSize = rows.predefined[kPredefinedStockSize];
    if (predefinedSize < 1) {
        plan.copies += 1;
        plan.size = plan.copies * allowedCount;
    } else {
        plan.size = predefinedSize;
        plan.copies = (predefinedSize + allowedCount - 1) / allowedCount;
    }
    return plan;
}

// Draws each code among the first (size - drawn) codes still in the pool, so the deck is a random
// order of the pool's first `size` codes.
std::vector<int> drawRandomDeck(std::vector<int> pool, int size, common::Random& random) {
    std::vector<int> deck;
    deck.reserve(size);
    for (int drawn = 0; drawn < size; ++drawn) {
        const auto picked = pool.begin() + random.below(size - drawn);
        deck.push_back(*picked);
        pool.erase(picked);
    }
    return deck;
}

std::vector<int> randomDeck(int levelNumber, const LevelRows& rows, const std::vector<TableCard>& cards,
                            common::Random& random) {
    const std::vector<int> allowed = allowedCodes(rows.gen);
    if (allowed.empty()) return {};
    const DeckPlan plan = planDeck(levelNumber, rows, cards, static_cast<int>(allowed.size()));
    std::vector<int> pool;
    pool.reserve(static_cast<std::size_t>(plan.copies) * allowed.size());
    for (int copy = 0; copy < plan.copies; ++copy) pool.insert(pool.end(), allowed.begin(), allowed.end());
    return drawRandomDeck(std::move(pool), plan.size, random);
}

// A scripted deck is dealt as it stands: each card that takes a value takes the next code.
std::vector<int> dealInOrder(const std::vector<TableCard>& cards, std::vector<int>& deck) {
    std::vector<int> codes(cards.size(), 0);
    auto next = deck.begin();
    for (std::size_t i = 0; i < cards.size() && next != deck.end(); ++i) {
        if (receivesValue(cards[i].kind, cards[i].rank)) codes[i] = *next++;
    }
    deck.erase(deck.begin(), next);
    return codes;
}

// A random deck serves the constrained cards first, so that they find their rank or suit before the
// free cards take codes from the front.
std::vector<int> dealByConstraints(const std::vector<TableCard>& cards, std::vector<int>& deck) {
    std::vector<int> codes(cards.size(), 0);
    const std::array<bool (*)(const TableCard&), 3> passes = {
        [](const TableCard& card) { return card.rank != cards::kAnyRank; },
        [](const TableCard& card) { return card.rank == cards::kAnyRank && card.suit != cards::kAnySuit; },
        [](const TableCard& card) { return card.rank == cards::kAnyRank && card.suit == cards::kAnySuit; },
    };
    for (const auto& inPass : passes) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (receivesValue(cards[i].kind, cards[i].rank) && inPass(cards[i])) {
                codes[i] = cards::getPlotTitle(deck, cards[i].rank, cards[i].suit);
            }
        }
    }
    return codes;
}

// Inserting before a drawn position, never after the last card, keeps the deck's bottom card in
// place.
void insertAtRandom(std::vector<int>& deck, int code, common::Random& random) {
    const int position = random.below(static_cast<int>(deck.size()));
    deck.insert(deck.begin() + position, code);
}

void addBandageCopies(const std::vector<TableCard>& cards, const std::vector<int>& codes,
                      std::vector<int>& deck, common::Random& random) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].kind == cards::kBandaged && codes[i] != cards::kNoCode)
            insertAtRandom(deck, codes[i], random);
    }
}

void addJokers(int levelNumber, bool twoJokers, std::vector<int>& deck, common::Random& random) {
    const int jokers = (levelNumber == kJokerLevel ? kJokersPerGift : 0) + (twoJokers ? kJokersPerGift : 0);
    for (int i = 0; i < jokers; ++i) insertAtRandom(deck, cards::kJoker, random);
}

}  // namespace

DealtDeck buildDeck(int levelNumber, const LevelRows& rows, bool twoJokers,
                    const std::vector<int>& fileSequence, common::Random& random) {
    const std::vector<TableCard> cards = tableCards(rows.layout);
    DealtDeck dealt;
    dealt.sequenceFromFile = !fileSequence.empty();
    std::vector<int> deck =
        dealt.sequenceFromFile ? fileSequence : randomDeck(levelNumber, rows, cards, random);
    if (dealt.sequenceFromFile) {
        dealt.tableCodes = dealInOrder(cards, deck);
    } else {
        dealt.tableCodes = dealByConstraints(cards, deck);
        addBandageCopies(cards, dealt.tableCodes, deck, random);
    }
    addJokers(levelNumber, twoJokers, deck, random);
    dealt.stock = std::move(deck);
    return dealt;
}

}  // namespace level
