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

TEST_F(LivesTest, LivesShowAtMostFiveAndRefillOneEveryFifteenMinutes) {
    setDefaultInt(key::kLastHeart, 1);
    setDefaultInt(key::kLastHeartTime, kNow);
    const int expected[][2] = {{0, 1}, {899, 1}, {900, 2}, {2 * 900, 3}, {4 * 900, 5}, {100 * 900, 5}};
    for (const auto& [elapsed, lives] : expected) EXPECT_EQ(currentLives(kNow + elapsed), lives) << elapsed;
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
