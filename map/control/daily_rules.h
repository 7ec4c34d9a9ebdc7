#pragma once
// The daily bonus's decisions that need no scene: what each day of the streak pays, what a watched
// video adds to it, and how each of the seven day slots looks for the day due and the streak so far.
// Which day is due, and the collection itself, are the daily controller's (daily_controller.h).

#include <optional>

namespace daily {

// A streak runs over this many days; its last day repeats for as long as it holds.
inline constexpr int kDays = 7;
// The map shows the daily button from this current level on.
inline constexpr int kFirstDailyLevel = 9;

struct DailyReward {
    enum class Kind { kCoins, kLives };
    Kind kind = Kind::kCoins;
    int amount = 0;
    bool operator==(const DailyReward&) const = default;
};

// The reward of streak day 1..7; none for any other day.
std::optional<DailyReward> rewardOfDay(int day);

// A video watched before collecting pays the day twice (and collects it); after collecting it pays
// the day once more.
std::optional<DailyReward> videoReward(int day, bool collected);

enum class SlotLook {
    kNormal,          // a day still ahead
    kCollected,       // a day of the streak already paid
    kDue,             // the day that can be collected now
    kCollectedToday,  // the day collected in this window
};

// The look of slot 0..6 when `day` (1..7, or -1 when nothing is due) is due and `count` days of the
// streak are collected.
SlotLook slotLook(int slot, int day, int count);

bool dailyButtonShown(int currentLevel);

}  // namespace daily
