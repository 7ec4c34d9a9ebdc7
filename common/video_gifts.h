#pragma once
// What a rewarded video pays. The free gift pays a few coins; the watch gift pays one bundle of
// coins and boosters drawn from a fixed list. A request is remembered in the profile from the moment
// the player asks for the video until the reward is collected, so a video watched after a restart
// still pays what was asked for before it.

#include <array>
#include <optional>
#include <vector>

#include "goods/good.h"

namespace gifts {

// The reward type codes shared with the star chest; 0 pays nothing.
enum RewardType { kNoReward = 0, kCoins, kJokers, kShuffles, kBooster1, kBooster2, kBooster3 };

struct Reward {
    int type = kNoReward;
    int amount = 0;
};

inline constexpr int kBundleCount = 43;
inline constexpr int kFreeGiftCoins = 5;

// Row `row` (0..42) of the bundle list: coins first, then up to two boosters; an out-of-range row
// pays nothing.
std::array<Reward, 3> bundle(int row);
// The rewards of a row that pay something, in the order the collect panel shows them: one for
// row 0, two for row 1, three for every other row.
std::vector<Reward> paidRewards(int row);

// Where the collect panel puts `count` reward icons side by side.
struct IconPlace {
    float x = 0;
    float scale = 1;
};
std::vector<IconPlace> iconLayout(int count);

// The good a reward type pays in; none for kNoReward or an unknown type.
std::optional<goods::Good> goodOf(int rewardType);
// Credits a reward to the player's goods, shown as `shown` says; a reward of no good pays nothing.
void creditReward(Reward reward, goods::Shown shown);

// Which request a watched video answers. The watch gift is asked for from its own panel, which also
// clears the free gift's request, so both are never set by the game itself; should a profile hold
// both, the watch gift's richer bundle is the one shown and paid.
enum class Request { kNone, kFreeGift, kWatchGift };
Request answeredRequest(bool watchGiftRequested, bool freeGiftRequested);

}  // namespace gifts
