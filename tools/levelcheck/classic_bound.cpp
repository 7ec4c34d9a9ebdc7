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

}  // namespace

ClassicBound::ClassicBound(const ClassicRules& rules) : rules_(rules) {
    for (int group = 0; group < kGroups; ++group) {
        std::array<int8_t, kGroupCards>& cards = groupCards_[group];
        cards.fill(-1);
        int lows = 0;
        int highs = 0;
        for (int i = 0; i < kPyramidCards; ++i) {
            if (rules.pyramidRank(i) == lowRank(group)) cards[lows++] = static_cast<int8_t>(i);
            if (rules.pyramidRank(i) == highRank(group)) cards[4 + highs++] = static_cast<int8_t>(i);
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
    for (int local = 0; local < kGroupCards; ++local) {
        const int card = groupCards_[group][local];
        if (card >= 0 && (pyramid & (1u << card))) subset |= 1u << local;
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
    const StockPrefixes prefixes = stockPrefixes(state.inPlay);
    int reach = first;
    for (int group = 0; group < kGroups; ++group) {
        const GroupCount& count = counts[group];
        const uint32_t stockHighs = state.inPlay & rules_.stockCardsOfRank(highRank(group));
        const uint32_t stockLows = state.inPlay & rules_.stockCardsOfRank(lowRank(group));
        reach =
            std::max(reach, neededReachCost(state, counts, prefixes, stockHighs, count.low - count.pairs));
        reach =
            std::max(reach, neededReachCost(state, counts, prefixes, stockLows, count.high - count.pairs));
    }
    return removals + reach;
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

ClassicBound::StockPrefixes ClassicBound::stockPrefixes(uint32_t inPlay) const {
    StockPrefixes prefixes;
    prefixes[0] = 0;
    for (int j = 0; j < kStockCards; ++j) {
        const RankCounts card = (inPlay >> j) & 1 ? RankCounts{1} << (4 * rules_.stockRank(j)) : 0;
        prefixes[j + 1] = prefixes[j] + card;
    }
    return prefixes;
}

int ClassicBound::neededReachCost(const ClassicState& state, const GroupCounts& counts,
                                  const StockPrefixes& prefixes, uint32_t candidates, int needed) const {
    if (needed <= 0) return 0;
    std::array<int, 4> costs{};
    int n = 0;
    for (; candidates != 0; candidates &= candidates - 1) {
        costs[n++] = reachCost(state, counts, prefixes, std::countr_zero(candidates));
    }
    std::nth_element(costs.begin(), costs.begin() + needed - 1, costs.begin() + n);
    return costs[needed - 1];
}

int ClassicBound::reachCost(const ClassicState& state, const GroupCounts& counts,
                            const StockPrefixes& prefixes, int card) const {
    if (card == ClassicRules::stockTop(state) || card == ClassicRules::wasteTop(state)) return 0;
    const int next = state.next;
    if (card >= next) return leavingCost(prefixes[card] - prefixes[next], counts);
    // On the waste: the cards above it go first, or the stock runs out, the waste turns over, and the
    // cards dealt before it go first.
    int cost = leavingCost(prefixes[next] - prefixes[card + 1], counts);
    if (state.recycles < kMaxRecycles) {
        const RankCounts inTheWay = prefixes[kStockCards] - prefixes[next] + prefixes[card];
        cost = std::min(cost, 1 + leavingCost(inTheWay, counts));
    }
    return cost;
}

int ClassicBound::leavingCost(RankCounts leaving, const GroupCounts& counts) {
    const auto ofRank = [leaving](int rank) { return static_cast<int>((leaving >> (4 * rank)) & 15); };
    int cost = ofRank(kKing);
    for (int group = 0; group < kGroups; ++group) {
        const GroupCount& count = counts[group];
        const int lows = ofRank(lowRank(group));
        const int highs = ofRank(highRank(group));
        // Stock cards that no pyramid card is left to take go by a step of their own.
        const int takenByHighs = std::min(lows, count.high);
        const int takenByLows = std::min(highs, count.low);
        cost += lows - takenByHighs + highs - takenByLows;
        // The pyramid cards no pair can use absorb as many; each one beyond costs a removal.
        cost +=
            std::max({0, takenByLows - (count.low - count.pairs), takenByHighs - (count.high - count.pairs)});
    }
    return cost;
}

}  // namespace levelcheck
