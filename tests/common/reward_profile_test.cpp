#include "common/reward_profile.h"

#include <gtest/gtest.h>

#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "tests/common/profile_fixture.h"

namespace common {
namespace {

using testing::ProfileTest;

int piggyBankCoins() {
    return playerGoods().count(goods::Good::kPiggyBankCoins);
}

TEST_F(ProfileTest, FeatureAccessorsUseTheirKeys) {
    EXPECT_EQ(getDailyCount(), 0);
    setDailyCount(11);
    EXPECT_EQ(getDefaultInt("daily_count", 0), 11);
    EXPECT_EQ(getDailyCount(), 11);

    EXPECT_EQ(getDailyCollectedTime(), std::nullopt);
    setDailyCollectedTime(12);
    EXPECT_EQ(getDefaultInt64("daily_time", 0), 12);
    EXPECT_EQ(getDailyCollectedTime(), 12);
}

// "daily_time" 0 meant "never collected" to older builds; a collection at moment 0 stores its day
// with it, and a moment past 2038 reads whole.
TEST_F(ProfileTest, TheDailyCollectionTimeKeepsNeverApartFromMomentZero) {
    struct Case {
        const char* what;
        std::optional<int> storedTime;  // a 32-bit int, as older builds wrote it
        int count;
        std::optional<std::int64_t> read;
    };
    const Case cases[] = {
        {"never written", std::nullopt, 0, std::nullopt},
        {"an older build's 0", 0, 0, std::nullopt},
        {"collected at 0", 0, 1, 0},
        {"collected at 0, the streak restarted since", 0, 0, std::nullopt},
        {"an older build's moment", 1'700'000'000, 3, 1'700'000'000},
        {"the 32-bit edge", -2147483647 - 1, 2, -2147483648LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);  // the cases run in this order: the first finds nothing written
        if (c.storedTime) engine::SettingsStore::getInstance()->setInt("daily_time", *c.storedTime);
        setDailyCount(c.count);
        EXPECT_EQ(getDailyCollectedTime(), c.read);
    }
    setDailyCount(1);
    setDailyCollectedTime(4'102'444'800);  // 2100-01-01
    EXPECT_EQ(getDailyCollectedTime(), 4'102'444'800);
}

// The purchase moves every coin in the bank to the balance, empties the bank and lets both of its
// notices show again; the success panel, told first, still finds the coins in the bank.
TEST_F(ProfileTest, BuyingThePiggyBankMovesItsCoinsAndReArmsItsNotices) {
    struct Case {
        int bank;
        int gold;
    };
    const Case cases[] = {{300, 10}, {451, 0}, {600, 1234}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        relaunch();
        setDefaultInt(key::kPiggyBankCoins, c.bank);
        setDefaultInt(key::kGold, c.gold);
        setDefaultBool(key::kPiggyBankFullFirst, true);
        setDefaultBool(key::kPiggyBankFullShown, c.bank >= 600);
        int bankWhenTold = -1;
        auto* channel = engine::EventChannel::getInstance();
        channel->listen<events::PiggyBankBought>(this, [&] { bankWhenTold = piggyBankCoins(); });
        EXPECT_EQ(piggyBankBought(), c.bank);
        channel->removeListeners(this);
        EXPECT_EQ(bankWhenTold, c.bank);
        EXPECT_EQ(getDefaultInt(key::kGold), c.gold + c.bank);
        EXPECT_EQ(piggyBankCoins(), 0);
        EXPECT_FALSE(getDefaultBool(key::kPiggyBankFullFirst));
        EXPECT_FALSE(getDefaultBool(key::kPiggyBankFullShown));
    }
}

}  // namespace
}  // namespace common
