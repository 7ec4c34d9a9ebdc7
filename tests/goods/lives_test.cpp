// Lives worked out from the clock: the count at a moment, and what a failure, a gift, a refill and
// an unlimited period do to the stored base.

#include "goods/lives.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "goods/goods.h"
#include "goods/keys.h"
#include "tests/goods/memory_storage.h"

namespace goods {
namespace {

using testing::GoodsTest;

constexpr int kNow = 1'700'000'000;
constexpr int kNever = 0;

class LivesTest : public GoodsTest {
  protected:
    void setLives(int base, int setAt, int unlimitedFrom = 0) {
        storage_.writeInt(keys::kLives.name, base);
        storage_.writeInt(keys::kLivesSetAt.name, setAt);
        storage_.writeInt(keys::kUnlimitedLivesFrom.name, unlimitedFrom);
    }
    int storedBase() const { return storage_.stored(keys::kLives.name); }
    int storedSetAt() const { return storage_.stored(keys::kLivesSetAt.name); }
    Lives& lives() { return goods_.lives(); }
};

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

class LoseLifeTest : public LivesTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LoseLifeTest, AFailureTakesOneLifeAndKeepsTheTimeEarned) {
    const LossCase& c = GetParam();
    setLives(c.lastHeart, c.lastHeartTime, c.unlimit);
    EXPECT_EQ(lives().current(kNow), c.livesBefore);
    EXPECT_TRUE(lives().lose(kNow, Shown::kByCaller));
    EXPECT_EQ(storedBase(), c.storedAfter);
    EXPECT_EQ(storedSetAt(), c.setAtAfter);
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

// A second before and at each 15-minute step, from no life left to full and beyond; a clock set back
// before the last loss shows the base count, never fewer lives nor more.
TEST_F(LivesTest, LivesShowAtMostFiveAndRefillOneEveryFifteenMinutes) {
    setLives(0, kNow);
    const int expected[][2] = {{0, 0},    {899, 0},  {900, 1},  {1799, 1},      {1800, 2}, {2699, 2},
                               {2700, 3}, {3599, 3}, {3600, 4}, {4499, 4},      {4500, 5}, {100 * 900, 5},
                               {-1, 0},   {-899, 0}, {-900, 0}, {-1'000'000, 0}};
    for (const auto& [elapsed, count] : expected)
        EXPECT_EQ(lives().current(kNow + elapsed), count) << elapsed;
}

// Out-of-range base counts and moments (an old or edited profile) still show within 0..5.
TEST_F(LivesTest, AStoredCountOutOfRangeShowsWithinZeroToFive) {
    const int expected[][3] = {{-3, kNow, 0}, {7, kNow, 5}, {2, INT_MIN + 1, 5}, {2, INT_MAX, 2}};
    for (const auto& [stored, setAt, count] : expected) {
        setLives(stored, setAt);
        EXPECT_EQ(lives().current(kNow), count) << stored << " at " << setAt;
    }
}

// Two hours from the purchase: five lives and nothing to wait for, whatever the base count; after
// that the base count and its clock count again. A clock set back before the purchase stays
// unlimited.
TEST_F(LivesTest, UnlimitedLivesLastTwoHours) {
    setLives(1, kNow + 7000, kNow);
    struct Case {
        int elapsed;
        bool unlimited;
        int lives;
    };
    const Case cases[] = {{0, true, 5},     {7199, true, 5},  {7200, false, 1},
                          {7899, false, 1}, {7900, false, 2}, {-5000, true, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(lives().unlimited(kNow + c.elapsed), c.unlimited) << c.elapsed;
        EXPECT_EQ(lives().current(kNow + c.elapsed), c.lives) << c.elapsed;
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

class GainLivesTest : public LivesTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(GainLivesTest, AGiftAddsToTheBaseAndFillsAtFive) {
    const GainCase& c = GetParam();
    setLives(c.lastHeart, c.lastHeartTime);
    EXPECT_TRUE(lives().gain(c.gained, kNow, Shown::kAtOnce));
    EXPECT_EQ(storedBase(), c.storedAfter);
    EXPECT_EQ(storedSetAt(), c.setAtAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GainLivesTest,
    ::testing::Values(GainCase{"two on four fill and restart the clock", 4, kNow - 600, 2, 5, kNow},
                      GainCase{"two on one keep the clock", 1, kNow - 600, 2, 3, kNow - 600},
                      GainCase{"exactly five", 3, kNow - 600, 2, 5, kNow},
                      GainCase{"on a full fresh profile", 5, kNever, 1, 5, kNow},
                      GainCase{"a huge gift fills", 1, kNow - 600, INT_MAX, 5, kNow}));

TEST_F(LivesTest, ARefillAndAnUnlimitedPurchaseGiveFiveLivesNow) {
    setLives(0, kNow - 100);
    EXPECT_TRUE(lives().refill(kNow, Shown::kAtOnce));
    EXPECT_EQ(lives().current(kNow), 5);
    EXPECT_EQ(storedSetAt(), kNow);
    EXPECT_FALSE(lives().unlimited(kNow));

    storage_.writeInt(keys::kLives.name, 0);
    EXPECT_TRUE(lives().grantUnlimited(kNow, Shown::kAtOnce));
    EXPECT_TRUE(lives().unlimited(kNow + 7199));
    EXPECT_EQ(storage_.stored(keys::kUnlimitedLivesFrom.name), kNow);
    // Once the period ends the lives are full, not what was left before it.
    EXPECT_EQ(lives().current(kNow + 7200), 5);
    lives().lose(kNow + 100, Shown::kByCaller);
    EXPECT_EQ(storedBase(), 5) << "a failure costs nothing while unlimited";
}

// The map's countdown: the time left of the 15 minutes under way, none while nothing refills, and a
// clock set back before the last loss waits the whole 15 minutes rather than longer.
TEST_F(LivesTest, TheCountdownShowsTheTimeToTheNextLife) {
    setLives(3, kNow);
    const int expected[][2] = {{0, 900},    {1, 899},     {899, 1},    {900, 900},
                               {1000, 800}, {-3600, 900}, {2 * 900, 0}};
    for (const auto& [elapsed, seconds] : expected) {
        EXPECT_EQ(lives().secondsToNext(kNow + elapsed), seconds) << elapsed;
    }
    storage_.writeInt(keys::kUnlimitedLivesFrom.name, kNow);
    EXPECT_EQ(lives().secondsToNext(kNow + 10), 0) << "unlimited";
}

// Every change of the lives tells the listeners the way its caller shows it.
TEST_F(LivesTest, EachChangeOfTheLivesIsTold) {
    lives().lose(kNow, Shown::kByCaller);
    lives().gain(1, kNow, Shown::kAtOnce);
    lives().grantUnlimited(kNow, Shown::kCountingUp);
    ASSERT_EQ(notices_.size(), 3u);
    EXPECT_EQ(notices_[0].lives, Shown::kByCaller);
    EXPECT_EQ(notices_[1].lives, Shown::kAtOnce);
    EXPECT_EQ(notices_[2].lives, Shown::kCountingUp);
    EXPECT_TRUE(notices_[2].goods.empty());
    EXPECT_FALSE(lives().gain(0, kNow, Shown::kAtOnce)) << "no gift, no change";
    EXPECT_EQ(notices_.size(), 3u);
}

}  // namespace
}  // namespace goods
