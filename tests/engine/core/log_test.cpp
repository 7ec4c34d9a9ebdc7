#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

// Play-by-play lines stay out of a normal run's stderr and come back with the switch.
TEST(Log, VerboseLinesOnlyWhenSwitchedOn) {
    testing::internal::CaptureStderr();
    engine::log("kept %d", 1);
    engine::logVerbose("chatter %d", 2);
    engine::setVerboseLog(true);
    engine::logVerbose("chatter %d", 3);
    engine::setVerboseLog(false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kept 1\nchatter 3\n");
}

}  // namespace
