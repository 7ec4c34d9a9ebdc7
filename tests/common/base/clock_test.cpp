/*
 * Checks the replaceable clock: it gives real time until it is set or moved, and then a fixed
 * value that changes only through further calls. The setting outlives a test, so the fixture
 * clears it after each one.
 */
#include "common/base/clock.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace common
