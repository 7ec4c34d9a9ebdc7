#include "common/reward_profile.h"

#include "common/base/clock.h"
#include "common/events.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"

namespace common {
namespace {

constexpr int kOneDay = 86400;
constexpr int kLastStreakDay = 7;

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
        if (count >= kLastStreakDay - 1) return kLastStreakDay;
        if (count == 0) return startStreak();
        return count + 1;
    }
    if (sinceLast <= 2 * kOneDay) return -1;  // collected today, or exactly two days ago
    return startStreak();
}

int getBiggyBankGold() {
    return getDefaultInt(key::kBiggyBankGoldNum);
}
void setBiggyBankGold(int coins) {
    setDefaultInt(key::kBiggyBankGoldNum, coins);
}
int piggyBankBought() {
    const int coins = getBiggyBankGold();
    engine::postEvent(events::PiggyBankBought{});
    commitTogether([coins] {
        setDefaultInt(key::kGold, getDefaultInt(key::kGold) + coins);
        setBiggyBankGold(0);
        setDefaultBool(key::kPiggyBankFullShowen, false);
        setDefaultBool(key::kPiggyBankFullFirst, false);
    });
    return coins;
}

int getBoxStarNum() {
    return getDefaultInt(key::kBoxStarNum);
}
void setBoxStarNum(int stars) {
    setDefaultInt(key::kBoxStarNum, stars);
}
int getBoxOpenTimes() {
    return getDefaultInt(key::kBoxOpenTimes);
}
void setBoxOpenTimes(int times) {
    setDefaultInt(key::kBoxOpenTimes, times);
}

}  // namespace common
