// Reached achievements are kept for the achievements dialog; reaching one moves only an open one,
// and collecting pays a reached one once.

#include "common/achievements.h"

#include <gtest/gtest.h>

#include "common/profile.h"
#include "tests/common/profile_fixture.h"

namespace common {
namespace {

using testing::ProfileTest;

// The status is stored as a number: 0 open, 1 reached, 2 collected. Id 3 is passed twice to show
// that reaching it again changes nothing, and 7 starts as collected to show it is not moved back.
TEST_F(ProfileTest, ReachingMovesOnlyAnOpenAchievementAndIgnoresUnknownIds) {
    setDefaultInt(key::kAchievementStatus.at(7), 2);
    for (int id : {3, 3, 7, 0, 26}) reachAchievementIfNone(id);
    EXPECT_EQ(getDefaultInt(key::kAchievementStatus.at(3)), 1);
    EXPECT_EQ(achievementState(3), AchievementState::kReached);
    EXPECT_EQ(achievementState(7), AchievementState::kCollected) << "a collected reward stays collected";
    EXPECT_EQ(achievementState(4), AchievementState::kOpen);
    // The default of -1 tells a key that was not written from one that holds 0.
    EXPECT_EQ(getDefaultInt("achievementstatus0", -1), -1) << "no key is written for an unknown id";
    EXPECT_EQ(getDefaultInt("achievementstatus26", -1), -1);
}

TEST_F(ProfileTest, OnlyAReachedAchievementIsCollectedAndItsCoinsComeWithIt) {
    struct Case {
        int stored;  // the state before
        bool collected;
        int stateAfter;
        int goldAfter;
    };
    // Gold is set back to 100 before each row, so the reward of 37 shows up as 137 in the reached
    // row alone.
    const Case cases[] = {{0, false, 0, 100}, {1, true, 2, 137}, {2, false, 2, 100}};
    for (const Case& c : cases) {
        setDefaultInt(key::kAchievementStatus.at(4), c.stored);
        setDefaultInt(key::kGold, 100);
        EXPECT_EQ(collectAchievementReward(4, 37), c.collected) << "state " << c.stored;
        EXPECT_EQ(getDefaultInt(key::kAchievementStatus.at(4)), c.stateAfter) << "state " << c.stored;
        EXPECT_EQ(getDefaultInt(key::kGold), c.goldAfter) << "state " << c.stored;
    }
    // The gold is still 100 from the last row, which paid nothing, so the check after this one
    // would catch a payment.
    EXPECT_FALSE(collectAchievementReward(26, 37)) << "an unknown id pays nothing";
    EXPECT_EQ(getDefaultInt(key::kGold), 100);
}

}  // namespace
}  // namespace common
