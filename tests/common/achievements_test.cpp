// Reached achievements are kept for the achievements dialog; reaching one moves only an open one.

#include "common/achievements.h"

#include <gtest/gtest.h>

#include "common/profile.h"
#include "tests/common/profile_fixture.h"

namespace common {
namespace {

using testing::ProfileTest;

TEST_F(ProfileTest, ReachingMovesOnlyAnOpenAchievementAndIgnoresUnknownIds) {
    setDefaultInt(key::kAchievementStatus.at(7), 2);
    for (int id : {3, 3, 7, 0, 26}) reachAchievementIfNone(id);
    EXPECT_EQ(getDefaultInt(key::kAchievementStatus.at(3)), 1);
    EXPECT_EQ(achievementState(3), AchievementState::kReached);
    EXPECT_EQ(achievementState(7), AchievementState::kCollected) << "a collected reward stays collected";
    EXPECT_EQ(achievementState(4), AchievementState::kOpen);
    EXPECT_EQ(getDefaultInt("achievementstatus0", -1), -1) << "no key is written for an unknown id";
    EXPECT_EQ(getDefaultInt("achievementstatus26", -1), -1);
}

}  // namespace
}  // namespace common
