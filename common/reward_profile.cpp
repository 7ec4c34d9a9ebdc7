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
int getDailyCollectedTime() {
    return getDefaultInt(key::kDailyTime);
}
void setDailyCollectedTime(int unixSeconds) {
    setDefaultInt(key::kDailyTime, unixSeconds);
}

int piggyBankBought() {
    goods::Goods& goods = playerGoods();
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
