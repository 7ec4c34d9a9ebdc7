/*
 * Turns the outcomes of one level's deals into a summary and prints that summary as one line of
 * JSON. summarizeLevel makes a single pass over the deals, counting wins and verdicts while
 * collecting two score lists, which percentiles then sorts and reduces to three values each.
 * levelJsonLine only formats a finished summary, so the two steps share no state beyond
 * LevelSummary.
 */
#include "tools/levelcheck/level_summary.h"

#include <algorithm>

namespace levelcheck {
namespace {

// Needs a non-empty list in rising order, which percentiles ensures. With 4 values, p10 gives (40
// + 99) / 100 = 1, the first value; p50 gives 299 / 100 = 2, the second; p90 gives 459 / 100 = 4,
// the last.
int nearestRank(const std::vector<int>& sorted, int percent) {
    const size_t n = sorted.size();
    const size_t rank = (static_cast<size_t>(percent) * n + 99) / 100;  // ceil(percent / 100 x n)
    // The floor of 1 matters for a percent of 0, where rank 0 minus 1 would wrap around to a huge
    // index.
    return sorted[std::max<size_t>(rank, 1) - 1];
}

// Without values the object keeps its three keys, each set to null, so a reader finds the same
// shape for every level.
std::string percentileJson(const std::optional<Percentiles>& values) {
    auto field = [&](int Percentiles::*member) {
        return values ? std::to_string((*values).*member) : std::string("null");
    };
    return "{\"p10\":" + field(&Percentiles::p10) + ",\"p50\":" + field(&Percentiles::p50) +
           ",\"p90\":" + field(&Percentiles::p90) + "}";
}

}  // namespace

std::optional<Percentiles> percentiles(std::vector<int> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    return Percentiles{nearestRank(values, 10), nearestRank(values, 50), nearestRank(values, 90)};
}

LevelSummary summarizeLevel(int level, const std::vector<DealOutcome>& outcomes,
                            const std::array<int, 3>& stars) {
    LevelSummary summary;
    summary.level = level;
    summary.deals = static_cast<int>(outcomes.size());
    summary.stars = stars;
    std::vector<int> greedyScores;
    std::vector<int> bestScores;
    for (const DealOutcome& outcome : outcomes) {
        const LevelSolution& solution = outcome.solution;
        greedyScores.push_back(outcome.greedyScore);
        // A bool adds 0 or 1, so these sums count deals.
        summary.greedyWins += outcome.greedyCleared;
        summary.notProven += solution.verdict == LevelSolution::Verdict::NotProven;
        // The greedy score is already recorded here, so it covers every deal, while everything
        // below sees cleared deals only.
        if (solution.verdict != LevelSolution::Verdict::Cleared) continue;
        ++summary.solvable;
        summary.bestNotProven += !solution.bestProven;
        bestScores.push_back(solution.bestScore);
    }
    summary.greedyScore = percentiles(std::move(greedyScores));
    summary.bestScore = percentiles(std::move(bestScores));
    return summary;
}

// The line has no newline at its end, and the two not-proven counts stay out of it: an unproven
// deal shows only as one missing from solvable.
std::string levelJsonLine(const LevelSummary& summary) {
    return "{\"level\":" + std::to_string(summary.level) + ",\"deals\":" + std::to_string(summary.deals) +
           ",\"solvable\":" + std::to_string(summary.solvable) +
           ",\"greedyWins\":" + std::to_string(summary.greedyWins) +
           ",\"greedyScore\":" + percentileJson(summary.greedyScore) +
           ",\"bestScore\":" + percentileJson(summary.bestScore) + ",\"stars\":[" +
           std::to_string(summary.stars[0]) + "," + std::to_string(summary.stars[1]) + "," +
           std::to_string(summary.stars[2]) + "]}";
}

}  // namespace levelcheck
