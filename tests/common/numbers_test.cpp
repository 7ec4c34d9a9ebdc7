#include "common/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/base/clock.h"
#include "common/base/random.h"

namespace common {
namespace {

// The counter belongs to the process, so its first value is only seen in a process of its own: the
// thread-safe death-test style runs the check in a freshly started copy of this program.
TEST(SeqKeyTest, CountsFromOneInAFreshProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool counted = getSeqKey() == "1" && getSeqKey() == "2" && getSeqKey() == "3";
            std::exit(counted ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SeqKeyTest, NeverRepeats) {
    const std::string first = getSeqKey();
    EXPECT_NE(getSeqKey(), first);
}

// Every coin counter (map, store, table, achievements) counts to its target with these steps.
TEST(CoinCounterStepTest, StepsBigWhileFarAndLandsOnTheTargetWithinTwo) {
    const int cases[][3] = {{0, 1000, 48}, {0, 501, 48}, {0, 500, 8}, {0, 101, 8}, {0, 100, 2},
                            {0, 3, 2},     {0, 2, 2},    {5, 3, 3},   {10, 0, 8},  {1000, 0, 998},
                            {7, 7, 7},     {0, -1, -1},  {-3, 0, -1}};
    for (const auto& [shown, target, next] : cases) {
        EXPECT_EQ(common::nextShownGold(shown, target), next) << shown << " -> " << target;
    }
}

TEST(IsNewAmongTest, TellsWhetherTheValueIsNewAmongTheFirstEntries) {
    const int values[] = {4, 7, 1};
    struct Case {
        int v;
        int count;
        int expected;
    };
    const Case cases[] = {
        {4, 0, 1},             // nothing to compare with
        {4, 1, 0}, {1, 2, 1},  // entries past count do not count
        {1, 3, 0}, {5, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isNewAmong(c.v, values, c.count), c.expected) << c.v << "/" << c.count;
}

class DrawDistinctTest : public ::testing::Test {
  protected:
    void SetUp() override { gameRandom().seed(kSeed); }
    void TearDown() override { setClock(std::nullopt); }

    static constexpr long kSeed = 7;
    // A full order of 1..10, drawn from the game's random source.
    static std::array<int, 10> drawOrder() {
        std::array<int, 10> order{};
        drawDistinct(order.data(), 10, 11);
        return order;
    }
};

TEST_F(DrawDistinctTest, DrawsDistinctValuesWithoutZero) {
    for (int draw = 0; draw < 50; ++draw) {
        std::array<int, 3> out{};
        drawDistinct(out.data(), 3, 10);
        SCOPED_TRACE(draw);
        for (int v : out) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 9);
        }
        EXPECT_NE(out[0], out[1]);
        EXPECT_NE(out[0], out[2]);
        EXPECT_NE(out[1], out[2]);
    }
}

TEST_F(DrawDistinctTest, FullRangeIsAnOrderOfAllValues) {
    std::array<int, 10> sorted = drawOrder();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// The picks come from the game's one source as it stands, whatever the clock reads: the same seed
// gives the same picks, and the source goes on from them rather than starting over.
TEST_F(DrawDistinctTest, TheSameSeedGivesTheSameDrawsWhateverTheClock) {
    setClock(1'700'000'000);
    const std::array<int, 10> first = drawOrder();
    const long after = gameRandom().next();

    gameRandom().seed(kSeed);
    setClock(1'800'000'123);
    EXPECT_EQ(drawOrder(), first);
    EXPECT_EQ(gameRandom().next(), after);
}

TEST_F(DrawDistinctTest, TheNextDrawGoesOnInsteadOfStartingOver) {
    setClock(1'700'000'123);
    const std::array<int, 10> first = drawOrder();
    EXPECT_NE(drawOrder(), first);
}

TEST_F(DrawDistinctTest, ImpossibleRequestDrawsNothing) {
    std::array<int, 5> out{-1, -1, -1, -1, -1};
    drawDistinct(out.data(), 5, 5);
    EXPECT_EQ(out, (std::array<int, 5>{-1, -1, -1, -1, -1}));
}

}  // namespace
}  // namespace common
