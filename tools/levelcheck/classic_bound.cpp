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

// A reach cost that stands for no way at all, above any real one.
constexpr int kNoRoute = 1 << 6;

}  // namespace

// What the stock cards of a range cost to leave, kept up to date as the range grows card by card:
// the solver asks it for every stock card of every state it reaches.
class ClassicBound::LeavingCost {
  public:
    LeavingCost(const ClassicRules& rules, const GroupCounts& counts) : rules_(rules), counts_(counts) {}

    int total() const { return total_; }

    void add(int stockCard) {
        const int rank = rules_.stockRank(stockCard);
        if (rank == kKing) {
            ++total_;
            return;
        }
        const int group = groupOf(rank);
        total_ -= groupCost(group);
        ++ranks_[rank];
        total_ += groupCost(group);
    }

  private:
    int groupCost(int group) const {
        const GroupCount& count = counts_[group];
        const int lows = ranks_[lowRank(group)];
        const int highs = ranks_[highRank(group)];
        // Stock cards that no pyramid card is left to take go by a step of their own.
        const int takenByHighs = std::min(lows, count.high);
        const int takenByLows = std::min(highs, count.low);
        // The pyramid cards no pair can use absorb as many; each one beyond costs a removal.
        const int beyond =
            std::max({0, takenByLows - (count.low - count.pairs), takenByHighs - (count.high - count.pairs)});
        return lows - takenByHighs + highs - takenByLows + beyond;
    }

    const ClassicRules& rules_;
    const GroupCounts& counts_;
    std::array<int, kKing + 1> ranks_{};
    int total_ = 0;
};

ClassicBound::ClassicBound(const ClassicRules& rules) : rules_(rules) {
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

int ClassicBound::stepsLeft(const ClassicState& state) const {
    int removals = std::popcount(state.pyramid & rules_.pyramidCardsOfRank(kKing));
    GroupCounts counts;
    bool needsStock = false;
    for (int group = 0; group < kGroups; ++group) {
        GroupCount& count = counts[group];
        count.low = std::popcount(state.pyramid & rules_.pyramidCardsOfRank(lowRank(group)));
        count.high = std::popcount(state.pyramid & rules_.pyramidCardsOfRank(highRank(group)));
        count.pairs = count.low > 0 && count.high > 0 ? pairsAmong(group, state.pyramid) : 0;
        removals += count.low + count.high - count.pairs;
        const int stockHighs = std::popcount(state.inPlay & rules_.stockCardsOfRank(highRank(group)));
        const int stockLows = std::popcount(state.inPlay & rules_.stockCardsOfRank(lowRank(group)));
        if (count.low - count.pairs > stockHighs || count.high - count.pairs > stockLows) return kDead;
        needsStock = needsStock || count.low > count.pairs || count.high > count.pairs;
    }
    const int first = firstRemovalCost(state);
    if (first == kDead) return kDead;
    if (!needsStock) return removals + first;
    const ReachCosts costs = reachCosts(state, counts);
    int reach = first;
    for (int group = 0; group < kGroups; ++group) {
        const GroupCount& count = counts[group];
        const uint32_t stockHighs = state.inPlay & rules_.stockCardsOfRank(highRank(group));
        const uint32_t stockLows = state.inPlay & rules_.stockCardsOfRank(lowRank(group));
        reach = std::max(reach, neededReachCost(costs, stockHighs, count.low - count.pairs));
        reach = std::max(reach, neededReachCost(costs, stockLows, count.high - count.pairs));
    }
    return reach >= kNoRoute ? kDead : removals + reach;
}

int ClassicBound::firstRemovalCost(const ClassicState& state) const {
    const uint32_t open = ClassicRules::uncovered(state.pyramid);
    if (open == 0 || (open & rules_.pyramidCardsOfRank(kKing)) != 0) return 0;
    int cheapest = kDead;
    for (uint32_t cards = open; cards != 0; cards &= cards - 1) {
        const int partner = kPairSum - rules_.pyramidRank(std::countr_zero(cards));
        if ((open & rules_.pyramidCardsOfRank(partner)) != 0) return 0;
        for (uint32_t stock = state.inPlay & rules_.stockCardsOfRank(partner); stock != 0;
             stock &= stock - 1) {
            cheapest = std::min(cheapest, cardsInTheWay(state, std::countr_zero(stock)));
        }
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

ClassicBound::ReachCosts ClassicBound::reachCosts(const ClassicState& state,
                                                  const GroupCounts& counts) const {
    ReachCosts costs{};
    const uint32_t stock = state.inPlay & stockRange(state.next, kStockCards);
    const uint32_t waste = state.inPlay & stockRange(0, state.next);
    // The stock's cards wait for those above them.
    LeavingCost ahead(rules_, counts);
    for (uint32_t cards = stock; cards != 0; cards &= cards - 1) {
        const int card = std::countr_zero(cards);
        costs[card] = ahead.total();
        ahead.add(card);
    }
    // The waste's cards wait for those drawn after them, and a card that nothing can take before the
    // waste turns over keeps every card under it out of reach ...
    const uint32_t takers = pyramidRanks(state.pyramid) | stockRanks(stock) | 1u << kKing;
    LeavingCost above(rules_, counts);
    bool blocked = false;
    for (uint32_t cards = waste; cards != 0;) {
        const int card = std::bit_width(cards) - 1;
        cards &= ~(1u << card);
        costs[card] = blocked ? kNoRoute : above.total();
        above.add(card);
        const int rank = rules_.stockRank(card);
        blocked = blocked || (takers & (1u << (rank == kKing ? kKing : kPairSum - rank))) == 0;
    }
    if (state.recycles == kMaxRecycles) return costs;
    // ... or for the rest of the stock, a recycle and the waste's cards drawn before them.
    LeavingCost around = ahead;
    for (uint32_t cards = waste; cards != 0; cards &= cards - 1) {
        const int card = std::countr_zero(cards);
        costs[card] = std::min(costs[card], 1 + around.total());
        around.add(card);
    }
    return costs;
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
    std::array<int, 4> cheapest{};
    int n = 0;
    for (; candidates != 0; candidates &= candidates - 1) cheapest[n++] = costs[std::countr_zero(candidates)];
    std::nth_element(cheapest.begin(), cheapest.begin() + needed - 1, cheapest.begin() + n);
    return cheapest[needed - 1];
}

}  // namespace levelcheck
