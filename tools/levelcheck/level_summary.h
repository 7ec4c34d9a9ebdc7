#pragma once
// What the calibration says about one level: the counts and score percentiles over its deals, and
// the JSON line it prints for it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/level_solver.h"

namespace levelcheck {

// What the solver and the greedy player made of one deal.
struct DealOutcome {
    LevelSolution solution;
    bool greedyCleared = false;
    int greedyScore = 0;
};

struct Percentiles {
    int p10 = 0;
    int p50 = 0;
    int p90 = 0;
};
// Nearest rank: the p-th percentile of n values is the value at rank ceil(p / 100 x n) in rising
// order. None for no values.
std::optional<Percentiles> percentiles(std::vector<int> values);

struct LevelSummary {
    int level = 0;
    int deals = 0;
    int solvable = 0;       // cleared by the solver
    int notProven = 0;      // the clearing search ran out of budget: counted as not solvable
    int bestNotProven = 0;  // cleared, but the score search ran out of budget: its best is a floor
    int greedyWins = 0;
    std::optional<Percentiles> greedyScore;  // over every deal
    std::optional<Percentiles> bestScore;    // over the deals the solver cleared
    std::array<int, 3> stars{};              // the level's one-, two- and three-star scores
};

LevelSummary summarizeLevel(int level, const std::vector<DealOutcome>& outcomes,
                            const std::array<int, 3>& stars);

// {"level":L,"deals":N,"solvable":K,"greedyWins":G,"greedyScore":{"p10":..,"p50":..,"p90":..},
//  "bestScore":{..},"stars":[s1,s2,s3]} on one line; a percentile over no deals is null.
std::string levelJsonLine(const LevelSummary& summary);

}  // namespace levelcheck
