// The daily bonus's controller with no engine: the day due and the streak's restart, the window the
// panel opens, a day collected once, and the video that doubles it or pays it again.

#include "map/control/daily_controller.h"

#include <gtest/gtest.h>

#include "tests/goods/memory_storage.h"

namespace daily {
namespace {

using goods::testing::GoodsTest;

constexpr int kLastCollection = 1'700'000'000;
constexpr int kHour = 3600;

TEST(DailyDueDay, FollowsTheTimeSinceTheLastCollection) {
    struct Case {
        int count;
        int secondsSinceLast;
        DueDay due;
    };
    const Case cases[] = {
        {2, -30, {-1, false}},                             // clock behind the collection
        {2, 0, {-1, false}},                               // just collected
        {2, 86400, {-1, false}},                           // one day is not yet enough
        {2, 86401, {3, false}},                            // the next day opens
        {2, 172799, {3, false}},                           // and stays open
        {2, 172800, {-1, false}},                          // exactly two days: nothing
        {4, 172801, {1, true}},                            // streak broken: day 1 again
        {0, 90000, {1, true}},                             // a streak at day 0 goes on with day 1
        {5, 90000, {6, false}},   {6, 90000, {7, false}},  // the streak reaches day 7
        {7, 90000, {7, false}},                            // and day 7 repeats
    };
    for (const Case& c : cases) {
        const DueDay due = dueDay(c.count, kLastCollection, kLastCollection + c.secondsSinceLast);
        EXPECT_EQ(due.day, c.due.day) << c.count << " collected " << c.secondsSinceLast << " s ago";
        EXPECT_EQ(due.streakStarts, c.due.streakStarts) << c.count << " collected " << c.secondsSinceLast;
    }
    // A count without a collection time (never collected, or a damaged profile) starts a streak.
    EXPECT_EQ(dueDay(3, std::nullopt, kLastCollection).day, 1);
    EXPECT_TRUE(dueDay(3, std::nullopt, kLastCollection).streakStarts);
}

TEST(DailyController, ABrokenStreakStartsAgainAtDayOneAsThePanelOpens) {
    DailyRecord record{.count = 4, .lastCollected = kLastCollection, .videoWatched = true, .videoDay = 5};
    DailyController daily;
    daily.open(record, kLastCollection + 3 * 24 * kHour);
    EXPECT_EQ(daily.day(), 1);
    EXPECT_EQ(record.count, 0);
    EXPECT_FALSE(record.collectedToday);
    EXPECT_FALSE(record.videoWatched) << "a new window's video is unused";
    EXPECT_EQ(record.videoDay, 1);
}

TEST_F(GoodsTest, ADailyDayIsCollectedAndPaidOnce) {
    const int now = kLastCollection + 30 * kHour;
    DailyRecord record{.count = 2, .lastCollected = kLastCollection};
    DailyController daily;
    daily.open(record, now);
    ASSERT_TRUE(daily.canCollect());
    EXPECT_EQ(daily.collect(record, now, goods_), (DailyReward{DailyReward::Kind::kCoins, 20}));
    EXPECT_EQ(goods_.count(goods::Good::kCoins), 20);
    EXPECT_EQ(record, (DailyRecord{3, now, true, false, 3}));
    EXPECT_FALSE(daily.canCollect());
    EXPECT_EQ(daily.collect(record, now + 60, goods_), std::nullopt);
    EXPECT_EQ(goods_.count(goods::Good::kCoins), 20);
    daily.open(record, now + kHour);
    EXPECT_FALSE(daily.canCollect()) << "the panel opened again the same day";
    EXPECT_TRUE(record.collectedToday);
}

TEST_F(GoodsTest, TheDailyVideoDoublesADayDueOrPaysACollectedOneOnceMore) {
    struct Case {
        const char* what;
        bool collectFirst;
        DailyReward paid;
        int countAfter;
        int livesAfter;  // from none
    };
    const Case cases[] = {
        {"before collecting: the day twice, and collected", false, {DailyReward::Kind::kLives, 4}, 6, 4},
        {"after collecting: the day once more", true, {DailyReward::Kind::kLives, 2}, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int now = kLastCollection + 25 * kHour;
        DailyRecord record{.count = 5, .lastCollected = kLastCollection};
        goods_.lives().refill(now, goods::Shown::kAtOnce);
        for (int lost = 0; lost < 5; ++lost) goods_.lives().lose(now, goods::Shown::kAtOnce);
        DailyController daily;
        daily.open(record, now);
        if (c.collectFirst) daily.collect(record, now, goods_);
        EXPECT_TRUE(DailyController::videoOffered(record, true));
        EXPECT_FALSE(DailyController::videoOffered(record, false));
        DailyController::requestVideo(record);
        EXPECT_EQ(daily.videoWatched(record, now + 10, goods_), c.paid);
        EXPECT_EQ(goods_.lives().current(now + 10), c.livesAfter);
        EXPECT_FALSE(DailyController::waitingForVideo(record));
        EXPECT_EQ(record.count, c.countAfter);
        EXPECT_TRUE(record.collectedToday);
        EXPECT_FALSE(DailyController::videoOffered(record, true)) << "one video a window";
    }
}

// A video watched for a panel with nothing due pays the window's day and stores no streak of -1.
TEST_F(GoodsTest, ADailyVideoWithNothingDueLeavesTheStreak) {
    const int now = kLastCollection + kHour;
    DailyRecord record{.count = 3,
                       .lastCollected = kLastCollection,
                       .collectedToday = true,
                       .videoDay = 3,
                       .videoRequested = true};
    DailyController daily;
    daily.refresh(record, now);
    ASSERT_FALSE(daily.canCollect());
    EXPECT_EQ(daily.videoWatched(record, now, goods_), (DailyReward{DailyReward::Kind::kCoins, 20}));
    EXPECT_EQ(record.count, 3);
    EXPECT_EQ(record.lastCollected, kLastCollection);
}

// The request is part of the record the profile keeps: a video reported later (after a restart,
// by a controller that never saw the request) pays it, and only once.
TEST_F(GoodsTest, ADailyVideoPaysOnlyWhileItsRequestIsOpen) {
    const int now = kLastCollection + 30 * kHour;
    DailyRecord record{.count = 2, .lastCollected = kLastCollection};
    DailyController before;
    before.open(record, now);
    EXPECT_EQ(before.videoWatched(record, now, goods_), std::nullopt) << "no video was asked for";
    DailyController::requestVideo(record);
    DailyController after;  // the next run's
    after.refresh(record, now + 60);
    EXPECT_EQ(after.videoWatched(record, now + 60, goods_), (DailyReward{DailyReward::Kind::kCoins, 40}));
    EXPECT_EQ(after.videoWatched(record, now + 61, goods_), std::nullopt) << "the same video again";
    EXPECT_EQ(goods_.count(goods::Good::kCoins), 40);
    EXPECT_EQ(record.count, 3);
}

}  // namespace
}  // namespace daily
