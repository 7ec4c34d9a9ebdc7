#pragma once
// A lower bound on the steps that still clear the pyramid from a classic state, for the solver's A*.
// It never overstates (the solver's answers stay exact) and answers kDead when the state provably
// cannot be won, which is what lets the solver prove a deal unsolvable without walking every state.
//
// Two parts, counted on different steps so that they add up:
//
// Removals. The ranks r and 13 - r form a group; each removal takes at most one pyramid card of each
// rank of one group, or one king. With a and b pyramid cards of the two ranks and m the most pairs
// that can be made between them (cards on one line of covering never meet, so m can be below
// min(a, b)), the group needs at least a + b - m removals, each king one. Those a - m and b - m
// cards left over must each be taken with a stock card of the partner rank; when the stock and waste
// hold fewer, the state is dead.
//
// Reaching the stock. A stock card that must be used lies under other cards of the stock or the
// waste, and each of those has to go first: by a draw, a recycle or a removal within the stock and
// waste (steps the first part does not count), or by a removal with a pyramid card. Such a removal
// is free only while its group can absorb it: a removal that takes the pyramid card a pair would
// have used adds one removal to the group. Whatever cannot be absorbed is counted one step each.
// The bound adds, for the stock card that is dearest to reach among those that must be used, what
// reaching it costs at least.

#include <array>
#include <cstdint>
#include <vector>

#include "tools/levelcheck/classic_rules.h"

namespace levelcheck {

class ClassicBound {
  public:
    static constexpr int kDead = 1 << 10;

    explicit ClassicBound(const ClassicRules& rules);

    int stepsLeft(const ClassicState& state) const;

  private:
    static constexpr int kGroups = kPairSum / 2;  // ranks 1 + 12, ..., 6 + 7
    static constexpr int kGroupCards = 8;         // at most four of each rank in the pyramid

    // One group's pyramid cards in a state: `low` of rank g + 1 and `high` of its partner rank,
    // `pairs` the most pairs among them.
    struct GroupCount {
        int8_t low = 0;
        int8_t high = 0;
        int8_t pairs = 0;
    };
    using GroupCounts = std::array<GroupCount, kGroups>;
    // What a group's pyramid cards can still take of the stock cards a walk passes, per side (0 the
    // group's low rank, 1 its high rank): `takers`, the pyramid cards of the other rank not yet
    // counted, and `slack`, the cards taken less the pyramid cards of the other rank no pair needs.
    struct GroupRoom {
        std::array<int8_t, 2> takers{};
        std::array<int8_t, 2> slack{};
    };
    using GroupRooms = std::array<GroupRoom, kGroups>;
    using ReachCosts = std::array<int, kStockCards>;
    // A stock card's group, and whether it has the group's low rank; kings have none.
    struct StockGroup {
        int8_t group = 0;
        bool low = false;
    };
    using StockGroups = std::array<StockGroup, kStockCards>;
    class Absorbed;

    // What the bound needs of the pyramid alone. Many states share a pyramid, so the facts are kept
    // in a small cache by pyramid (small enough to stay in the processor's cache beside the solver's
    // table: hence the bytes of GroupCount).
    struct PyramidFacts {
        uint32_t pyramid = ~0u;  // no pyramid: they have 28 bits
        int removals = 0;        // removals the pyramid's cards need at least
        GroupCounts counts{};
        GroupRooms rooms{};       // before a walk has passed any stock card
        uint32_t wanted = 0;      // stock cards of a rank some pyramid card must be taken with
        uint32_t absorbable = 0;  // stock cards of a rank some pyramid card could be taken with
        // An uncovered king or two uncovered cards that pair: the next removal needs no stock card.
        bool firstRemovalFree = false;
        uint32_t openPartners = 0;  // else the stock cards an uncovered pyramid card pairs with
        uint32_t ranks = 0;         // bit r set when a pyramid card has rank r
    };
    static constexpr int kFactsCacheBits = 12;

    const PyramidFacts& pyramidFacts(uint32_t pyramid) const;
    int pairsAmong(int group, uint32_t pyramid) const;
    // The fewest stock and waste cards that must go before one of `openPartners` in play is playable.
    static int firstRemovalCost(const ClassicState& state, uint32_t openPartners);
    static int cardsInTheWay(const ClassicState& state, int card);
    // What reaching each wanted stock card in play costs at least, by its number; others are left at
    // zero.
    ReachCosts reachCosts(const ClassicState& state, const PyramidFacts& facts, uint32_t wanted) const;
    // The highest waste card that no card left can take (a king always goes alone), 0 when none: the
    // waste cards under it are out of reach until the waste turns over.
    int highestBlocker(uint32_t pyramidRanks, uint32_t stock, uint32_t waste) const;
    // Bit r set when a card of rank r is among them.
    uint32_t pyramidRanks(uint32_t pyramid) const;
    uint32_t stockRanks(uint32_t stockCards) const;
    // The cheapest cost of reaching `needed` of the candidate stock cards, the dearest of them counted.
    static int neededReachCost(const ReachCosts& costs, uint32_t candidates, int needed);

    const ClassicRules& rules_;
    StockGroups stockGroups_{};
    // Per pyramid card, its bit among its group's cards (rank g + 1 first, then its partner rank).
    std::array<uint8_t, kPyramidCards> groupBit_{};
    std::array<uint32_t, kGroups> groupCards_{};
    // Per group, for each subset of its pyramid cards still on the table, the most pairs it allows.
    std::array<std::array<uint8_t, 1 << kGroupCards>, kGroups> pairsBySubset_{};
    // Filled as states ask; the bound's answers do not depend on what it holds.
    mutable std::vector<PyramidFacts> factsCache_ = std::vector<PyramidFacts>(1 << kFactsCacheBits);
};

}  // namespace levelcheck
