#include "tools/levelcheck/level_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "table/rules/moves.h"
#include "tests/tools/levelcheck/level_test_tables.h"
#include "tools/levelcheck/level_deal.h"

namespace levelcheck {
namespace {

using testing::SmallLevel;
using Verdict = LevelSolution::Verdict;

// Every line of moves, with no memo and no bound, drawing random numbers the way the solver does.
struct Exhaustive {
    bool cleared = false;
    int best = INT_MIN;
};

void searchEveryLine(rules::Table& table, common::Random& random, Exhaustive& found) {
    std::vector<rules::Move> moves;
    rules::listMoves(table, moves);
    const rules::StageState saved = table.state();
    const uint64_t clearing = clearingKey(saved);
    for (const rules::Move& move : moves) {
        seedFromState(random, clearing);
        if (playAndLand(table, move).levelCleared) {
            found.cleared = true;
            found.best = std::max(found.best, finalScore(table));
        } else {
            searchEveryLine(table, random, found);
        }
        table.restore(saved);
    }
}

TEST(LevelSolverTest, AgreesWithEveryLineOnSmallTables) {
    common::Random maker(2024);
    // On tables this small the beams leave no state out and decide alone; without them the
    // depth-first searches must decide just as well.
    LevelSolver withBeams;
    LevelSolver depthFirstOnly({.beams = false});
    int cleared = 0;
    for (int deal = 0; deal < 150; ++deal) {
        const SmallLevel small = testing::randomSmallLevel(maker);
        common::Random random(deal);
        auto table = testing::smallTable(small, random);
        const rules::StageState start = table->state();
        Exhaustive every;
        searchEveryLine(*table, random, every);
        for (LevelSolver* solver : {&withBeams, &depthFirstOnly}) {
            const bool beams = solver == &withBeams;
            const LevelSolution solution = solver->solve(*table, random);
            ASSERT_EQ(table->state(), start) << "deal " << deal << " beams " << beams;
            ASSERT_EQ(solution.verdict, every.cleared ? Verdict::Cleared : Verdict::Unclearable)
                << "deal " << deal << " beams " << beams;
            if (!every.cleared) continue;
            EXPECT_TRUE(solution.bestProven) << "deal " << deal << " beams " << beams;
            EXPECT_EQ(solution.bestScore, every.best) << "deal " << deal << " beams " << beams;
        }
        if (!every.cleared) continue;
        ++cleared;
        EXPECT_GE(start.score + scoreBound(start), every.best) << "deal " << deal;
    }
    // Both answers must have been put to the test.
    EXPECT_GT(cleared, 30);
    EXPECT_LT(cleared, 120);
}

TEST(LevelSolverTest, AKnownClearingLineSparesTheClearingSearch) {
    // The ace and queen of spades, the 6 and 7 of hearts, none covering another.
    const SmallLevel small{{{1, 300, 300}, {12, 600, 300}, {19, 800, 300}, {20, 300, 500}}, {}, 0, 1};
    const std::vector<rules::Move> line = {{rules::Move::Kind::Removal, 0, 1},
                                           {rules::Move::Kind::Removal, 2, 3}};
    const SolverBudget noClearingSearch{0, 1000};
    common::Random random(5);
    auto table = testing::smallTable(small, random);
    EXPECT_EQ(LevelSolver(noClearingSearch).solve(*table, random).verdict, Verdict::NotProven);
    const LevelSolution solution = LevelSolver(noClearingSearch).solve(*table, random, &line);
    EXPECT_EQ(solution.verdict, Verdict::Cleared);
    // Two perfect pairs of 30 whichever comes first, and the first one's label on a card of the second.
    EXPECT_EQ(solution.bestScore, 70);
    EXPECT_TRUE(solution.bestProven);
}

TEST(LevelSolverTest, ABudgetTooSmallLeavesDealsNotProvenButNeverWrong) {
    common::Random maker(99);
    LevelSolver tiny({1, 1});
    int notProven = 0;
    for (int deal = 0; deal < 60; ++deal) {
        common::Random random(deal);
        auto table = testing::smallTable(testing::randomSmallLevel(maker), random);
        const LevelSolution solution = tiny.solve(*table, random);
        Exhaustive every;
        searchEveryLine(*table, random, every);
        notProven += solution.verdict == Verdict::NotProven;
        if (solution.verdict != Verdict::NotProven) {
            EXPECT_EQ(solution.verdict == Verdict::Cleared, every.cleared) << "deal " << deal;
        }
    }
    EXPECT_GT(notProven, 0);
}

TEST(LevelSolverTest, CannotClearWhenARankHasNoPartnerLeft) {
    struct Case {
        SmallLevel level;
        bool dead;
    };
    const Case cases[] = {
        // The 5 of spades has no 8 anywhere.
        {{{{5, 300, 300}}, {}}, true},
        // An 8 in the stock will do.
        {{{{5, 300, 300}}, {34}}, false},
        // So will a joker.
        {{{{5, 300, 300}}, {53}}, false},
        // Two 5s and a single 8 on the table: one 5 stays.
        {{{{5, 300, 300}, {18, 600, 300}, {21, 800, 300}}, {}}, true},
        // Kings leave alone.
        {{{{13, 300, 300}, {26, 600, 300}}, {}}, false},
    };
    for (const Case& c : cases) {
        common::Random random(1);
        auto table = testing::smallTable(c.level, random);
        EXPECT_EQ(cannotClear(table->state()), c.dead) << "case " << &c - cases;
    }
}

TEST(LevelSolverTest, CannotClearApartWhenPartnersLieOnOneLine) {
    struct Case {
        SmallLevel level;
        bool dead;
    };
    // The 6 of spades lies under the 7 of hearts (same place, the later card on top).
    const std::vector<testing::SmallCard> sixUnderSeven = {{6, 300, 300}, {20, 300, 300}};
    const Case cases[] = {
        // They can never be taken together, and nothing else pairs with them.
        {{sixUnderSeven, {}}, true},
        // A 7 in the stock could take the 6, but the 7 of hearts has no 6 it can ever meet.
        {{sixUnderSeven, {33}}, true},
        // A 6 and a 7 in the stock: each table card has a partner in the piles.
        {{sixUnderSeven, {33, 45}}, false},
        // Side by side they pair.
        {{{{6, 300, 300}, {20, 800, 300}}, {}}, false},
        // A joker can send the 7 to the stock, off its line: no verdict.
        {{sixUnderSeven, {53}}, false},
    };
    for (const Case& c : cases) {
        common::Random random(1);
        auto table = testing::smallTable(c.level, random);
        // Counting ranks alone sees none of them dead: every card has a partner somewhere.
        EXPECT_FALSE(cannotClear(table->state())) << "case " << &c - cases;
        EXPECT_EQ(CoverLines(*table).cannotClearApart(table->state()), c.dead) << "case " << &c - cases;
    }
}

TEST(StateMemoTest, KeepsTheBestScorePerKeyWhileItGrows) {
    StateMemo memo;
    for (uint64_t key = 0; key < 10'000; ++key) ASSERT_TRUE(memo.improve(key * 0x9E3779B97F4A7C15ULL, 5));
    EXPECT_FALSE(memo.improve(0, 5));
    EXPECT_FALSE(memo.improve(0, 4));
    EXPECT_TRUE(memo.improve(0, 6));
    EXPECT_FALSE(memo.improve(7 * 0x9E3779B97F4A7C15ULL, 5));
    memo.clear();
    EXPECT_TRUE(memo.improve(7 * 0x9E3779B97F4A7C15ULL, 0));
}

}  // namespace
}  // namespace levelcheck
