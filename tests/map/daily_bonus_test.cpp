// Collecting the daily bonus over days of play: which day each window offers, what it pays, what is
// stored, and the video that doubles a day or pays it again.

#include "map/daily_bonus.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/base/clock.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "common/reward_profile.h"
#include "engine/core/event_channel.h"
#include "tests/common/posted_events.h"
#include "tests/common/profile_fixture.h"

namespace daily {
namespace {

// Plays the daily bonus against a test profile with a clock set by hand. open() works out the day
// on offer from the stored count and collection time, and collect() pays it and stores both anew.
// A video takes two steps, requestVideo() and then videoWatched(), and pays double before
// collecting or the day once more after it. The streak and flags live in the profile and not just
// in the object, so the tests set and read them there.
constexpr int kStart = 1'700'000'000;
constexpr int kHour = 3600;

class DailyBonusTest : public common::testing::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // The channel is shared by the whole process and the recorder holds this fixture, so
        // TearDown() has to take it out again before posted_ is gone.
        engine::EventChannel::getInstance()->setPostRecorder(
            [this](const engine::PostedEvent& posted) { posted_.push_back(posted); });
    }
    void TearDown() override {
        engine::EventChannel::getInstance()->setPostRecorder({});
        ProfileTest::TearDown();
    }
    static int gold() { return common::getDefaultInt(common::key::kGold); }
    // The streak as though day `count` was collected at kStart.
    static void collectedDay(int count) {
        common::setDailyCount(count);
        common::setDailyCollectedTime(kStart);
    }
    DailyBonus bonus_;
    PostedEvents posted_;
};

// With nothing stored the streak starts at day 1, worth 7 coins. Collecting stores the count and
// the current time, and the coin counter's event is the only one posted.
TEST_F(DailyBonusTest, AFreshProfileCollectsDayOneAndStoresTheStreak) {
    common::setClock(kStart);
    bonus_.open();
    ASSERT_TRUE(bonus_.canCollect());
    EXPECT_EQ(bonus_.day(), 1);
    EXPECT_EQ(bonus_.collect(), (DailyReward{DailyReward::Kind::kCoins, 7}));
    EXPECT_EQ(gold(), 7);
    EXPECT_EQ(common::getDailyCount(), 1);
    EXPECT_EQ(common::getDailyCollectedTime(), kStart);
    EXPECT_FALSE(bonus_.canCollect());
    EXPECT_TRUE(DailyBonus::collectedToday());
    EXPECT_EQ(posted_, postsOf<events::CountToCoinBalance>());
}

// Each window at its edges: the day offered, what collecting it pays and the streak stored.
TEST_F(DailyBonusTest, EachWindowOffersTheNextDayOrNothingOrAFreshStreak) {
    struct Case {
        const char* what;
        int collectedCount;
        int secondsLater;
        int day;   // offered, -1 for nothing
        int gold;  // paid by collecting it
    };
    // The next day is offered strictly between one and two days after the last collection, so
    // 86401 and 172799 seconds count but 86400 and 172800 do not. Past two days the streak
    // restarts: 50 hours are 180000 seconds, which gives day 1. Day 7 is the last and repeats, and
    // a time before the collection offers nothing.
    const Case cases[] = {
        {"10 hours after day 1", 1, 10 * kHour, -1, 0},     {"one day exactly", 3, 86400, -1, 0},
        {"one day and a second", 3, 86401, 4, 25},          {"30 hours after day 3", 3, 30 * kHour, 4, 25},
        {"a second before two days", 3, 172799, 4, 25},     {"two days exactly", 3, 172800, -1, 0},
        {"50 hours after day 3", 3, 50 * kHour, 1, 7},      {"after day 6", 6, 30 * kHour, 7, 50},
        {"after day 7, day 7 again", 7, 30 * kHour, 7, 50}, {"the clock set back", 4, -kHour, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case so that the balance afterwards is exactly what this collection
        // paid.
        common::setDefaultInt(common::key::kGold, 0);
        collectedDay(c.collectedCount);
        common::setClock(kStart + c.secondsLater);
        // Comes after the streak and the clock are set, because the day is worked out from both.
        // The same bonus object serves all the cases, so opening must replace the previous day.
        bonus_.open();
        EXPECT_EQ(bonus_.day(), c.day);
        const std::optional<DailyReward> paid = bonus_.collect();
        EXPECT_EQ(paid.has_value(), c.day >= 1);
        EXPECT_EQ(gold(), c.gold);
        // A window with nothing due must leave both the count and the time alone; otherwise a
        // useless tap would move the next window.
        EXPECT_EQ(common::getDailyCount(), c.day >= 1 ? c.day : c.collectedCount);
        EXPECT_EQ(common::getDailyCollectedTime(), c.day >= 1 ? kStart + c.secondsLater : kStart);
        EXPECT_FALSE(bonus_.canCollect()) << "one collection per window";
    }
}

TEST_F(DailyBonusTest, TheVideoBeforeCollectingPaysDoubleAndCollectsTheDay) {
    collectedDay(1);
    common::setClock(kStart + 30 * kHour);
    common::setDefaultInt(common::key::kLastHeart, 2);
    // The last life is dated to the current second, so none can have grown back: 2 lives plus the
    // doubled 2 make exactly 4.
    common::setDefaultInt64(common::key::kLastHeartTime, kStart + 30 * kHour);
    bonus_.open();
    ASSERT_EQ(bonus_.day(), 2);
    EXPECT_TRUE(DailyBonus::videoOffered(true));
    // Only marks the request; the lives come with videoWatched(), which also stores day 2 as
    // collected.
    bonus_.requestVideo();
    EXPECT_TRUE(bonus_.waitingForVideo());
    EXPECT_EQ(bonus_.videoWatched(), (DailyReward{DailyReward::Kind::kLives, 2}));
    EXPECT_FALSE(bonus_.waitingForVideo());
    EXPECT_EQ(common::getDailyCount(), 2);
    EXPECT_EQ(common::getDailyCollectedTime(), kStart + 30 * kHour);
    EXPECT_FALSE(bonus_.canCollect());
    EXPECT_TRUE(DailyBonus::collectedToday());
    EXPECT_FALSE(DailyBonus::videoOffered(true)) << "one video per window";
    EXPECT_EQ(common::playerGoods().lives().current(kStart + 30 * kHour), 4)
        << "day 2 doubled: two lives more";
    EXPECT_EQ(posted_, postsOf<events::LivesChanged>());
}

// After collecting, the video repeats the payment without touching the streak: 30 for day 5 and 30
// again make 60, and the count stays 5.
TEST_F(DailyBonusTest, TheVideoAfterCollectingPaysTheDayOnceMore) {
    collectedDay(4);
    common::setClock(kStart + 30 * kHour);
    bonus_.open();
    ASSERT_EQ(bonus_.collect(), (DailyReward{DailyReward::Kind::kCoins, 30}));
    EXPECT_TRUE(DailyBonus::videoOffered(true));
    EXPECT_FALSE(DailyBonus::videoOffered(false)) << "no video ready";
    bonus_.requestVideo();
    EXPECT_EQ(bonus_.videoWatched(), (DailyReward{DailyReward::Kind::kCoins, 30}));
    EXPECT_EQ(gold(), 60);
    EXPECT_EQ(common::getDailyCount(), 5);

    // The next window's opening gives the video back.
    common::setClock(kStart + 60 * kHour);
    // The collection was at 30 hours, so 60 hours is 30 hours after it, inside the window for day
    // 6.
    bonus_.open();
    EXPECT_EQ(bonus_.day(), 6);
    EXPECT_TRUE(DailyBonus::videoOffered(true));
    EXPECT_FALSE(DailyBonus::collectedToday());
}

// A profile left with the day open but nothing due (the clock set back after the panel opened) pays
// the video once and leaves the streak alone.
TEST_F(DailyBonusTest, AVideoWithNothingDueStoresNoStreak) {
    collectedDay(3);
    common::setClock(kStart - kHour);
    bonus_.refresh();
    // Written after refresh(), so nothing it stores can replace them: the day looks uncollected
    // and the video is tied to day 4.
    common::setDefaultBool(common::key::kDailyCollected, false);
    common::setDefaultInt(common::key::kFreeCoinsDay, 4);
    bonus_.requestVideo();
    // Day 4 pays 25, doubled to 50, but since nothing was due the count stays 3 and does not
    // become 4.
    EXPECT_EQ(bonus_.videoWatched(), (DailyReward{DailyReward::Kind::kCoins, 50}));
    EXPECT_EQ(common::getDailyCount(), 3);
    EXPECT_EQ(common::getDailyCollectedTime(), kStart);
}

}  // namespace
}  // namespace daily
