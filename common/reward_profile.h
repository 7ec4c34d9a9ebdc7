#pragma once
// The daily bonus keeps its state through these, so that its dialog and the map agree on one
// reading; the piggy bank's coins and the star chest are goods (common/goods_store.h).

#include <cstdint>
#include <optional>

namespace common {

// Daily bonus: the streak day last collected and when, nullopt when never (key::kDailyTime says how
// a profile of an older build is read).
int getDailyCount();
void setDailyCount(int day);
std::optional<std::int64_t> getDailyCollectedTime();
void setDailyCollectedTime(std::int64_t unixSeconds);

// The piggy bank was bought: events::PiggyBankBought is posted while the bank still holds its coins
// (the success panel shows them), then they go to the balance, the bank starts again empty and its
// notices may show again, all stored together; the success panel shows the coins arrive. The store
// calls this when the host reports the bank's product. Answers the coins moved.
int piggyBankBought();

}  // namespace common
