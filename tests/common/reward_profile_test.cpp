#include "common/reward_profile.h"

#include <gtest/gtest.h>

#include <ostream>

#include "common/events.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "tests/common/profile_fixture.h"

namespace common {
namespace {

using testing::ProfileTest;

constexpr int kLastCollection = 1'700'000'000;

struct DailyCase {
    int storedCount;
    int secondsSinceLast;
    int expectedDay;
    int expectedCountAfter;
};

void PrintTo(const DailyCase& c, std::ostream* out) {
    *out << "day count " << c.storedCount << ", " << c.secondsSinceLast << " s after the last collection";
}

class DailyDayTest : public ProfileTest, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(DailyDayTest, DayDueFollowsTheTimeSinceTheLastCollection) {
    const DailyCase& c = GetParam();
    setDailyCount(c.storedCount);
    setLastDaiyTime(kLastCollection);
    setClock(kLastCollection + c.secondsSinceLast);
    EXPECT_EQ(getDailyDay(), c.expectedDay);
    EXPECT_EQ(getDailyCount(), c.expectedCountAfter);
}

INSTANTIATE_TEST_SUITE_P(Windows, DailyDayTest,
                         ::testing::Values(DailyCase{2, -30, -1, 2},     // clock behind the collection
                                           DailyCase{2, 0, -1, 2},       // just collected
                                           DailyCase{2, 86400, -1, 2},   // one day is not yet enough
                                           DailyCase{2, 86401, 3, 2},    // the next day opens
                                           DailyCase{2, 172799, 3, 2},   // and stays open
                                           DailyCase{2, 172800, -1, 2},  // exactly two days: nothing
                                           DailyCase{4, 172801, 1, 0},   // streak broken: day 1 again
                                           DailyCase{0, 90000, 1, 0},  // a streak at day 0 goes on with day 1
                                           DailyCase{5, 90000, 6, 5},
                                           DailyCase{6, 90000, 7, 6},    // the streak reaches day 7
                                           DailyCase{7, 90000, 7, 7}));  // and day 7 repeats

TEST_F(ProfileTest, FirstDailyBonusIsDayOneAndStartsTheStreak) {
    setDailyCount(3);  // a count without a collection time, as a damaged profile might hold
    EXPECT_EQ(getDailyDay(), 1);
    EXPECT_EQ(getDailyCount(), 0);
}

TEST_F(ProfileTest, FeatureAccessorsUseTheirKeys) {
    struct Case {
        void (*set)(int);
        int (*get)();
        const char* key;
    };
    const Case cases[] = {
        {setDailyCount, getDailyCount, "daily_count"},
        {setLastDaiyTime, getLastDaiyTime, "daily_time"},
        {setBiggyBankGold, getBiggyBankGold, "biggyBankGoldNum"},
        {setBoxStarNum, getBoxStarNum, "box_star_num"},
        {setBoxOpenTimes, getBoxOpenTimes, "box_open_times"},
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
        setBiggyBankGold(c.bank);
        setDefaultInt(key::kGold, c.gold);
        setDefaultBool(key::kPiggyBankFullFirst, true);
        setDefaultBool(key::kPiggyBankFullShowen, c.bank >= 600);
        int bankWhenTold = -1;
        auto* channel = engine::EventChannel::getInstance();
        channel->listen<events::PiggyBankBought>(this, [&] { bankWhenTold = getBiggyBankGold(); });
        EXPECT_EQ(piggyBankBought(), c.bank);
        channel->removeListeners(this);
        EXPECT_EQ(bankWhenTold, c.bank);
        EXPECT_EQ(getDefaultInt(key::kGold), c.gold + c.bank);
        EXPECT_EQ(getBiggyBankGold(), 0);
        EXPECT_FALSE(getDefaultBool(key::kPiggyBankFullFirst));
        EXPECT_FALSE(getDefaultBool(key::kPiggyBankFullShowen));
    }
}

}  // namespace
}  // namespace common
