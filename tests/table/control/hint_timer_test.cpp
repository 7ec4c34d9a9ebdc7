#include "table/control/hint_timer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Step = HintTimer::Step;

// Frames of `dt` until the hint shows; -1 when it does not within `limit` frames.
int framesUntilHint(HintTimer& timer, float dt, int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
        if (timer.advance(dt, false) == Step::kShowHint) return frame;
    }
    return -1;
}

struct DelayCase {
    int level;
    float delay;
};

TEST(HintTimerTest, TheFirstLevelsAndLevel32HintQuickly) {
    for (const DelayCase c : {DelayCase{1, 0.7f}, {4, 0.7f}, {5, 5.0f}, {31, 5.0f}, {32, 0.7f}, {33, 5.0f}}) {
        HintTimer timer(c.level);
        EXPECT_FLOAT_EQ(timer.delay(), c.delay) << "level " << c.level;
        // At a quarter of a second a frame, the hint comes on the frame the idle time reaches the delay.
        EXPECT_EQ(framesUntilHint(timer, 0.25f), static_cast<int>(std::ceil(c.delay * 4))) << "level " << c.level;
    }
}

TEST(HintTimerTest, AHintShowsOnceUntilTheNextMove) {
    HintTimer timer(10);
    ASSERT_GT(framesUntilHint(timer, 1.0f), 0);
    EXPECT_EQ(framesUntilHint(timer, 1.0f, 100), -1);

    timer.restart();
    EXPECT_EQ(timer.advance(1.0f, false), Step::kClearMarks);  // the old marks go first
    EXPECT_EQ(framesUntilHint(timer, 1.0f), 5);                // and the count starts over
}

TEST(HintTimerTest, AMoveRestartsTheCountBeforeTheHint) {
    HintTimer timer(10);
    for (int frame = 0; frame < 4; ++frame) ASSERT_EQ(timer.advance(1.0f, false), Step::kWait);
    timer.restart();
    EXPECT_EQ(timer.advance(1.0f, false), Step::kClearMarks);
    EXPECT_EQ(framesUntilHint(timer, 1.0f), 5);
}

TEST(HintTimerTest, TheHintWaitsForItsCardsToLand) {
    HintTimer timer(10);
    for (int frame = 0; frame < 20; ++frame) ASSERT_EQ(timer.advance(1.0f, true), Step::kWait);
    EXPECT_EQ(timer.advance(0.0f, false), Step::kShowHint);  // at once once they landed
}

TEST(HintTimerTest, Level32SlowsDownAfterItsFourthHint) {
    HintTimer timer(32);
    for (int hint = 1; hint <= 3; ++hint) {
        ASSERT_EQ(framesUntilHint(timer, 0.25f), 3) << "hint " << hint;
        timer.restart();
        timer.advance(0.25f, false);
    }
    ASSERT_EQ(framesUntilHint(timer, 0.25f), 3);
    EXPECT_FLOAT_EQ(timer.delay(), 4.0f);
    timer.restart();
    timer.advance(0.25f, false);
    EXPECT_EQ(framesUntilHint(timer, 0.25f), 16);
}

}  // namespace
