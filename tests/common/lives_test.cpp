// Lives worked out from the clock: the count at a moment, and what a failed level takes.

#include "common/lives.h"

#include <gtest/gtest.h>

#include <ostream>

#include "common/profile.h"
#include "tests/common/profile_fixture.h"

namespace common {
namespace {

constexpr int kNow = 1'700'000'000;
constexpr int kNever = 0;

struct LossCase {
    const char* what;
    int lastHeart;
    int lastHeartTime;
    int unlimit;
    int livesBefore;
    int storedAfter;
    int setAtAfter;
};

void PrintTo(const LossCase& c, std::ostream* out) {
    *out << c.what;
}

class LoseLifeTest : public testing::ProfileTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LoseLifeTest, AFailureTakesOneLifeAndKeepsTheTimeEarned) {
    const LossCase& c = GetParam();
    setDefaultInt(key::kLastHeart, c.lastHeart);
    setDefaultInt(key::kLastHeartTime, c.lastHeartTime);
    setDefaultInt(key::kUnlimit, c.unlimit);
    EXPECT_EQ(currentLives(kNow), c.livesBefore);
    loseLife(kNow);
    EXPECT_EQ(getDefaultInt(key::kLastHeart), c.storedAfter);
    EXPECT_EQ(getDefaultInt(key::kLastHeartTime), c.setAtAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LoseLifeTest,
    ::testing::Values(LossCase{"a fresh profile", 5, kNever, 0, 5, 4, kNow},
                      LossCase{"full after refilling", 2, kNow - 3 * 900 - 10, 0, 5, 4, kNow},
                      LossCase{"one life left", 1, kNow - 100, 0, 1, 0, kNow - 100},
                      LossCase{"no life left", 0, kNow - 100, 0, 0, 0, kNow - 100},
                      // 4 lives, 10 minutes towards the fifth: 3 lives, the fifth minutes still count.
                      LossCase{"time earned carries over", 4, kNow - 600, 0, 4, 3, kNow - 600},
                      LossCase{"a life earned meanwhile", 2, kNow - 900 - 300, 0, 3, 2, kNow - 300},
                      LossCase{"unlimited lives", 2, kNow - 100, kNow - 7199, 5, 2, kNow - 100},
                      LossCase{"unlimited period over", 2, kNow - 100, kNow - 7200, 2, 1, kNow - 100},
                      LossCase{"clock set back", 3, kNow + 5000, 0, 3, 2, kNow}));

class LivesTest : public testing::ProfileTest {};

// A second before and at each 15-minute step, from no life left to full and beyond; a clock set back
// before the last loss shows the base count, never fewer lives nor more.
TEST_F(LivesTest, LivesShowAtMostFiveAndRefillOneEveryFifteenMinutes) {
    setDefaultInt(key::kLastHeart, 0);
    setDefaultInt(key::kLastHeartTime, kNow);
    const int expected[][2] = {{0, 0},    {899, 0},  {900, 1},  {1799, 1},      {1800, 2}, {2699, 2},
                               {2700, 3}, {3599, 3}, {3600, 4}, {4499, 4},      {4500, 5}, {100 * 900, 5},
                               {-1, 0},   {-899, 0}, {-900, 0}, {-1'000'000, 0}};
    for (const auto& [elapsed, lives] : expected) EXPECT_EQ(currentLives(kNow + elapsed), lives) << elapsed;
}

// Out-of-range base counts (an old or edited profile) still show within 0..5.
TEST_F(LivesTest, AStoredCountOutOfRangeShowsWithinZeroToFive) {
    setDefaultInt(key::kLastHeartTime, kNow);
    const int expected[][2] = {{-3, 0}, {7, 5}};
    for (const auto& [stored, lives] : expected) {
        setDefaultInt(key::kLastHeart, stored);
        EXPECT_EQ(currentLives(kNow), lives) << stored;
    }
}

// Two hours from the purchase: five lives and nothing to wait for, whatever the base count; after
// that the base count and its clock count again. A clock set back before the purchase stays
// unlimited.
TEST_F(LivesTest, UnlimitedLivesLastTwoHours) {
    setDefaultInt(key::kLastHeart, 1);
    setDefaultInt(key::kLastHeartTime, kNow + 7000);
    setDefaultInt(key::kUnlimit, kNow);
    struct Case {
        int elapsed;
        bool unlimited;
        int lives;
    };
    const Case cases[] = {{0, true, 5},     {7199, true, 5},  {7200, false, 1},
                          {7899, false, 1}, {7900, false, 2}, {-5000, true, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(hasUnlimitedLives(kNow + c.elapsed), c.unlimited) << c.elapsed;
        EXPECT_EQ(currentLives(kNow + c.elapsed), c.lives) << c.elapsed;
    }
}

struct GainCase {
    const char* what;
    int lastHeart;
    int lastHeartTime;
    int gained;
    int storedAfter;
    int setAtAfter;
};

void PrintTo(const GainCase& c, std::ostream* out) {
    *out << c.what;
}

class GainLivesTest : public testing::ProfileTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(GainLivesTest, AGiftAddsToTheBaseAndFillsAtFive) {
    const GainCase& c = GetParam();
    setDefaultInt(key::kLastHeart, c.lastHeart);
    setDefaultInt(key::kLastHeartTime, c.lastHeartTime);
    gainLives(c.gained, kNow);
    EXPECT_EQ(getDefaultInt(key::kLastHeart), c.storedAfter);
    EXPECT_EQ(getDefaultInt(key::kLastHeartTime), c.setAtAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GainLivesTest,
    ::testing::Values(GainCase{"two on four fill and restart the clock", 4, kNow - 600, 2, 5, kNow},
                      GainCase{"two on one keep the clock", 1, kNow - 600, 2, 3, kNow - 600},
                      GainCase{"exactly five", 3, kNow - 600, 2, 5, kNow},
                      GainCase{"on a full fresh profile", 5, kNever, 1, 5, kNow}));

TEST_F(LivesTest, ARefillAndAnUnlimitedPurchaseGiveFiveLivesNow) {
    setDefaultInt(key::kLastHeart, 0);
    setDefaultInt(key::kLastHeartTime, kNow - 100);
    refillLives(kNow);
    EXPECT_EQ(currentLives(kNow), 5);
    EXPECT_EQ(getDefaultInt(key::kLastHeartTime), kNow);
    EXPECT_FALSE(hasUnlimitedLives(kNow));

    setDefaultInt(key::kLastHeart, 0);
    grantUnlimitedLives(kNow);
    EXPECT_TRUE(hasUnlimitedLives(kNow + 7199));
    EXPECT_EQ(getDefaultInt(key::kUnlimit), kNow);
    // Once the period ends the lives are full, not what was left before it.
    EXPECT_EQ(currentLives(kNow + 7200), 5);
    loseLife(kNow + 100);
    EXPECT_EQ(getDefaultInt(key::kLastHeart), 5) << "a failure costs nothing while unlimited";
}

// The map's countdown: the time left of the 15 minutes under way, none while nothing refills, and a
// clock set back before the last loss waits the whole 15 minutes rather than longer.
TEST_F(LivesTest, TheCountdownShowsTheTimeToTheNextLife) {
    setDefaultInt(key::kLastHeart, 3);
    setDefaultInt(key::kLastHeartTime, kNow);
    const int expected[][2] = {{0, 900},    {1, 899},     {899, 1},    {900, 900},
                               {1000, 800}, {-3600, 900}, {2 * 900, 0}};
    for (const auto& [elapsed, seconds] : expected) {
        EXPECT_EQ(secondsToNextLife(kNow + elapsed), seconds) << elapsed;
    }
    setDefaultInt(key::kUnlimit, kNow);
    EXPECT_EQ(secondsToNextLife(kNow + 10), 0) << "unlimited";
}

}  // namespace
}  // namespace common
