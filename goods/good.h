#pragma once
// The goods a player holds, their ceilings, and what the change notice says of a change.

#include <functional>
#include <optional>
#include <vector>

namespace goods {

enum class Good {
    kCoins,
    kJokers,
    kShuffles,
    kUndos,
    kFireworks,
    kPreLevelBooster1,  // the target panel's boosters 1..3
    kPreLevelBooster2,
    kPreLevelBooster3,
    kChestStars,
    kPiggyBankCoins,
};

// Ceilings: far above anything a player can earn, and far enough below the int range that no sum of
// a count and a credit can overflow before it is clamped.
inline constexpr int kMostCoins = 99'999'999;
inline constexpr int kMostOfABooster = 9'999;
inline constexpr int kMostChestStars = 9'999;
// The piggy bank holds at most this many coins; from kPiggyBankBuyableFrom on it can be bought.
inline constexpr int kPiggyBankCapacity = 600;
inline constexpr int kPiggyBankBuyableFrom = 300;

int ceilingOf(Good good);
// Pre-level booster k (1..3).
Good preLevelBooster(int k);
// The jokers, shuffles, undos, fireworks and the pre-level boosters.
bool isBooster(Good good);

// How the displays show a change.
enum class Shown {
    kAtOnce,      // they jump to the new count
    kCountingUp,  // coin counters count up to the new balance
    kByCaller,    // the caller shows it itself, when its flight lands or its panel closes
};

struct Change {
    Good good;
    Shown shown;
    bool operator==(const Change&) const = default;
};

// What one committed transaction changed: each good changed once, in the order of its first change,
// and the lives when they changed. A good changed twice keeps the more immediate way of showing.
struct ChangeNotice {
    std::vector<Change> goods;
    std::optional<Shown> lives;

    bool empty() const { return goods.empty() && !lives; }
    bool operator==(const ChangeNotice&) const = default;
};

// The caller's own writes, committed in the transaction of an operation.
using Writes = std::function<void()>;

}  // namespace goods
