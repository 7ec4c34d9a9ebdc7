/*
 * Stateless lookups over a fixed seven-entry reward table, plus the choice of a day card's look
 * from its slot, the day due and the streak count.
 */
#include "map/control/daily_rules.h"

#include <array>

namespace daily {
namespace {

using Kind = DailyReward::Kind;

constexpr std::array<DailyReward, kDays> kRewards = {{
    {Kind::kCoins, 7},
    {Kind::kLives, 1},
    {Kind::kCoins, 20},
    {Kind::kCoins, 25},
    {Kind::kCoins, 30},
    {Kind::kLives, 2},
    {Kind::kCoins, 50},
}};

}  // namespace

std::optional<DailyReward> rewardOfDay(int day) {
    if (day < 1 || day > kDays) return std::nullopt;
    return kRewards[day - 1];
}

std::optional<DailyReward> videoReward(int day, bool collected) {
    std::optional<DailyReward> reward = rewardOfDay(day);
    // Doubles the returned copy, not the table: day 3 gives 40 before collection and 20 after it.
    if (reward && !collected) reward->amount *= 2;
    return reward;
}

SlotLook slotLook(int slot, int day, int count) {
    if (day < 1) {
        // slot + 1 rather than count - 1: a stored count may be the smallest int.
        if (slot + 1 == count) return SlotLook::kCollectedToday;
        return slot + 1 < count ? SlotLook::kCollected : SlotLook::kNormal;
    }
    // Tested before the count, so a repeated day 7 with count 7 still shows slot 6 as due.
    if (slot == day - 1) return SlotLook::kDue;
    return slot < count ? SlotLook::kCollected : SlotLook::kNormal;
}

bool dailyButtonShown(int currentLevel) {
    return currentLevel >= kFirstDailyLevel;
}

}  // namespace daily
