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
    struct Case {
        void (*set)(int);
        int (*get)();
        const char* key;
    };
    const Case cases[] = {
        {setDailyCount, getDailyCount, "daily_count"},
        {setDailyCollectedTime, getDailyCollectedTime, "daily_time"},
    };
    int value = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), 0);
        c.set(++value);
        EXPECT_EQ(getDefaultInt(c.key, 0), value);
        EXPECT_EQ(c.get(), value);
    }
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
