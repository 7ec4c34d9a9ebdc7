/*
 * Turns a row of a fixed table into rewards, lays out their icons and credits them to the player's
 * goods. Reward types are plain ints until goodOf() maps them to a good, and a type without one
 * credits nothing.
 */
#include "common/video_gifts.h"

#include "common/goods_store.h"

namespace gifts {

namespace {

// Each row: coins, then the types of the two boosters that come with them, one of each.
struct BundleRow {
    int coins;
    int booster1;
    int booster2;
};

// The types are RewardType codes, 0 meaning no booster. Keep kBundleCount equal to the rows: extra
// rows fail to compile, but missing ones are silently zero-filled and would pay 0 coins.
constexpr BundleRow kBundles[kBundleCount] = {
    {130, 0, 0}, {100, 3, 0}, {130, 2, 4}, {90, 3, 4}, {110, 4, 6}, {60, 3, 5}, {45, 4, 5}, {60, 2, 3},
    {30, 2, 4},  {60, 5, 6},  {30, 3, 4},  {30, 2, 5}, {30, 2, 6},  {20, 3, 4}, {30, 2, 5}, {30, 4, 6},
    {30, 2, 3},  {30, 4, 5},  {40, 3, 6},  {20, 2, 4}, {40, 3, 5},  {40, 2, 3}, {20, 2, 6}, {20, 4, 5},
    {20, 3, 5},  {30, 2, 4},  {20, 2, 5},  {40, 2, 3}, {20, 3, 4},  {40, 2, 5}, {20, 2, 3}, {30, 3, 6},
    {30, 2, 5},  {30, 3, 5},  {30, 2, 4},  {20, 3, 5}, {30, 2, 5},  {20, 2, 3}, {20, 4, 5}, {40, 3, 4},
    {20, 2, 5},  {20, 2, 4},  {40, 3, 6},
};

}  // namespace

std::array<Reward, 3> bundle(int row) {
    if (row < 0 || row >= kBundleCount) return {};
    const BundleRow& r = kBundles[row];
    return {Reward{kCoins, r.coins}, Reward{r.booster1, 1}, Reward{r.booster2, 1}};
}

std::vector<Reward> paidRewards(int row) {
    std::vector<Reward> paid;
    for (Reward reward : bundle(row)) {
        // Row 1, {100, 3, 0}, gives 100 coins and one kShuffles; its third slot is dropped. An
        // out-of-range row comes as three empty slots and leaves the list empty.
        if (reward.type != kNoReward) paid.push_back(reward);
    }
    return paid;
}

std::vector<IconPlace> iconLayout(int count) {
    switch (count) {
        case 1:
            return {{-20.23f, 1.0f}};
        case 2:
            return {{-105.23f, 0.8f}, {74.77f, 0.8f}};
        case 3:
            return {{-140.23f, 0.7f}, {-20.23f, 0.7f}, {109.77f, 0.7f}};
        default:
            return {};
    }
}

std::optional<goods::Good> goodOf(int rewardType) {
    switch (rewardType) {
        case kCoins:
            return goods::Good::kCoins;
        case kJokers:
            return goods::Good::kJokers;
        case kShuffles:
            return goods::Good::kShuffles;
        case kBooster1:
        case kBooster2:
        case kBooster3:
            // Boosters are numbered from 1 here: kBooster1 (4) gives 1 and kBooster3 (6) gives 3,
            // so the three codes must stay consecutive.
            return goods::preLevelBooster(rewardType - kBooster1 + 1);
        default:
            return std::nullopt;
    }
}

void creditReward(Reward reward, goods::Shown shown) {
    if (const std::optional<goods::Good> good = goodOf(reward.type))
        common::playerGoods().credit(*good, reward.amount, shown);
}

Request answeredRequest(bool watchGiftRequested, bool freeGiftRequested) {
    if (watchGiftRequested) return Request::kWatchGift;
    if (freeGiftRequested) return Request::kFreeGift;
    return Request::kNone;
}

}  // namespace gifts
