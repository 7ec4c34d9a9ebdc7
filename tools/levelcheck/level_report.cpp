/*
 * Renders the level summaries as text and writes them out. levelReportMarkdown puts one tableRow
 * per level under a legend and a heading, with notes filling the last column. difficultySvg joins
 * its drawing from strings: plotX and plotY map a level and a percentage into one frame, which the
 * grid, the hard-level marks and both share lines have in common. writeLevelReport makes the
 * folder, then the two files, and stops at the first failure.
 */
#include "tools/levelcheck/level_report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "level/hard_levels.h"
#include "level/level_tables.h"

namespace levelcheck {
namespace {

// The plot's frame in SVG user units.
constexpr double kPlotLeft = 60;
constexpr double kPlotRight = 1180;
constexpr double kPlotTop = 40;
constexpr double kPlotBottom = 360;

// Halves go up: 1 of 8 gives (200 + 8) / 16 = 13. A whole of 0 gives 0 instead of a division by
// zero.
int percentOf(int part, int whole) {
    return whole > 0 ? (200 * part + whole) / (2 * whole) : 0;  // rounded to the nearest
}

std::string scores(const std::optional<Percentiles>& values) {
    if (!values) return "-";
    return std::to_string(values->p10) + " / " + std::to_string(values->p50) + " / " +
           std::to_string(values->p90);
}

// What a level designer should look at first.
std::string notes(const LevelSummary& level) {
    std::vector<std::string> said;
    // Doubling keeps this in whole numbers: of 200 deals, 99 solvable get the note and 100 do not.
    if (2 * level.solvable < level.deals) said.push_back("cleared in fewer than half the deals");
    // A level without a best score gets this note too, while a missing greedy score gets none
    // below. A p90 under the 3-star score means that some nine in ten of the cleared deals, or
    // more, fall short of it.
    if (!level.bestScore || level.bestScore->p90 < level.stars[2])
        said.push_back("3 stars beyond the best play");
    if (level.greedyScore && level.greedyScore->p50 < level.stars[0])
        said.push_back("greedy play misses 1 star");
    std::string text;
    for (const std::string& note : said) text += (text.empty() ? "" : "; ") + note;
    return text;
}

// The cells follow the columns of the heading in levelReportMarkdown; a column added here has to
// be added there and to the alignment row.
std::string tableRow(const LevelSummary& level) {
    return "| " + std::to_string(level.level) + " | " + (level::isHardLevel(level.level) ? "hard" : "") +
           " | " + std::to_string(percentOf(level.solvable, level.deals)) + "% | " +
           std::to_string(level.notProven) + " | " +
           std::to_string(percentOf(level.greedyWins, level.deals)) + "% | " + scores(level.greedyScore) +
           " | " + scores(level.bestScore) + " | " + std::to_string(level.bestNotProven) + " | " +
           std::to_string(level.stars[0]) + " / " + std::to_string(level.stars[1]) + " / " +
           std::to_string(level.stars[2]) + " | " + notes(level) + " |\n";
}

// The frame's edges are doubles, so nothing is cut to whole numbers. Level 1 falls on the left
// edge and the last level on the right.
double plotX(int levelNumber) {
    return kPlotLeft + (kPlotRight - kPlotLeft) * (levelNumber - 1) / (level::kLevelCount - 1);
}

// SVG's y grows downwards, so the share is taken off the bottom edge: 0% is at 360, 25% at 280,
// 100% at 40.
double plotY(int percent) {
    return kPlotBottom - (kPlotBottom - kPlotTop) * percent / 100.0;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string gridAndAxes() {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += 25) {
        const std::string y = number(plotY(percent));
        svg += "<line x1=\"" + number(kPlotLeft) + "\" y1=\"" + y + "\" x2=\"" + number(kPlotRight) +
               "\" y2=\"" + y + "\" stroke=\"#ddd\"/>\n";
        svg += "<text x=\"" + number(kPlotLeft - 8) + "\" y=\"" + y + "\" text-anchor=\"end\">" +
               std::to_string(percent) + "%</text>\n";
    }
    // The first step is 19, which takes the labels from 1 to 20, then on to 40, 60 and so on.
    for (int levelNumber = 1; levelNumber <= level::kLevelCount; levelNumber += levelNumber == 1 ? 19 : 20) {
        svg += "<text x=\"" + number(plotX(levelNumber)) + "\" y=\"" + number(kPlotBottom + 20) +
               "\" text-anchor=\"middle\">" + std::to_string(levelNumber) + "</text>\n";
    }
    return svg;
}

std::string hardMarks(const std::vector<LevelSummary>& levels) {
    std::string svg;
    for (const LevelSummary& level : levels) {
        if (!level::isHardLevel(level.level)) continue;
        const std::string x = number(plotX(level.level));
        svg += "<line x1=\"" + x + "\" y1=\"" + number(kPlotTop) + "\" x2=\"" + x + "\" y2=\"" +
               number(kPlotBottom) + "\" stroke=\"#f3c6c6\"/>\n";
    }
    return svg;
}

// One share per level as a line with a dot on each level.
std::string shareLine(const std::vector<LevelSummary>& levels, int LevelSummary::*count, const char* colour) {
    std::string points;
    std::string dots;
    for (const LevelSummary& level : levels) {
        const std::string x = number(plotX(level.level));
        const std::string y = number(plotY(percentOf(level.*count, level.deals)));
        // Levels are joined in the order given, straight across those left out. With a single
        // level the line has no length, and its dot is what shows.
        points += x + "," + y + " ";
        dots += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"2\" fill=\"" + colour + "\"/>\n";
    }
    return "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" points=\"" + points + "\"/>\n" +
           dots;
}

// The first two colours repeat those difficultySvg hands to shareLine and have to change along
// with them.
std::string legend() {
    const std::string y = number(kPlotTop - 16);
    return "<text x=\"" + number(kPlotLeft) + "\" y=\"" + y +
           "\"><tspan fill=\"#1f5fa8\">solvable</tspan>  <tspan fill=\"#d9730d\">greedy wins</tspan>  "
           "<tspan fill=\"#c44\">hard levels shaded</tspan>  (share of deals, by level)</text>\n";
}

bool writeText(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // A stream that failed to open stays failed, so this one test covers opening, writing and
    // flushing.
    if (file.flush()) return true;
    error = "cannot write " + path.string();
    return false;
}

}  // namespace

std::string levelReportMarkdown(const std::vector<LevelSummary>& levels, const LevelModeOptions& options) {
    std::string text = "# Level calibration\n\n";
    text += std::to_string(levels.size()) + " levels, " + std::to_string(options.deals) +
            " deals each, seed " + std::to_string(options.seed) + "; the solver tries at most " +
            std::to_string(options.budget.clearingMoves) + " moves to clear a deal and " +
            std::to_string(options.budget.scoreMoves) + " more for its best score.\n\n";
    text +=
        "- Solvable: the share of deals the solver clears without boosters. Not proven: deals whose search "
        "ran\n"
        "  out of moves first; they count as not solvable.\n"
        "- Greedy wins: the share of deals a player who always takes the hint's pair, else draws, else "
        "turns\n"
        "  over, clears.\n"
        "- Scores are final scores (points and the pile cash-in), as p10 / p50 / p90 over the deals: greedy\n"
        "  over every deal, best over the deals the solver cleared. Best not proven: cleared deals whose "
        "score\n"
        "  search ran out of moves, so that their best is only a floor.\n\n";
    text +=
        "| Level | Hard | Solvable | Not proven | Greedy wins | Greedy score | Best score | Best not proven "
        "| "
        "Stars | Notes |\n";
    text += "|---:|:---:|---:|---:|---:|---|---|---:|---|---|\n";
    for (const LevelSummary& level : levels) text += tableRow(level);
    return text;
}

std::string difficultySvg(const std::vector<LevelSummary>& levels) {
    // SVG paints in document order: the hard marks go down first, so that the grid and the share
    // lines stay visible across them.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1200 400\" font-family=\"sans-serif\" "
           "font-size=\"12\">\n<rect width=\"1200\" height=\"400\" fill=\"white\"/>\n" +
           hardMarks(levels) + gridAndAxes() + shareLine(levels, &LevelSummary::solvable, "#1f5fa8") +
           shareLine(levels, &LevelSummary::greedyWins, "#d9730d") + legend() + "</svg>\n";
}

bool writeLevelReport(const std::string& dir, const std::vector<LevelSummary>& levels,
                      const LevelModeOptions& options, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(dir, failure);
    if (failure) {
        error = "cannot make the report folder " + dir + ": " + failure.message();
        return false;
    }
    const std::filesystem::path folder(dir);
    // The drawing is tried only once report.md is written, so report.md may be left alone in the
    // folder when the second file fails.
    return writeText(folder / "report.md", levelReportMarkdown(levels, options), error) &&
           writeText(folder / "difficulty.svg", difficultySvg(levels), error);
}

}  // namespace levelcheck
