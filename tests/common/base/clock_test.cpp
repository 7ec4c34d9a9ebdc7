#include "common/base/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

namespace common {
namespace {

class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override { setClock(std::nullopt); }
};

TEST_F(ClockTest, RealClockFollowsTheSystemTime) {
    const long long before = std::time(nullptr);
    const long long now = getTimeSec();
    EXPECT_GE(now, before);
    // The spare two seconds allow for time passing between the two readings.
    EXPECT_LE(now, before + 2);
}

TEST_F(ClockTest, SetClockStaysPutAndMovesOnlyWhenMoved) {
    setClock(1'700'000'000);
    EXPECT_EQ(getTimeSec(), 1'700'000'000);
    moveClock(3600);
    moveClock(-60);
    EXPECT_EQ(getTimeSec(), 1'700'003'540);
}

TEST_F(ClockTest, MovingAnUnsetClockStartsFromTheRealTime) {
    const long long before = std::time(nullptr);
    moveClock(86400);
    EXPECT_GE(getTimeSec(), before + 86400);
    EXPECT_LE(getTimeSec(), before + 86402);
}

TEST_F(ClockTest, ClearingTheClockReturnsToRealTime) {
    setClock(100);
    setClock(std::nullopt);
    EXPECT_GT(getTimeSec(), 1'600'000'000);
}

// The clock is 64-bit seconds: it counts on past 2038 and past the 32-bit range, and a move past
// the ends of 64 bits stops there rather than wrapping.
TEST_F(ClockTest, MomentsPastTheYear2038ReadWhole) {
    for (const std::int64_t moment :
         {std::int64_t{2'147'483'648}, std::int64_t{99'999'999'999}, kLatestClock}) {
        setClock(moment);
        EXPECT_EQ(getTimeSec(), moment);
    }
    setClock(INT64_MAX - 10);
    moveClock(100);
    EXPECT_EQ(getTimeSec(), INT64_MAX);
    setClock(INT64_MIN + 10);
    moveClock(-100);
    EXPECT_EQ(getTimeSec(), INT64_MIN);
}

// Elapsed seconds for any two moments: never negative (a moment ahead of now is no time passed), and
// exact across the whole 64-bit range, where the plain difference would overflow.
TEST(SecondsSince, IsExactAndNeverNegativeForAnyTwoMoments) {
    struct Case {
        std::int64_t moment, now, since;
    };
    const Case cases[] = {
        {100, 160, 60},
        {160, 100, 0},
        {0, 0, 0},
        {INT32_MIN, 1'700'000'000, 1'700'000'000LL + 2'147'483'648LL},
        {INT64_MIN, 0, INT64_MAX},
        {INT64_MIN, INT64_MAX, INT64_MAX},
        {INT64_MAX, INT64_MIN, 0},
        {-1, INT64_MAX, INT64_MAX},
        {1, INT64_MAX, INT64_MAX - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(secondsSince(c.moment, c.now), c.since) << c.moment << " to " << c.now;
    }
}

}  // namespace
}  // namespace common
