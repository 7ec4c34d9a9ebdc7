#pragma once
// The daily bonus keeps its state through these, so that its dialog and the map agree on one
// reading; the piggy bank's coins and the star chest are goods (common/goods_store.h).

namespace common {

// A daily streak runs over this many days; its last day repeats for as long as it holds.
inline constexpr int kDailyStreakDays = 7;

// Daily bonus: the streak day last collected and when.
int getDailyCount();
void setDailyCount(int day);
int getLastDaiyTime();
void setLastDaiyTime(int unixSeconds);

// The daily-bonus day (1..7) that can be collected now, or -1 when none can. A day comes due from
// one day (86401 s) after the last collection until just before two days; after that the streak
// starts again at day 1. Day 7 repeats for as long as the streak holds. Storing the collection is
// the caller's.
int getDailyDay();

// The piggy bank was bought: events::PiggyBankBought is posted while the bank still holds its coins
// (the success panel shows them), then they go to the balance, the bank starts again empty and its
// notices may show again, all stored together; the success panel shows the coins arrive. The store
// calls this when the host reports the bank's product. Answers the coins moved.
int piggyBankBought();

}  // namespace common
