#include "common/reward_profile.h"

#include "common/base/clock.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"

namespace common {
namespace {

constexpr int kOneDay = 86400;

// A streak that starts (again) is stored as day 0 collected.
int startStreak() {
    setDailyCount(0);
    return 1;
}

}  // namespace

int getDailyCount() {
    return getDefaultInt(key::kDailyCount);
}
void setDailyCount(int day) {
    setDefaultInt(key::kDailyCount, day);
}
int getLastDaiyTime() {
    return getDefaultInt(key::kDailyTime);
}
void setLastDaiyTime(int unixSeconds) {
    setDefaultInt(key::kDailyTime, unixSeconds);
}

int getDailyDay() {
    const int count = getDailyCount();
    const int last = getLastDaiyTime();
    const int now = getTimeSec();
    if (last == 0) return startStreak();
    if (now <= last) return -1;  // the clock went back behind the last collection
    const long long sinceLast = static_cast<long long>(now) - last;
    if (sinceLast > kOneDay && sinceLast < 2 * kOneDay) {
        if (count >= kDailyStreakDays - 1) return kDailyStreakDays;
        if (count == 0) return startStreak();
        return count + 1;
    }
    if (sinceLast <= 2 * kOneDay) return -1;  // collected today, or exactly two days ago
    return startStreak();
}

int piggyBankBought() {
    goods::Goods& goods = playerGoods();
    const int coins = goods.count(goods::Good::kPiggyBankCoins);
    engine::postEvent(events::PiggyBankBought{});
    goods.trySpend(goods::Good::kPiggyBankCoins, coins, goods::Shown::kByCaller, [&] {
        goods.credit(goods::Good::kCoins, coins, goods::Shown::kByCaller);
        setDefaultBool(key::kPiggyBankFullShowen, false);
        setDefaultBool(key::kPiggyBankFullFirst, false);
    });
    return coins;
}

}  // namespace common
