// Lives worked out from the clock: the count at a moment, and what a failure, a gift, a refill and
// an unlimited period do to the stored base.

#include "goods/lives.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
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

constexpr std::int64_t kYear = 365LL * 86400;
constexpr std::int64_t kIn2100 = 4'102'444'800;

// Any moment a profile may hold, however far back or ahead, is worked out without overflow (the
// sanitized build stops at one): the count stays 0 to 5, the countdown 0 to 900, and a loss stores
// a moment no later than now.
TEST(LivesMoments, AnyStoredMomentGivesACountAndACountdownInRange) {
    const std::optional<std::int64_t> moments[] = {std::nullopt, INT32_MIN, INT64_MIN, -1, 0,
                                                   kNow + kYear, INT32_MAX, INT64_MAX};
    for (const std::int64_t now : {std::int64_t{0}, std::int64_t{kNow}, kIn2100}) {
        for (const std::optional<std::int64_t> setAt : moments) {
            for (const std::optional<std::int64_t> unlimitedFrom : moments) {
                SCOPED_TRACE(::testing::Message()
                             << "now " << now << ", lastHeartTime " << setAt.has_value() << " "
                             << setAt.value_or(0) << ", unlimit " << unlimitedFrom.has_value() << " "
                             << unlimitedFrom.value_or(0));
                testing::MemoryStorage storage;
                Goods goods(storage);
                storage.writeInt(keys::kLives.name, 2);
                if (setAt) storage.writeTime(keys::kLivesSetAt.name, *setAt);
                if (unlimitedFrom) storage.writeTime(keys::kUnlimitedLivesFrom.name, *unlimitedFrom);
                const Lives& lives = goods.lives();
                EXPECT_GE(lives.current(now), 0);
                EXPECT_LE(lives.current(now), kMaxLives);
                EXPECT_GE(lives.secondsToNext(now), 0);
                EXPECT_LE(lives.secondsToNext(now), kSecondsPerLife);
                EXPECT_EQ(lives.secondsToNext(now) == 0, lives.current(now) == kMaxLives);
                EXPECT_TRUE(goods.lives().lose(now, Shown::kByCaller));
                if (storage.holds(keys::kLivesSetAt.name)) {  // not while unlimited
                    EXPECT_LE(storage.stored(keys::kLivesSetAt.name), std::max(now, setAt.value_or(now)));
                }
                EXPECT_GE(lives.current(now), 0);
            }
        }
    }
}

// "unlimit" is written only by a grant, with the clock's now; never written, no period runs, at any
// clock, and a loss costs a life (below clock 7200 it used to read as a period that began at 0).
TEST(LivesMoments, OnlyAGrantStartsAnUnlimitedPeriodWhateverTheClock) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> grantedAt;
        std::int64_t lostAt;
        int livesAfter;
    };
    const Case cases[] = {
        {"no grant, clock 0", std::nullopt, 0, 4},
        {"no grant, clock 7199", std::nullopt, 7199, 4},
        {"no grant, clock 7200", std::nullopt, 7200, 4},
        {"no grant, in 2100", std::nullopt, kIn2100, 4},
        {"granted at 0, lost at 7199", 0, 7199, 5},
        {"granted at 0, lost at 7200", 0, 7200, 4},
        {"granted in 2100, an hour on", kIn2100, kIn2100 + 3600, 5},
        {"granted in 2100, the clock a day back", kIn2100, kIn2100 - 86400, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::MemoryStorage storage;
        Goods goods(storage);
        if (c.grantedAt) goods.lives().grantUnlimited(*c.grantedAt, Shown::kAtOnce);
        EXPECT_EQ(goods.lives().unlimited(c.lostAt), c.livesAfter == kMaxLives);
        goods.lives().lose(c.lostAt, Shown::kByCaller);
        EXPECT_EQ(goods.lives().current(c.lostAt), c.livesAfter);
    }
}

}  // namespace
}  // namespace goods
