// The classic solver on random deals: one deal solved per iteration, cycling through a fixed seeded
// set. Beside the mean time per deal the counters give the median and the slowest deal of those
// solved, the goal being a median of at most 3 ms and no deal above 1 s.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "common/base/random.h"
#include "tools/levelcheck/classic_solver.h"

namespace {

constexpr int kDeals = 50;
constexpr long kSeed = 20240601;

std::vector<levelcheck::ClassicDeck> seededDeals() {
    common::Random random(kSeed);
    std::vector<levelcheck::ClassicDeck> deals;
    for (int i = 0; i < kDeals; ++i) deals.push_back(levelcheck::dealClassicDeck(random));
    return deals;
}

void BM_SolveClassic(benchmark::State& state) {
    const std::vector<levelcheck::ClassicDeck> deals = seededDeals();
    // The fastest time each deal took: the deal's own cost, with the noise of other work left out.
    std::vector<double> millisecondsPerDeal(kDeals, std::numeric_limits<double>::infinity());
    int solvable = 0;
    size_t next = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const levelcheck::ClassicSolution solution = levelcheck::solveClassic(deals[next]);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
        benchmark::DoNotOptimize(solution);
        millisecondsPerDeal[next] = std::min(millisecondsPerDeal[next], took.count());
        if (solution.solvable) ++solvable;
        next = (next + 1) % kDeals;
    }
    const size_t seen = std::min<size_t>(state.iterations(), kDeals);
    std::vector<double> times(millisecondsPerDeal.begin(), millisecondsPerDeal.begin() + seen);
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
    state.counters["solvable_share"] =
        static_cast<double>(solvable) / static_cast<double>(state.iterations());
}
// Enough iterations that every deal of the set is solved at least once.
BENCHMARK(BM_SolveClassic)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
