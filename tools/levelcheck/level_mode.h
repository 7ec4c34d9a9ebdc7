#pragma once
// `levelcheck --levels LIST [--deals N] [--seed S] [--report DIR] [--threads T] [--budget MOVES]
// [--data FILE]`: the level calibration. For every level of LIST it plays N seeded deals with the
// solver and with the greedy player and prints one JSON line per level (level_summary.h), in rising
// level order; the progress bar goes to standard error. --report also writes a readable report.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelcheck/level_solver.h"
#include "tools/levelcheck/level_summary.h"

namespace levelcheck {

struct LevelModeOptions {
    std::vector<int> levels;  // rising, each once
    int deals = 200;
    long seed = 1;
    int threads = 2;
    std::string reportDir;  // empty: no report
    std::string dataFile = "res/levels/levels.json";
    SolverBudget budget;
};

// "A-B", "N", or a comma list of those, levels 1..220. The levels come out rising, each once.
bool parseLevelList(std::string_view text, std::vector<int>& levels, std::string& error);

// The words after "levelcheck", the first being "--levels". On failure `error` says what is wrong.
bool parseLevelOptions(const std::vector<std::string>& words, LevelModeOptions& options, std::string& error);

// Plays every deal of the options' levels on `threads` threads, over the loaded level tables. Each
// level's JSON line goes to `out` as soon as the level and every level before it are done; the
// progress bar goes to `progress` (none when null).
std::vector<LevelSummary> runLevelCalibration(const LevelModeOptions& options, std::FILE* out,
                                              std::FILE* progress);

// The mode's entry: exit code 0 done, 2 a bad command line, an unreadable level data file or a
// report that cannot be written.
int runLevelMode(const std::vector<std::string>& words);

}  // namespace levelcheck
