#pragma once
// The rules of standard Pyramid solitaire, over a compact state the solver can hash.
//
// Pyramid card i is numbered row by row from the top; card (row r, column c) is covered by the two
// cards (r + 1, c) and (r + 1, c + 1) and is playable ("uncovered") once both have left. A removal
// can therefore uncover up to two cards.
//
// The stock and the waste never reorder the stock's cards: a draw moves the stock's top card onto the
// waste, and a recycle turns the whole waste back into the stock in its first order. So the 24 stock
// cards keep their dealt order and only three facts describe both piles: which stock cards are still
// in play, where the stock begins (the cards in play before that point lie on the waste, the last of
// them on top), and how many recycles were used.
//
// One step is one of:
//   - a removal: an uncovered pyramid king, the stock's top king or the waste's top king alone; or
//     two cards whose ranks add up to 13, taken from two uncovered pyramid cards, an uncovered pyramid
//     card with the stock's top or the waste's top, or the stock's top with the waste's top.
//     One king or one pair is one step either way.
//   - a draw: the stock's top card onto the waste, while the stock holds any.
//   - a recycle: the waste back into the stock, once the stock is empty and the waste is not, at most
//     kMaxRecycles times in a game.
// The game is won when the pyramid is empty; cards may stay in the stock and the waste.

#include <array>
#include <bit>
#include <cstdint>

#include "tools/levelcheck/classic_deck.h"

namespace levelcheck {

constexpr int kMaxRecycles = 2;

struct ClassicState {
    uint32_t pyramid = 0;  // bit i: pyramid card i is still on the table
    uint32_t inPlay = 0;   // bit j: stock card j (in dealt order) is not removed, in the stock or the waste
    uint8_t next = 0;      // the stock's top card in dealt order, kStockCards when the stock is empty
    uint8_t recycles = 0;

    // 59 bits; each state has exactly one key because `next` always names a card in play (or the end).
    uint64_t key() const {
        return uint64_t{pyramid} | uint64_t{inPlay} << kPyramidCards | uint64_t{next} << kNextShift |
               uint64_t{recycles} << kRecyclesShift;
    }
    static ClassicState fromKey(uint64_t key) {
        return ClassicState{static_cast<uint32_t>(key & ((1u << kPyramidCards) - 1)),
                            static_cast<uint32_t>((key >> kPyramidCards) & ((1u << kStockCards) - 1)),
                            static_cast<uint8_t>((key >> kNextShift) & 31),
                            static_cast<uint8_t>(key >> kRecyclesShift)};
    }
    bool operator==(const ClassicState&) const = default;

    static constexpr int kNextShift = kPyramidCards + kStockCards;
    static constexpr int kRecyclesShift = kNextShift + 5;
};

enum class ClassicMove : uint8_t { kRemove, kDraw, kRecycle };

class ClassicRules {
  public:
    explicit ClassicRules(const ClassicDeck& deck);

    ClassicState start() const;
    static bool cleared(const ClassicState& state) { return state.pyramid == 0; }

    // The pyramid cards of the mask that no card of the mask covers.
    static uint32_t uncovered(uint32_t pyramid) {
        // Row r starts at card r (r + 1) / 2; its card c is covered by cards c and c + 1 of the row below.
        uint32_t open = pyramid & ~((1u << (kPyramidCards - kPyramidRows)) - 1);
        for (int row = 0, start = 0; row < kPyramidRows - 1; start += ++row) {
            const uint32_t cards = (pyramid >> start) & ((1u << (row + 1)) - 1);
            const uint32_t below = (pyramid >> (start + row + 1)) & ((1u << (row + 2)) - 1);
            open |= (cards & ~(below | below >> 1)) << start;
        }
        return open;
    }
    // Pyramid cards that are never uncovered together with card i: those that cover it, directly or
    // through others, and those it covers.
    static uint32_t unpairable(int i) { return unpairable_[i]; }

    // Stock card numbers (dealt order), or -1 when the pile is empty.
    static int stockTop(const ClassicState& state) { return state.next < kStockCards ? state.next : -1; }
    static int wasteTop(const ClassicState& state) {
        const uint32_t below = state.inPlay & ((1u << state.next) - 1);
        return below != 0 ? 31 - std::countl_zero(below) : -1;
    }

    int pyramidRank(int i) const { return deck_[i].rank; }
    int stockRank(int j) const { return deck_[kPyramidCards + j].rank; }
    uint32_t pyramidCardsOfRank(int rank) const { return pyramidOfRank_[rank]; }
    uint32_t stockCardsOfRank(int rank) const { return stockOfRank_[rank]; }

    // Every legal step from the state, as visit(ClassicMove, ClassicState after).
    template <class Visit>
    void forEachMove(const ClassicState& state, Visit&& visit) const;

    // The removals by the kind of card they take, as visit(ClassicState after); `open` is
    // uncovered(state.pyramid). Together they are every removal, each once.
    // Pyramid cards alone: a king, or two uncovered cards that pair.
    template <class Visit>
    void forEachPyramidRemoval(const ClassicState& state, uint32_t open, Visit&& visit) const;
    // The waste's top card alone or with a pyramid card.
    template <class Visit>
    void forEachWasteTopRemoval(const ClassicState& state, uint32_t open, Visit&& visit) const;
    // The stock's top card: alone, with a pyramid card or with the waste's top.
    template <class Visit>
    void forEachStockTopRemoval(const ClassicState& state, uint32_t open, Visit&& visit) const;

    // The state once these cards have left; whether they may leave is the caller's to know.
    static ClassicState removed(ClassicState state, uint32_t pyramidCards, uint32_t stockCards) {
        state.pyramid &= ~pyramidCards;
        state.inPlay &= ~stockCards;
        state.next = firstInPlayFrom(state.inPlay, state.next);
        return state;
    }
    // The state after a draw or a recycle, for a caller that knows the step is legal.
    static ClassicState drawn(ClassicState state) {
        state.next = firstInPlayFrom(state.inPlay, state.next + 1);
        return state;
    }
    static ClassicState recycled(ClassicState state) {
        state.next = firstInPlayFrom(state.inPlay, 0);
        ++state.recycles;
        return state;
    }

  private:
    // The first stock card in play at or after `from`, kStockCards when there is none.
    static uint8_t firstInPlayFrom(uint32_t inPlay, int from) {
        const uint32_t rest = from < kStockCards ? inPlay >> from : 0;
        return static_cast<uint8_t>(rest != 0 ? from + std::countr_zero(rest) : kStockCards);
    }

    // Each uncovered pyramid card of the partner rank, taken with the given stock card.
    template <class Visit>
    void forEachPyramidPartner(const ClassicState& state, uint32_t open, int stockCard, Visit&& visit) const;

    static const std::array<uint32_t, kPyramidCards> unpairable_;

    ClassicDeck deck_;
    std::array<uint32_t, kKing + 1> pyramidOfRank_{};
    std::array<uint32_t, kKing + 1> stockOfRank_{};
};

template <class Visit>
void ClassicRules::forEachMove(const ClassicState& state, Visit&& visit) const {
    const uint32_t open = uncovered(state.pyramid);
    const auto removal = [&](const ClassicState& after) { visit(ClassicMove::kRemove, after); };
    forEachPyramidRemoval(state, open, removal);
    forEachWasteTopRemoval(state, open, removal);
    forEachStockTopRemoval(state, open, removal);
    if (stockTop(state) >= 0) {
        visit(ClassicMove::kDraw, drawn(state));
    } else if (wasteTop(state) >= 0 && state.recycles < kMaxRecycles) {
        visit(ClassicMove::kRecycle, recycled(state));
    }
}

template <class Visit>
void ClassicRules::forEachPyramidRemoval(const ClassicState& state, uint32_t open, Visit&& visit) const {
    for (uint32_t cards = open; cards != 0; cards &= cards - 1) {
        const int i = std::countr_zero(cards);
        const uint32_t card = 1u << i;
        const int rank = pyramidRank(i);
        if (rank == kKing) {
            visit(removed(state, card, 0));
            continue;
        }
        // Partners numbered above i only, so that each pair comes once.
        const uint32_t partners = open & pyramidOfRank_[kPairSum - rank] & ~((card << 1) - 1);
        for (uint32_t p = partners; p != 0; p &= p - 1) visit(removed(state, card | (p & -p), 0));
    }
}

template <class Visit>
void ClassicRules::forEachWasteTopRemoval(const ClassicState& state, uint32_t open, Visit&& visit) const {
    const int waste = wasteTop(state);
    if (waste < 0) return;
    if (stockRank(waste) == kKing) visit(removed(state, 0, 1u << waste));
    forEachPyramidPartner(state, open, waste, visit);
}

template <class Visit>
void ClassicRules::forEachStockTopRemoval(const ClassicState& state, uint32_t open, Visit&& visit) const {
    const int top = stockTop(state);
    if (top < 0) return;
    const int rank = stockRank(top);
    if (rank == kKing) visit(removed(state, 0, 1u << top));
    forEachPyramidPartner(state, open, top, visit);
    const int waste = wasteTop(state);
    if (waste >= 0 && stockRank(waste) + rank == kPairSum)
        visit(removed(state, 0, (1u << top) | (1u << waste)));
}

template <class Visit>
void ClassicRules::forEachPyramidPartner(const ClassicState& state, uint32_t open, int stockCard,
                                         Visit&& visit) const {
    const int rank = stockRank(stockCard);
    if (rank == kKing) return;
    for (uint32_t p = open & pyramidOfRank_[kPairSum - rank]; p != 0; p &= p - 1) {
        visit(removed(state, p & -p, 1u << stockCard));
    }
}

}  // namespace levelcheck
