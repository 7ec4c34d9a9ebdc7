// The level solver and the greedy player on seeded deals of a spread of levels, one deal per
// iteration. The goal: a whole calibration (220 levels x 200 deals) within 10 minutes on two
// threads, i.e. at most about 27 ms per deal on average on one core. BM_SolveLargeDeals does the
// same on synthetic tables as large as the late levels may grow: 80 table cards and 100 stock cards.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "level/level_tables.h"
#include "tests/tools/levelcheck/level_test_tables.h"
#include "tools/levelcheck/level_deal.h"
#include "tools/levelcheck/level_greedy.h"
#include "tools/levelcheck/level_solver.h"

namespace {

constexpr long kSeed = 1;
constexpr int kDealsPerLevel = 4;

void BM_SolveLevelDeals(benchmark::State& state) {
    std::string error;
    if (!level::LevelTables::instance().loadFromFile(
            std::string(SOLITAIRE_SOURCE_DIR) + "/res/levels/levels.json", &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Every tenth level, so that small early tables and the large late ones both count.
    std::vector<int> levels;
    for (int levelNumber = 5; levelNumber <= level::kLevelCount; levelNumber += 10)
        levels.push_back(levelNumber);
    levelcheck::LevelSolver solver;
    size_t next = 0;
    int solvable = 0;
    for (auto _ : state) {
        const int levelNumber = levels[next / kDealsPerLevel % levels.size()];
        levelcheck::LevelDeal deal(levelNumber,
                                   levelcheck::levelDealSeed(kSeed, levelNumber, next % kDealsPerLevel));
        rules::Table greedyTable = deal.table();
        const levelcheck::GreedyGame greedy = levelcheck::playGreedy(greedyTable);
        const levelcheck::LevelSolution solution =
            solver.solve(deal.table(), deal.random(), greedy.cleared ? &greedy.moves : nullptr);
        benchmark::DoNotOptimize(solution);
        solvable += solution.verdict == levelcheck::LevelSolution::Verdict::Cleared;
        ++next;
    }
    state.counters["solvable_share"] =
        static_cast<double>(solvable) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SolveLevelDeals)->Unit(benchmark::kMillisecond)->Iterations(22 * kDealsPerLevel);

void BM_SolveLargeDeals(benchmark::State& state) {
    constexpr int kTableCards = 80;
    constexpr int kStockCards = 100;
    levelcheck::LevelSolver solver;
    long deal = 0;
    int solvable = 0;
    for (auto _ : state) {
        common::Random random(++deal);
        auto table = levelcheck::testing::smallTable(
            levelcheck::testing::randomLargeLevel(random, kTableCards, kStockCards), random);
        rules::Table greedyTable = *table;
        const levelcheck::GreedyGame greedy = levelcheck::playGreedy(greedyTable);
        const levelcheck::LevelSolution solution =
            solver.solve(*table, random, greedy.cleared ? &greedy.moves : nullptr);
        benchmark::DoNotOptimize(solution);
        solvable += solution.verdict == levelcheck::LevelSolution::Verdict::Cleared;
    }
    state.counters["solvable_share"] =
        static_cast<double>(solvable) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SolveLargeDeals)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
