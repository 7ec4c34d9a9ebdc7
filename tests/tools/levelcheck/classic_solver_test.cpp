#include "tools/levelcheck/classic_solver.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/base/random.h"
#include "tests/tools/levelcheck/classic_breadth_first.h"
#include "tests/tools/levelcheck/classic_test_decks.h"
#include "tools/levelcheck/classic_bound.h"

namespace levelcheck {
namespace {

TEST(ClassicSolverTest, FindsTheFewestStepsOfHandBuiltDeals) {
    struct Case {
        const char* name;
        ClassicDeck deck;
        int steps;
    };
    const Case cases[] = {
        {"pyramid pairs only", pyramidPairsDeck(), 16},
        {"two draws first", drawsDeck(), 30},
        {"a recycle", recycleDeck(), 34},
    };
    for (const Case& c : cases) {
        const ClassicSolution solution = solveClassic(c.deck);
        EXPECT_TRUE(solution.solvable) << c.name;
        EXPECT_EQ(solution.steps, c.steps) << c.name;
    }
}

TEST(ClassicSolverTest, ABottomCardWhosePartnersAllLieAboveItIsUnsolvable) {
    // The bottom-left 5 covers the left edge, which holds all four 8s: it can never be removed.
    const ClassicDeck deck = deckFromRanks(
        "K | KK | 8KA | 8AA2 | 82233 | 834446 | 5667799 |"
        " A2345556779 9TTTTJJJJQQQQ");
    EXPECT_FALSE(solveClassic(deck).solvable);
}

TEST(ClassicSolverTest, TheRecycleDealWithoutItsRecycleIsUnsolvable) {
    // The recycle deal once rows 4 to 6 are gone: the first 5 and 6 on the waste, the 6s and 5s in
    // the stock. Every pyramid card still has a partner in play, so only walking every reachable
    // state shows that no win is left without a recycle, and that one recycle is enough.
    const ClassicRules rules(recycleDeck());
    const uint32_t rowsZeroToThree = (1u << 10) - 1;
    const uint32_t firstTwoAndLastSix = 0b11u | (0b111111u << 18);
    ClassicState noRecycleLeft{rowsZeroToThree, firstTwoAndLastSix, 18, kMaxRecycles};
    const ClassicSolution stuck = solveClassic(rules, noRecycleLeft);
    EXPECT_FALSE(stuck.solvable);
    EXPECT_GT(stuck.states, 10u);

    ClassicState oneRecycleLeft = noRecycleLeft;
    oneRecycleLeft.recycles = kMaxRecycles - 1;
    const ClassicSolution solution = solveClassic(rules, oneRecycleLeft);
    EXPECT_TRUE(solution.solvable);
    EXPECT_EQ(solution.steps, 10 + 3 + 1);  // 10 pyramid cards, three 6s drawn, one recycle
}

TEST(ClassicSolverTest, ATableTooSmallForThePositionGivesTheSameAnswers) {
    // Past its ceiling the search starts again with the deepening walks; the answers must not change.
    constexpr size_t kSmallTable = 64;
    common::Random random(77);
    int compared = 0;
    int solvable = 0;
    for (int sample = 0; sample < 300 && compared < 30; ++sample) {
        const ClassicRules rules(dealClassicDeck(random));
        const ClassicState position = randomPosition(rules, random, 25 + random.below(20));
        const ClassicSolution roomy = solveClassic(rules, position);
        // Past the small table, but not so far that the walks take long.
        if (roomy.states <= kSmallTable || roomy.states > 1000) continue;
        const ClassicSolution cramped = solveClassic(rules, position, kSmallTable);
        EXPECT_EQ(cramped.solvable, roomy.solvable) << "sample " << sample;
        EXPECT_EQ(cramped.steps, roomy.steps) << "sample " << sample;
        ++compared;
        if (roomy.solvable) ++solvable;
    }
    EXPECT_EQ(compared, 30);
    EXPECT_GT(solvable, 5);
    EXPECT_LT(solvable, compared - 5);
}

TEST(ClassicSolverTest, AClearedPyramidNeedsNoStep) {
    const ClassicRules rules(pyramidPairsDeck());
    ClassicState cleared = rules.start();
    cleared.pyramid = 0;
    const ClassicSolution solution = solveClassic(rules, cleared);
    EXPECT_TRUE(solution.solvable);
    EXPECT_EQ(solution.steps, 0);
}

TEST(ClassicSolverTest, AgreesWithBreadthFirstSearchOnRandomPositions) {
    common::Random random(4242);
    int compared = 0;
    int solvable = 0;
    for (int sample = 0; sample < 400 && compared < 150; ++sample) {
        const ClassicRules rules(dealClassicDeck(random));
        const ClassicState position = randomPosition(rules, random, 30 + random.below(30));
        const std::optional<ClassicSolution> expected = breadthFirst(rules, position, 15'000);
        if (!expected) continue;
        const ClassicSolution solution = solveClassic(rules, position);
        ASSERT_EQ(solution.solvable, expected->solvable) << "sample " << sample;
        if (expected->solvable) {
            EXPECT_EQ(solution.steps, expected->steps) << "sample " << sample;
            EXPECT_LE(ClassicBound(rules).stepsLeft(position), expected->steps) << "sample " << sample;
            ++solvable;
        }
        ++compared;
    }
    EXPECT_EQ(compared, 150);
    // Both answers well represented, so that neither the search nor its proofs of a dead end go
    // untested.
    EXPECT_GT(solvable, 20);
    EXPECT_LT(solvable, compared - 20);
}

}  // namespace
}  // namespace levelcheck
