#include "tools/levelcheck/classic_bound.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/base/random.h"
#include "tests/tools/levelcheck/classic_breadth_first.h"
#include "tests/tools/levelcheck/classic_test_decks.h"

namespace levelcheck {
namespace {

TEST(ClassicBoundTest, NeverOverstatesAndCallsDeadOnlyWhatCannotBeWon) {
    common::Random random(977);
    int compared = 0;
    int solvable = 0;
    int provenDead = 0;
    for (int sample = 0; sample < 600 && compared < 200; ++sample) {
        const ClassicRules rules(dealClassicDeck(random));
        const ClassicState position = randomPosition(rules, random, 20 + random.below(50));
        const std::optional<ClassicSolution> expected = breadthFirst(rules, position, 4'000);
        if (!expected) continue;
        ++compared;
        const int bound = ClassicBound(rules).stepsLeft(position);
        if (expected->solvable) {
            EXPECT_LE(bound, expected->steps) << "sample " << sample;
            ++solvable;
        } else if (bound == ClassicBound::kDead) {
            ++provenDead;
        }
    }
    EXPECT_EQ(compared, 200);
    EXPECT_GT(solvable, 30);
    EXPECT_GT(provenDead, 30);
}

TEST(ClassicBoundTest, ACardNothingCanTakeBuriesTheWasteUnderItUntilARecycle) {
    // Only the top 7 is left, the stock is empty, and its one 6 in play lies on the waste under a 5
    // that no card left can take.
    const ClassicRules rules(drawsDeck());
    ClassicState state{1u, 0b11u, kStockCards, 0};
    ASSERT_EQ(rules.stockRank(0), 6);
    ASSERT_EQ(rules.stockRank(1), 5);
    struct Case {
        int recycles;
        int steps;
    };
    const Case cases[] = {
        {kMaxRecycles, ClassicBound::kDead},
        {kMaxRecycles - 1, 2},  // the recycle, then the 6 from the stock's top with the 7
    };
    for (const Case& c : cases) {
        state.recycles = static_cast<uint8_t>(c.recycles);
        EXPECT_EQ(ClassicBound(rules).stepsLeft(state), c.steps) << c.recycles << " recycles";
    }
}

}  // namespace
}  // namespace levelcheck
