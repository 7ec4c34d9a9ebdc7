#include "common/reward_profile.h"

#include "common/events.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"

namespace common {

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
