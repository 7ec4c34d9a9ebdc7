/*
 * Keeps the daily bonus state as plain profile values and moves the piggy bank's coins into the
 * balance. The day count and the collection time lie under separate keys, yet reading the time
 * also consults the count, so code that records a collection has to set both.
 */
#include "common/reward_profile.h"

#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"

namespace common {

int getDailyCount() {
    return getDefaultInt(key::kDailyCount);
}
void setDailyCount(int day) {
    setDefaultInt(key::kDailyCount, day);
}
std::optional<std::int64_t> getDailyCollectedTime() {
    const std::optional<std::int64_t> stored = findInt64(key::kDailyTime);
    // Older builds stored 0 for "never"; a collection always stores its day, 1 or more, with it.
    if (stored == 0 && getDailyCount() == 0) return std::nullopt;
    return stored;
}
void setDailyCollectedTime(std::int64_t unixSeconds) {
    setDefaultInt64(key::kDailyTime, unixSeconds);
}

int piggyBankBought() {
    goods::Goods& goods = playerGoods();
    // Read once before the spend: the spend, the credit and the returned figure must all use the
    // same amount.
    const int coins = goods.count(goods::Good::kPiggyBankCoins);
    engine::postEvent(events::PiggyBankBought{});
    goods.trySpend(goods::Good::kPiggyBankCoins, coins, goods::Shown::kByCaller, [&] {
        goods.credit(goods::Good::kCoins, coins, goods::Shown::kByCaller);
        setDefaultBool(key::kPiggyBankFullShown, false);
        setDefaultBool(key::kPiggyBankFullFirst, false);
    });
    return coins;
}

}  // namespace common
