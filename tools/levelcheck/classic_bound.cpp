#include "tools/levelcheck/classic_bound.h"

#include <algorithm>
#include <bit>

namespace levelcheck {
namespace {

int lowRank(int group) {
    return group + 1;
}

int highRank(int group) {
    return kPairSum - lowRank(group);
}

int groupOf(int rank) {
    return std::min(rank, kPairSum - rank) - 1;
}

// The most pairs between the present cards of one group: each low card with a high card it can meet.
int maxMatching(const std::array<std::array<bool, 4>, 4>& meets, uint32_t lows, uint32_t highs) {
    if (lows == 0) return 0;
    const int low = std::countr_zero(lows);
    int best = maxMatching(meets, lows & (lows - 1), highs);  // this low card left unpaired
    for (uint32_t rest = highs; rest != 0; rest &= rest - 1) {
        const int high = std::countr_zero(rest);
        if (meets[low][high])
            best = std::max(best, 1 + maxMatching(meets, lows & (lows - 1), highs & ~(1u << high)));
    }
    return best;
}

// Stock cards numbered from `from` up to, not including, `to`.
uint32_t stockRange(int from, int to) {
    return ((1u << to) - 1) & ~((1u << from) - 1);
}

// The bits up to the highest one of the mask, that one included; none for an empty mask.
uint32_t upToHighest(uint32_t mask) {
    return mask == 0 ? 0 : ~0u >> std::countl_zero(mask);
}

// A reach cost that stands for no way at all, above any real one.
constexpr int kNoRoute = 1 << 6;

}  // namespace

// The stock cards of a walk that removals the pyramid makes anyway can take, kept up to date as the
// walk goes on: every other card in the way costs a step of its own. Only cards of a rank whose
// partner rank is in the pyramid ("absorbable") are added.
class ClassicBound::Absorbed {
  public:
    Absorbed(const StockGroups& stockGroups, const GroupRooms& rooms)
        : stockGroups_(stockGroups), rooms_(rooms) {}

    int count() const { return total_; }

    void add(int stockCard) {
        const StockGroup place = stockGroups_[stockCard];
        GroupRoom& room = rooms_[place.group];
        const int side = place.low ? 0 : 1;
        if (room.takers[side] == 0) return;
        --room.takers[side];
        // The card is taken for free unless it makes the pyramid cards it uses outnumber those no
        // pair needs by more than the other side already does.
        total_ += room.slack[side] < std::max<int>(0, room.slack[1 - side]);
        ++room.slack[side];
    }

  private:
    const StockGroups& stockGroups_;
    GroupRooms rooms_;
    int total_ = 0;
};

ClassicBound::ClassicBound(const ClassicRules& rules) : rules_(rules) {
    for (int card = 0; card < kStockCards; ++card) {
        const int rank = rules.stockRank(card);
        if (rank != kKing)
            stockGroups_[card] = {static_cast<int8_t>(groupOf(rank)), rank == lowRank(groupOf(rank))};
    }
    for (int group = 0; group < kGroups; ++group) {
        std::array<int, kGroupCards> cards{};
        int lows = 0;
        int highs = 0;
        for (int i = 0; i < kPyramidCards; ++i) {
            const int rank = rules.pyramidRank(i);
            if (rank != lowRank(group) && rank != highRank(group)) continue;
            const int local = rank == lowRank(group) ? lows++ : 4 + highs++;
            cards[local] = i;
            groupBit_[i] = static_cast<uint8_t>(1u << local);
            groupCards_[group] |= 1u << i;
        }
        std::array<std::array<bool, 4>, 4> meets{};
        for (int low = 0; low < lows; ++low) {
            for (int high = 0; high < highs; ++high) {
                meets[low][high] = (ClassicRules::unpairable(cards[low]) & (1u << cards[4 + high])) == 0;
            }
        }
        for (uint32_t subset = 0; subset < (1u << kGroupCards); ++subset) {
            pairsBySubset_[group][subset] =
                static_cast<uint8_t>(maxMatching(meets, subset & 15, subset >> 4));
        }
    }
}

int ClassicBound::pairsAmong(int group, uint32_t pyramid) const {
    uint32_t subset = 0;
    for (uint32_t cards = pyramid & groupCards_[group]; cards != 0; cards &= cards - 1) {
        subset |= groupBit_[std::countr_zero(cards)];
    }
    return pairsBySubset_[group][subset];
}

const ClassicBound::PyramidFacts& ClassicBound::pyramidFacts(uint32_t pyramid) const {
    PyramidFacts& facts = factsCache_[(pyramid * 0x9E3779B1u) >> (32 - kFactsCacheBits)];
    if (facts.pyramid == pyramid) return facts;
    facts = PyramidFacts{};
    facts.pyramid = pyramid;
    facts.removals = std::popcount(pyramid & rules_.pyramidCardsOfRank(kKing));
    for (int group = 0; group < kGroups; ++group) {
        GroupCount& count = facts.counts[group];
        count.low = static_cast<int8_t>(std::popcount(pyramid & rules_.pyramidCardsOfRank(lowRank(group))));
        count.high = static_cast<int8_t>(std::popcount(pyramid & rules_.pyramidCardsOfRank(highRank(group))));
        count.pairs = static_cast<int8_t>(count.low > 0 && count.high > 0 ? pairsAmong(group, pyramid) : 0);
        facts.removals += count.low + count.high - count.pairs;
        const uint32_t stockHighs = rules_.stockCardsOfRank(highRank(group));
        const uint32_t stockLows = rules_.stockCardsOfRank(lowRank(group));
        // Low stock cards are taken by the high pyramid cards, and the other way round.
        facts.rooms[group] = {
            {count.high, count.low},
            {static_cast<int8_t>(count.pairs - count.high), static_cast<int8_t>(count.pairs - count.low)}};
        if (count.low > count.pairs) facts.wanted |= stockHighs;
        if (count.high > count.pairs) facts.wanted |= stockLows;
        if (count.low > 0) facts.absorbable |= stockHighs;
        if (count.high > 0) facts.absorbable |= stockLows;
    }
    const uint32_t open = ClassicRules::uncovered(pyramid);
    facts.firstRemovalFree = open == 0 || (open & rules_.pyramidCardsOfRank(kKing)) != 0;
    for (uint32_t cards = open; cards != 0 && !facts.firstRemovalFree; cards &= cards - 1) {
        const int partner = kPairSum - rules_.pyramidRank(std::countr_zero(cards));
        facts.firstRemovalFree = (open & rules_.pyramidCardsOfRank(partner)) != 0;
        facts.openPartners |= rules_.stockCardsOfRank(partner);
    }
    facts.ranks = pyramidRanks(pyramid);
    return facts;
}

int ClassicBound::stepsLeft(const ClassicState& state) const {
    const PyramidFacts& facts = pyramidFacts(state.pyramid);
    for (int group = 0; group < kGroups; ++group) {
        const GroupCount& count = facts.counts[group];
        if (count.low - count.pairs >
                std::popcount(state.inPlay & rules_.stockCardsOfRank(highRank(group))) ||
            count.high - count.pairs > std::popcount(state.inPlay & rules_.stockCardsOfRank(lowRank(group))))
            return kDead;
    }
    const int first = facts.firstRemovalFree ? 0 : firstRemovalCost(state, facts.openPartners);
    if (first == kDead) return kDead;
    const uint32_t wanted = state.inPlay & facts.wanted;
    if (wanted == 0) return facts.removals + first;
    const ReachCosts costs = reachCosts(state, facts, wanted);
    int reach = first;
    for (int group = 0; group < kGroups; ++group) {
        const GroupCount& count = facts.counts[group];
        const uint32_t stockHighs = state.inPlay & rules_.stockCardsOfRank(highRank(group));
        const uint32_t stockLows = state.inPlay & rules_.stockCardsOfRank(lowRank(group));
        reach = std::max(reach, neededReachCost(costs, stockHighs, count.low - count.pairs));
        reach = std::max(reach, neededReachCost(costs, stockLows, count.high - count.pairs));
    }
    return reach >= kNoRoute ? kDead : facts.removals + reach;
}

int ClassicBound::firstRemovalCost(const ClassicState& state, uint32_t openPartners) {
    int cheapest = kDead;
    for (uint32_t stock = state.inPlay & openPartners; stock != 0; stock &= stock - 1) {
        cheapest = std::min(cheapest, cardsInTheWay(state, std::countr_zero(stock)));
    }
    return cheapest;
}

int ClassicBound::cardsInTheWay(const ClassicState& state, int card) {
    const int next = state.next;
    if (card >= next) return std::popcount(state.inPlay & stockRange(next, card));
    int count = std::popcount(state.inPlay & stockRange(card + 1, next));
    if (state.recycles < kMaxRecycles) {
        const uint32_t inTheWay = stockRange(next, kStockCards) | stockRange(0, card);
        count = std::min(count, 1 + std::popcount(state.inPlay & inTheWay));
    }
    return count;
}

ClassicBound::ReachCosts ClassicBound::reachCosts(const ClassicState& state, const PyramidFacts& facts,
                                                  uint32_t wanted) const {
    const uint32_t absorbable = state.inPlay & facts.absorbable;
    ReachCosts costs;  // only the wanted cards' costs are set, and only they are read
    const uint32_t stock = state.inPlay & stockRange(state.next, kStockCards);
    const uint32_t waste = state.inPlay & stockRange(0, state.next);
    const uint32_t wantedWaste = wanted & waste;
    // Past the last card wanted, a walk only matters to the walk round the recycle.
    const bool roundTheRecycle = wantedWaste != 0 && state.recycles < kMaxRecycles;
    // The stock's cards wait for those above them.
    Absorbed ahead(stockGroups_, facts.rooms);
    const uint32_t stockWalked = roundTheRecycle ? stock : stock & upToHighest(wanted & stock);
    for (uint32_t cards = stockWalked & absorbable; cards != 0; cards &= cards - 1) {
        const int card = std::countr_zero(cards);
        costs[card] = std::popcount(stock & stockRange(0, card)) - ahead.count();
        ahead.add(card);
    }
    if (wantedWaste == 0) return costs;
    // The waste's cards wait for those drawn after them, and a card that nothing can take before the
    // waste turns over keeps every card under it out of reach ...
    const uint32_t buried = stockRange(0, highestBlocker(facts.ranks, stock, waste));
    Absorbed above(stockGroups_, facts.rooms);
    const uint32_t lowestWanted = wantedWaste & -wantedWaste;
    for (uint32_t cards = waste & absorbable & ~(lowestWanted - 1); cards != 0;) {
        const int card = std::bit_width(cards) - 1;
        cards &= ~(1u << card);
        costs[card] = buried & (1u << card)
                          ? kNoRoute
                          : std::popcount(waste & stockRange(card + 1, kStockCards)) - above.count();
        above.add(card);
    }
    if (!roundTheRecycle) return costs;
    // ... or for the rest of the stock, a recycle and the waste's cards drawn before them.
    Absorbed around = ahead;
    const int aroundStart = 1 + std::popcount(stock);
    for (uint32_t cards = waste & absorbable & upToHighest(wantedWaste); cards != 0; cards &= cards - 1) {
        const int card = std::countr_zero(cards);
        const int cost = aroundStart + std::popcount(waste & stockRange(0, card)) - around.count();
        costs[card] = std::min(costs[card], cost);
        around.add(card);
    }
    return costs;
}

int ClassicBound::highestBlocker(uint32_t pyramidRanks, uint32_t stock, uint32_t waste) const {
    const uint32_t takers = pyramidRanks | stockRanks(stock);
    uint32_t blockers = 0;
    for (int rank = 1; rank < kKing; ++rank) {
        if ((takers & (1u << (kPairSum - rank))) == 0) blockers |= rules_.stockCardsOfRank(rank);
    }
    blockers &= waste;
    return blockers == 0 ? 0 : std::bit_width(blockers) - 1;
}

uint32_t ClassicBound::pyramidRanks(uint32_t pyramid) const {
    uint32_t ranks = 0;
    for (int rank = 1; rank <= kKing; ++rank) {
        if (pyramid & rules_.pyramidCardsOfRank(rank)) ranks |= 1u << rank;
    }
    return ranks;
}

uint32_t ClassicBound::stockRanks(uint32_t stockCards) const {
    uint32_t ranks = 0;
    for (; stockCards != 0; stockCards &= stockCards - 1)
        ranks |= 1u << rules_.stockRank(std::countr_zero(stockCards));
    return ranks;
}

int ClassicBound::neededReachCost(const ReachCosts& costs, uint32_t candidates, int needed) {
    if (needed <= 0) return 0;
    // At most four candidates: an insertion sort of their costs.
    std::array<int, 4> cheapest{};
    int n = 0;
    for (; candidates != 0; candidates &= candidates - 1) {
        const int cost = costs[std::countr_zero(candidates)];
        int at = n++;
        for (; at > 0 && cheapest[at - 1] > cost; --at) cheapest[at] = cheapest[at - 1];
        cheapest[at] = cost;
    }
    return cheapest[needed - 1];
}

}  // namespace levelcheck
