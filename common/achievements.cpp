/*
 * Turns each achievement's stored integer into a state and moves it from open to reached to
 * collected, reading the state through achievementState before each write.
 */
#include "common/achievements.h"

#include "common/goods_store.h"
#include "common/profile.h"

namespace common {
namespace {

bool isAchievement(int id) {
    return id >= 1 && id <= kAchievementCount;
}

}  // namespace

AchievementState achievementState(int id) {
    if (!isAchievement(id)) return AchievementState::kOpen;
    const int stored = getDefaultInt(key::kAchievementStatus.at(id));
    // Any stored number except 1 and 2 reads as open, so a 7 does too.
    if (stored == static_cast<int>(AchievementState::kCollected)) return AchievementState::kCollected;
    return stored == static_cast<int>(AchievementState::kReached) ? AchievementState::kReached
                                                                  : AchievementState::kOpen;
}

void reachAchievementIfNone(int id) {
    // The id check matters here: an id of 26 also reads as open and would otherwise be written.
    if (!isAchievement(id) || achievementState(id) != AchievementState::kOpen) return;
    setDefaultInt(key::kAchievementStatus.at(id), static_cast<int>(AchievementState::kReached));
}

bool collectAchievementReward(int id, int coins) {
    // Ids out of range read as open, so they stop here too.
    if (achievementState(id) != AchievementState::kReached) return false;
    return playerGoods().credit(goods::Good::kCoins, coins, goods::Shown::kByCaller, [id] {
        setDefaultInt(key::kAchievementStatus.at(id), static_cast<int>(AchievementState::kCollected));
    });
}

}  // namespace common
