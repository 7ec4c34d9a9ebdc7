// What a finished level settles in the profile: stars and their best, the first-win streak, the
// achievements, the piggy-bank deposits of new stars, and the life a failure costs.

#include "table/control/level_result.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <numeric>
#include <ostream>
#include <vector>

#include "common/achievements.h"
#include "common/goods_store.h"
#include "common/level_stars.h"
#include "common/profile.h"
#include "common/reward_profile.h"
#include "tests/common/profile_fixture.h"
#include "tests/table/settle_in_profile.h"

namespace {

using table::testing::settleInProfile;

// Results are settled and lives are read at this one moment, so no life can grow back in between
// and a changed count comes from the result alone.
constexpr int kNow = 1'700'000'000;
// The scores for one, two and three stars. Tests pick their scores by them: 99 misses the first
// star, 150 earns one, 250 two and 320 three.
constexpr rules::StarScores kStars{100, 200, 300};

// A cleared table of level `level` that scored `score`.
LevelOutcome cleared(int level, int score, bool deckTouched = true) {
    // The 0 in the fourth place is what makes the table cleared. The given-up case further down
    // has 4 there and loses in spite of 250 points. A cleared table can still be lost when the
    // score stays below 100.
    return {level, score, kStars, 0, 9, deckTouched};
}

// The tests write the player's earlier progress under its profile keys, settle one or more
// outcomes with settleInProfile, and then compare both the returned result and what the profile
// holds afterwards.
class LevelResultTest : public common::testing::ProfileTest {};

struct StarCase {
    int score;
    int stars;
};

// Counting stars needs only a score and the thresholds, so these cases run without the profile
// fixture.
class StarsByScoreTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarsByScoreTest, EachThresholdIsReachedAtItsScore) {
    EXPECT_EQ(rules::starCount(GetParam().score, kStars), GetParam().stars) << "score " << GetParam().score;
}

// Each threshold is tried one point below and exactly on it: 199 still gives one star and 200
// gives two. Far above the last threshold the count stays at three.
INSTANTIATE_TEST_SUITE_P(AroundEachThreshold, StarsByScoreTest,
                         ::testing::Values(StarCase{0, 0}, StarCase{99, 0}, StarCase{100, 1},
                                           StarCase{199, 1}, StarCase{200, 2}, StarCase{299, 2},
                                           StarCase{300, 3}, StarCase{5000, 3}));

struct BestCase {
    int storedStars;
    int score;
    int storedAfter;
    int streakAfter;  // from a streak of 4
};

void PrintTo(const BestCase& c, std::ostream* out) {
    *out << c.storedStars << " stars stored, a win with " << c.score << " points";
}

// Both bases are needed: the fixture supplies the profile and the parameter interface supplies the
// case.
class BestStarsTest : public common::testing::ProfileTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestStarsTest, AWinRaisesTheBestOnlyAndCountsOnlyFirstWins) {
    const BestCase& c = GetParam();
    common::setDefaultInt(common::key::kLevelStars.at(7), c.storedStars);
    common::setDefaultInt(common::key::kWinStreak, 4);
    const LevelResult result = settleInProfile(cleared(7, c.score), kNow);
    EXPECT_TRUE(result.won);
    // The result reports the stars from before this win, even when the profile already holds a
    // higher best, so a caller can tell which stars are new.
    EXPECT_EQ(result.previousStars, c.storedStars);
    EXPECT_EQ(common::getDefaultInt(common::key::kLevelStars.at(7)), c.storedAfter);
    // The streak moves from 4 to 5 only where no stars were stored before. A replay leaves it at
    // 4, whether it brings more, as many or fewer stars.
    EXPECT_EQ(common::getDefaultInt(common::key::kWinStreak), c.streakAfter);
    EXPECT_EQ(common::playerGoods().lives().current(kNow), goods::kMaxLives) << "a win costs no life";
}

INSTANTIATE_TEST_SUITE_P(MoreEqualFewer, BestStarsTest,
                         ::testing::Values(BestCase{0, 150, 1, 5},    // first win
                                           BestCase{1, 320, 3, 4},    // more stars
                                           BestCase{2, 250, 2, 4},    // as many
                                           BestCase{3, 120, 3, 4}));  // fewer: never lowered

TEST_F(LevelResultTest, AFailureCostsALifeAndEndsTheStreakAndStoresNoStars) {
    common::setDefaultInt(common::key::kWinStreak, 6);
    struct Case {
        const char* what;
        LevelOutcome outcome;
    };
    // There are two ways to fail: the table is cleared with 99 points, one short of a star, or it
    // is given up with cards left although 250 points would be worth two stars.
    const Case cases[] = {{"cleared below the first star", cleared(7, 99)},
                          {"given up with a star's score", {7, 250, kStars, 4, 9, true}}};
    // Both failures run on the same profile, so the expected count goes down by one each time, to
    // two below the maximum at the end.
    int lives = goods::kMaxLives;
    for (const Case& c : cases) {
        const LevelResult result = settleInProfile(c.outcome, kNow);
        EXPECT_FALSE(result.won) << c.what;
        EXPECT_EQ(common::playerGoods().lives().current(kNow), --lives) << c.what;
        EXPECT_EQ(common::getDefaultInt(common::key::kWinStreak), 0) << c.what;
        EXPECT_EQ(common::levelStars(7), 0) << c.what;
    }
    // The time of the failure is stored as the time of the last heart.
    EXPECT_EQ(common::getDefaultInt64(common::key::kLastHeartTime), kNow);
}

TEST_F(LevelResultTest, AchievementsFollowTheLevelTheStarsAndTheDeck) {
    struct Case {
        const char* what;
        LevelOutcome outcome;
        std::vector<int> reached;
    };
    const Case cases[] = {
        {"level 3 with three stars", cleared(3, 300), {9}},
        {"level 1 with one star", cleared(1, 100), {1}},
        {"level 20 with one star", cleared(20, 100), {3}},
        {"level 10 with two stars", cleared(10, 200), {}},
        {"a level won without touching the deck", cleared(12, 100, false), {24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        // The previous case's achievements and stars are overwritten by hand, so the list compared
        // below holds only what this outcome reached. The win streak is not reset, but five wins
        // cannot bring it to the ten that achievement 25 asks for.
        for (int id = 1; id <= common::kAchievementCount; ++id) {
            common::setDefaultInt(common::key::kAchievementStatus.at(id), 0);
        }
        // Twenty levels cover every level used in the cases. Without stored stars each outcome is
        // a first win, and the star total starts from zero.
        for (int level = 1; level <= 20; ++level)
            common::setDefaultInt(common::key::kLevelStars.at(level), 0);
        settleInProfile(c.outcome, kNow);
        std::vector<int> reached;
        for (int id = 1; id <= common::kAchievementCount; ++id) {
            // Ids are collected in rising order, so the expected lists must be sorted the same
            // way. The comparison also fails on an achievement reached in excess.
            if (common::achievementState(id) == common::AchievementState::kReached) reached.push_back(id);
        }
        EXPECT_EQ(reached, c.reached);
    }
}

TEST_F(LevelResultTest, TheTenthFirstWinInARowIsAnAchievementAndALossRestartsTheCount) {
    // Nine first wins on levels 31 to 39 stop one short of the ten.
    for (int level = 1; level <= 9; ++level) settleInProfile(cleared(level + 30, 100), kNow);
    EXPECT_EQ(common::achievementState(25), common::AchievementState::kOpen);
    settleInProfile(cleared(50, 99), kNow);  // lost
    // The loss stored no stars for level 50, so this win still counts as its first and starts the
    // streak at 1. Levels 51 to 59 add nine more, which makes exactly ten.
    settleInProfile(cleared(50, 100), kNow);
    EXPECT_EQ(common::getDefaultInt(common::key::kWinStreak), 1);
    for (int level = 51; level <= 59; ++level) settleInProfile(cleared(level, 100), kNow);
    EXPECT_EQ(common::achievementState(25), common::AchievementState::kReached);
}

// A damaged profile's streak at either end of the int range: a first win still counts on from it.
TEST_F(LevelResultTest, ADamagedStreakIsCountedOnWithoutWrapping) {
    for (const int stored : {INT_MAX, INT_MIN}) {
        common::setDefaultInt(common::key::kWinStreak, stored);
        // The stars are cleared on each pass, because the first pass stores one star. Without
        // this, the second win would be a replay and leave the streak untouched.
        common::setDefaultInt(common::key::kLevelStars.at(9), 0);
        settleInProfile(cleared(9, 150), kNow);
        // Only a lower limit is checked. Adding one to INT_MAX would overflow, and INT_MIN plus
        // one would still be far below zero, so neither end may simply be incremented.
        EXPECT_GE(common::getDefaultInt(common::key::kWinStreak), 1) << stored;
    }
}

TEST_F(LevelResultTest, StarTotalsReachOnlyTheHighestAchievementAndOnlyWhenTheBestRises) {
    // 66 levels with three stars each give 198. Level 100 lies outside them, so its two stars are
    // all new.
    for (int level = 1; level <= 66; ++level) common::setDefaultInt(common::key::kLevelStars.at(level), 3);
    settleInProfile(cleared(100, 200), kNow);  // 198 + 2 = 200
    EXPECT_EQ(common::achievementState(22), common::AchievementState::kReached);
    EXPECT_EQ(common::achievementState(21), common::AchievementState::kOpen);
    // The achievement is opened again by hand while the total stays at 200. The repeated win does
    // not raise the level's best, so nothing may reach it a second time.
    common::setDefaultInt(common::key::kAchievementStatus.at(22), 0);
    settleInProfile(cleared(100, 200), kNow);  // the same stars again
    EXPECT_EQ(common::achievementState(22), common::AchievementState::kOpen);
}

struct PiggyCase {
    const char* what;
    bool open;
    int previousStars;
    int score;
    int bankBefore;
    bool noticesGiven;  // both notices were posted before
    int bankAfter;
    // One entry for each star above the earlier best: 10 for the first star, 20 for the second and
    // 40 for the third. From one star to three this is 20 and 40.
    std::vector<int> amounts;
    int notices;
};

void PrintTo(const PiggyCase& c, std::ostream* out) {
    *out << c.what;
}

class PiggyBankTest : public common::testing::ProfileTest, public ::testing::WithParamInterface<PiggyCase> {};

TEST_P(PiggyBankTest, OnlyNewStarsPayAndOnlyOnceTheBankIsIntroduced) {
    const PiggyCase& c = GetParam();
    common::setDefaultBool(common::key::kPiggyBankShownOnce, c.open);
    common::setDefaultInt(common::key::kLevelStars.at(8), c.previousStars);
    common::setDefaultInt(common::key::kPiggyBankCoins, c.bankBefore);
    // Both notice flags are set to the same value, so a case starts with either none or both of
    // them given.
    common::setDefaultBool(common::key::kPiggyBankFullFirst, c.noticesGiven);
    common::setDefaultBool(common::key::kPiggyBankFullShown, c.noticesGiven);
    const LevelResult result = settleInProfile(cleared(8, c.score), kNow);
    std::vector<int> amounts;
    // The amounts keep the order in which the stars pay, lowest star first.
    for (const PiggyDeposit& deposit : result.deposits) amounts.push_back(deposit.amount);
    EXPECT_EQ(amounts, c.amounts);
    EXPECT_EQ(common::playerGoods().count(goods::Good::kPiggyBankCoins), c.bankAfter);
    EXPECT_EQ(result.piggyNotices, c.notices);
    EXPECT_EQ(result.piggyBankBefore, c.bankBefore) << "the bank shows its coins before the stars land";
}

// The bank holds at most 600: 580 plus 40 ends at 600, yet the deposit is still listed as 40.
// Going from 290 to 300 gives one notice. The jump to 600 gives two when neither was posted
// before, and 400 to 470 gives none when both were.
INSTANTIATE_TEST_SUITE_P(
    Deposits, PiggyBankTest,
    ::testing::Values(PiggyCase{"not introduced", false, 0, 300, 0, false, 0, {}, 0},
                      PiggyCase{"first win with three stars", true, 0, 300, 0, false, 70, {10, 20, 40}, 0},
                      PiggyCase{"three stars again", true, 3, 300, 70, false, 70, {}, 0},
                      PiggyCase{"one star earlier, three now", true, 1, 300, 10, false, 70, {20, 40}, 0},
                      PiggyCase{"fewer stars than before", true, 2, 100, 50, false, 50, {}, 0},
                      PiggyCase{"reaching 300", true, 0, 100, 290, false, 300, {10}, 1},
                      PiggyCase{"filling up: capped, both notices", true, 2, 300, 580, false, 600, {40}, 2},
                      PiggyCase{"a full bank drops the coins", true, 2, 300, 600, true, 600, {40}, 0},
                      PiggyCase{"notices given before", true, 0, 300, 400, true, 470, {10, 20, 40}, 0}));

// The chest takes the stars of the level behind the player once the win takes the player past its
// mark, in the transaction that stores the level's own stars; the map's flight only shows them.
TEST_F(LevelResultTest, AWinPastTheChestsMarkGivesItTheStarsOfTheLevelWon) {
    struct Case {
        const char* what;
        int level;
        int score;
        int mark;  // "collectedStarIndex" before
        int chestStars;
        int markAfter;
    };
    // A win of level 5 at mark 5 adds its two stars and moves the mark to 6. With the mark at 0
    // only the three stars of the level won are added, not those stored for levels 1 to 4. At mark
    // 6, winning level 5 again adds nothing, even though its best rises from one to three.
    const Case cases[] = {
        {"the first win of the level ahead", 5, 200, 5, 2, 6},
        {"a mark never set (an older profile)", 5, 300, 0, 3, 6},
        {"a replay below the mark", 3, 300, 6, 0, 6},
        {"a replay of the last level won", 5, 300, 6, 0, 6},
        {"a loss", 5, 50, 5, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        for (int level = 1; level < 5; ++level) common::setDefaultInt(common::key::kLevelStars.at(level), 1);
        // Level 5 has a star beforehand only in the cases whose mark is already past it, which
        // makes them replays; in the others it has not been won yet.
        common::setDefaultInt(common::key::kLevelStars.at(5), c.mark > 5 ? 1 : 0);
        common::setDefaultInt(common::key::kCollectedStarIndex, c.mark);
        // The chest starts with 10 stars, so the check below shows that new stars are added to the
        // old ones and do not replace them.
        common::setDefaultInt(common::key::kBoxStarNum, 10);
        const LevelResult result = settleInProfile(cleared(c.level, c.score), kNow);
        EXPECT_EQ(result.chestStars, c.chestStars);
        EXPECT_EQ(common::playerGoods().chest().stars(), 10 + c.chestStars);
        EXPECT_EQ(common::playerGoods().chest().collectedBelow(), c.markAfter);
    }
}

// A kill while the result is stored leaves neither the level's stars nor the chest's.
TEST_F(LevelResultTest, TheChestsStarsAndTheLevelsAreStoredTogether) {
    // The kill has to end a whole process, so a child does the settling and the parent looks at
    // what was left behind.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        relaunch();
        common::commitTogether([] {
            settleInProfile(cleared(1, 300), kNow);
            // The settlement has returned, but the enclosing commitTogether has not, so the kill
            // lands before the outer transaction is finished.
            raise(SIGKILL);
        });
        // Reached only if the signal did not end the child. It leaves without the parent's exit
        // handlers, and the ASSERT on WIFSIGNALED then fails the test.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The profile is opened again once the child is gone, so the checks read what is stored and
    // not what the parent held before the fork.
    relaunch();
    EXPECT_EQ(common::levelStars(1), 0);
    EXPECT_EQ(common::playerGoods().chest().stars(), 0);
    EXPECT_EQ(common::playerGoods().chest().collectedBelow(), 0);
    // The same win is settled once more without a kill. The full three stars arrive in both
    // places, so the interrupted attempt left no mark that would count this as a replay.
    settleInProfile(cleared(1, 300), kNow);
    EXPECT_EQ(common::levelStars(1), 3);
    EXPECT_EQ(common::playerGoods().chest().stars(), 3);
}

}  // namespace
