/*
 * Pure calculations for the map's view, with no scene or stored state: telling drags from taps,
 * timing the won stars' flight and looking up a chest's rewards. The caller supplies positions,
 * stars or the count of opened chests and plays out the result itself.
 */
#include "map/map_rules.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace levelmap {

// Measures the straight-line distance. A move of 30 across and 40 up is exactly 50 and still a
// tap.
bool wasDragged(engine::Vec2 began, engine::Vec2 ended) {
    return std::hypot(ended.x - began.x, ended.y - began.y) > kTapSlop;
}

// Two stars give star 2 popping at 1.0 s and leaving at 1.9 s, then star 1 at 1.3 s and 2.2 s.
// Counts outside 0..3 are clamped; zero gives an empty list.
std::vector<StarFlight> starFlights(int stars) {
    constexpr float kFirstPop = 1.0f;
    constexpr float kStep = 0.3f;
    // The first copy leaves for the chest a little after the last star has popped.
    constexpr float kPopToChest = 0.6f;
    std::vector<StarFlight> flights;
    const int count = std::clamp(stars, 0, 3);
    for (int i = 1; i <= count; ++i) {
        const int star = count - i + 1;
        const float popDelay = kFirstPop + kStep * static_cast<float>(i - 1);
        const float chestDelay = kFirstPop + kStep * static_cast<float>(count - 1) + kPopToChest +
                                 kStep * static_cast<float>(i - 1);
        flights.push_back({star, popDelay, i, chestDelay});
    }
    return flights;
}

namespace {

// Row r: the booster, then the first and the last coins; every chest holds one booster.
struct ChestRow {
    int booster;
    int firstCoins;
    int lastCoins;
};

constexpr ChestRow kChestRows[kChestRewardRows] = {
    {2, 60, 70}, {3, 60, 40}, {4, 40, 50}, {5, 30, 55}, {6, 70, 25}, {4, 30, 25}, {5, 20, 15}, {2, 30, 25},
    {3, 15, 20}, {5, 25, 15}, {4, 15, 23}, {6, 15, 18}, {2, 30, 15}, {3, 10, 15}, {5, 17, 13}, {4, 15, 12},
    {6, 15, 18}, {4, 15, 20}, {3, 20, 13}, {2, 10, 30}, {4, 20, 19}, {5, 20, 16}, {6, 10, 21}, {2, 10, 22},
    {3, 10, 19}, {4, 15, 22}, {6, 10, 31}, {5, 20, 10}, {3, 10, 20}, {2, 20, 13}, {5, 10, 15}, {4, 15, 14},
    {6, 15, 17}, {3, 15, 18}, {2, 15, 20}, {6, 10, 21}, {5, 15, 20}, {4, 20, 13}, {4, 17, 8},  {3, 20, 9},
    {2, 13, 18}, {5, 10, 17}, {6, 20, 15},
};

}  // namespace

// The count is the row index, so row order is the order of chests: 0 gives 60 coins, booster 2 and
// 70 coins.
std::array<Reward, kChestTaps> chestRewards(int openedBefore) {
    if (openedBefore < 0 || openedBefore >= kChestRewardRows) {
        return {Reward{gifts::kNoReward, 0}, Reward{gifts::kNoReward, 0}, Reward{gifts::kNoReward, 0}};
    }
    const ChestRow& row = kChestRows[openedBefore];
    return {Reward{gifts::kCoins, row.firstCoins}, Reward{row.booster, 1},
            Reward{gifts::kCoins, row.lastCoins}};
}

}  // namespace levelmap
