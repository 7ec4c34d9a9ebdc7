// The level the player heads for, from the best stars of the levels passed.

#include "common/level_stars.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

#include "common/profile.h"
#include "tests/common/profile_fixture.h"

namespace common {
namespace {

struct HeadingCase {
    const char* what;
    std::vector<std::pair<int, int>> stars;  // level, best stars
    int currentLevel;
};

// GoogleTest finds this by argument lookup and prints the case's words when it fails, instead of
// the raw bytes of the struct.
void PrintTo(const HeadingCase& c, std::ostream* out) {
    *out << c.what;
}

// ProfileTest already brings the test base class, so only the parameter interface is added here;
// TestWithParam would bring that base in twice.
class CurrentLevelTest : public testing::ProfileTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(CurrentLevelTest, FollowsTheHighestLevelWithAStar) {
    // The level itself is the index, counted from 1, and at() throws if a case names one outside
    // the table.
    for (auto [level, stars] : GetParam().stars) setDefaultInt(key::kLevelStars.at(level), stars);
    EXPECT_EQ(currentLevel(), GetParam().currentLevel);
}

std::vector<std::pair<int, int>> everyLevel(int stars) {
    std::vector<std::pair<int, int>> all;
    for (int level = 1; level <= kLevelCount; ++level) all.emplace_back(level, stars);
    return all;
}

// The result is the highest level with a star, plus one. Levels 1, 2 and 7 give 8 despite the gap,
// and with every level passed it is 221, one past the last.
INSTANTIATE_TEST_SUITE_P(
    Stars, CurrentLevelTest,
    ::testing::Values(HeadingCase{"a fresh profile", {}, 1}, HeadingCase{"level 1 passed", {{1, 1}}, 2},
                      HeadingCase{"a level with no star counts for nothing", {{1, 2}, {2, 0}}, 2},
                      HeadingCase{"a gap: level 7 passed without 3 to 6", {{1, 3}, {2, 1}, {7, 1}}, 8},
                      HeadingCase{"all but the last", {{1, 1}, {219, 2}}, 220},
                      HeadingCase{"every level passed", everyLevel(3), 221}));

// A store edited by hand may hold any count: each level reads as 0 to 3 stars, and the sum over
// every level stays what those give.
class LevelStarsTest : public testing::ProfileTest {};

TEST_F(LevelStarsTest, StoredCountsReadAsZeroToThreeStars) {
    const std::pair<int, int> cases[] = {{INT_MAX, 3}, {4, 3}, {2, 2}, {-1, 0}, {INT_MIN, 0}};
    for (auto [stored, read] : cases) {
        setDefaultInt(key::kLevelStars.at(5), stored);
        EXPECT_EQ(levelStars(5), read) << stored;
    }
    for (int level = 1; level <= kLevelCount; ++level) setDefaultInt(key::kLevelStars.at(level), INT_MAX);
    EXPECT_EQ(totalLevelStars(), 3 * kLevelCount);
}

}  // namespace
}  // namespace common
