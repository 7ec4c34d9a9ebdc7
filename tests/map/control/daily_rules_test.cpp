// What each day of the daily streak pays, what the video adds, and how the day cards look.

#include "map/control/daily_rules.h"

#include <gtest/gtest.h>

#include <climits>

namespace daily {
namespace {

using Kind = DailyReward::Kind;

// Days run from 1 to 7, and the table also tries the values just outside. -1 matters most, because
// dueDay returns it when nothing is due, so it can reach this lookup and must come back empty.
TEST(DailyRewards, EachDayOfTheStreakPaysItsEntryAndNoOtherDayPays) {
    const std::pair<int, std::optional<DailyReward>> cases[] = {
        {0, std::nullopt},
        {1, DailyReward{Kind::kCoins, 7}},
        {2, DailyReward{Kind::kLives, 1}},
        {3, DailyReward{Kind::kCoins, 20}},
        {4, DailyReward{Kind::kCoins, 25}},
        {5, DailyReward{Kind::kCoins, 30}},
        {6, DailyReward{Kind::kLives, 2}},
        {7, DailyReward{Kind::kCoins, 50}},
        {8, std::nullopt},
        {-1, std::nullopt},
    };
    // An empty optional equals only another empty one, so a reward with an amount of 0 would fail
    // for days -1, 0 and 8.
    for (const auto& [day, reward] : cases) EXPECT_EQ(rewardOfDay(day), reward) << "day " << day;
}

TEST(DailyRewards, TheVideoDoublesADayNotYetCollectedAndRepaysOneCollected) {
    struct Case {
        int day;
        bool collected;
        std::optional<DailyReward> paid;
    };
    // The amounts build on the table of daily rewards: day 1 pays 7 coins, so its video pays 14
    // before collection, while day 5 repeats its 30 after it. A day outside the streak pays
    // nothing, collected or not.
    const Case cases[] = {
        {1, false, DailyReward{Kind::kCoins, 14}},
        {2, false, DailyReward{Kind::kLives, 2}},  // watched before collecting day 2
        {5, true, DailyReward{Kind::kCoins, 30}},  // watched after collecting day 5
        {7, false, DailyReward{Kind::kCoins, 100}},
        {6, true, DailyReward{Kind::kLives, 2}},
        {0, false, std::nullopt},
        {8, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(videoReward(c.day, c.collected), c.paid) << "day " << c.day << " collected " << c.collected;
}

TEST(DailySlots, TheDayDueIsLitTheStreakTickedAndTheRestAhead) {
    using enum SlotLook;
    struct Case {
        const char* what;
        int day;
        int count;
        SlotLook looks[kDays];
    };
    // With day -1, the last slot counted is the one collected today: a count of 3 marks slot 2.
    // With a day due, its slot wins over the count, so day 7 with a count of 7 still shows slot 6
    // as due. INT_MIN guards the arithmetic, since subtracting 1 from it overflows an int.
    const Case cases[] = {
        {"a fresh streak", 1, 0, {kDue, kNormal, kNormal, kNormal, kNormal, kNormal, kNormal}},
        {"day 4 after three", 4, 3, {kCollected, kCollected, kCollected, kDue, kNormal, kNormal, kNormal}},
        {"day 3 just collected",
         -1,
         3,
         {kCollected, kCollected, kCollectedToday, kNormal, kNormal, kNormal, kNormal}},
        {"day 7 again", 7, 7, {kCollected, kCollected, kCollected, kCollected, kCollected, kCollected, kDue}},
        {"day 7 collected again",
         -1,
         7,
         {kCollected, kCollected, kCollected, kCollected, kCollected, kCollected, kCollectedToday}},
        {"a broken streak starts over", 1, 0, {kDue, kNormal, kNormal, kNormal, kNormal, kNormal, kNormal}},
        {"nothing collected, nothing due",
         -1,
         0,
         {kNormal, kNormal, kNormal, kNormal, kNormal, kNormal, kNormal}},
        {"a store's smallest count, nothing due",
         -1,
         INT_MIN,
         {kNormal, kNormal, kNormal, kNormal, kNormal, kNormal, kNormal}},
    };
    for (const Case& c : cases) {
        // Slots count from 0 and days from 1, so day 4 is looked up at slot 3.
        for (int slot = 0; slot < kDays; ++slot)
            EXPECT_EQ(slotLook(slot, c.day, c.count), c.looks[slot]) << c.what << ", slot " << slot;
    }
}

// 8 and 9 pin both sides of the threshold; 1 and 221 check that the answer holds further away.
TEST(DailyButton, ShowsFromLevelNineOn) {
    EXPECT_FALSE(dailyButtonShown(1));
    EXPECT_FALSE(dailyButtonShown(8));
    EXPECT_TRUE(dailyButtonShown(9));
    EXPECT_TRUE(dailyButtonShown(221));
}

}  // namespace
}  // namespace daily
