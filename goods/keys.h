#pragma once
// The stored keys of the goods, exactly as every profile since the first build holds them (old
// profiles load as they are), with the default every read passes. Only the goods model writes them;
// scripts/check-goods-writes.py keeps it so.

#include <string>
#include <string_view>

namespace goods::keys {

struct IntKey {
    std::string_view name;
    int defaultValue = 0;
};

// A moment in 64-bit Unix seconds. It has no default: a moment never written is a state of its own.
struct TimeKey {
    std::string_view name;
};

inline constexpr IntKey kCoins{"gold", 0};
inline constexpr IntKey kShuffles{"shuffleprop", 0};
inline constexpr IntKey kJokers{"jokerprop", 0};
inline constexpr IntKey kFireworks{"fireworksprop", 0};
inline constexpr IntKey kUndos{"undoprop", 0};
// Pre-level booster k + 1 (k = 0..2) under "booster_num_<k>".
inline constexpr const char* kPreLevelBoosterFormat = "booster_num_%d";

// Lives: the base count, the moment it was set, and the start of an unlimited period. Every build
// writes the two moments only with the clock's now (a loss, a gain, a refill; a grant), so a moment
// never written means the lives were never set and no unlimited period ever started; a stored 0 is
// the moment 0.
inline constexpr IntKey kLives{"lastHeart", 5};
inline constexpr TimeKey kLivesSetAt{"lastHeartTime"};
inline constexpr TimeKey kUnlimitedLivesFrom{"unlimit"};

// The star chest: its stars, the chests opened, and the level the player headed for when a won
// level last gave it stars (the levels below it have given theirs).
inline constexpr IntKey kChestStars{"box_star_num", 0};
inline constexpr IntKey kChestsOpened{"box_open_times", 0};
inline constexpr IntKey kStarsCollectedBelow{"collectedStarIndex", 0};

inline constexpr IntKey kPiggyBankCoins{"biggyBankGoldNum", 0};

// The purchases reported and not yet credited: the number of the oldest, the number the next report
// gets, and report n in slot n mod 64 ("game_bought_item_<slot>"). "game_bought_item" is the single
// slot of older builds, -1 when empty.
inline constexpr IntKey kFirstPendingPurchase{"game_bought_first", 0};
inline constexpr IntKey kNextPendingPurchase{"game_bought_end", 0};
inline constexpr const char* kPendingPurchaseSlotFormat = "game_bought_item_%d";
inline constexpr IntKey kSingleSlotPurchase{"game_bought_item", -1};

// "booster_num_<k>" for pre-level booster k + 1, k = 0..2.
std::string preLevelBooster(int k);
// "game_bought_item_<slot>".
std::string pendingPurchaseSlot(int slot);

}  // namespace goods::keys
