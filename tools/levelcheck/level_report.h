#pragma once
// The calibration's readable report: "report.md", one table row per level (solvable share, greedy
// wins, score percentiles against the star scores, what to look at), and "difficulty.svg", the
// solvable share and the greedy player's win share along the map, hard levels marked.

#include <string>
#include <vector>

#include "tools/levelcheck/level_mode.h"
#include "tools/levelcheck/level_summary.h"

namespace levelcheck {

std::string levelReportMarkdown(const std::vector<LevelSummary>& levels, const LevelModeOptions& options);
std::string difficultySvg(const std::vector<LevelSummary>& levels);

// Writes both files into `dir`, made if missing; false with `error` set when that fails.
bool writeLevelReport(const std::string& dir, const std::vector<LevelSummary>& levels,
                      const LevelModeOptions& options, std::string& error);

}  // namespace levelcheck
