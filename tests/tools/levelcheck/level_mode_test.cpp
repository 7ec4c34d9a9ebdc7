/*
 * Exercises the level mode from its parts up to the finished command: list and option parsing,
 * then the summary arithmetic, then the built executable run as a child process. The parsing and
 * summary cases call their functions directly with literal inputs. The executable cases go through
 * runLevelcheck and judge exit code, standard output and standard error, plus the report files on
 * disk. Error texts and the JSON key order are compared literally, so a change to either has to be
 * made here as well.
 */
#include "tools/levelcheck/level_mode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/tools/levelcheck/run_levelcheck.h"
#include "tools/levelcheck/level_summary.h"

namespace levelcheck {
namespace {

TEST(LevelListTest, ReadsRangesSingleLevelsAndCommaLists) {
    struct Case {
        std::string text;
        std::vector<int> levels;
    };
    // The result is sorted and free of duplicates whatever the order typed: "5,1-2,2" gives 1, 2,
    // 5. 220 is the highest level accepted, and 221 is refused in the next test.
    const Case cases[] = {
        {"1-3", {1, 2, 3}}, {"7", {7}}, {"220", {220}}, {"5,1-2,2", {1, 2, 5}}, {"219-220,1", {1, 219, 220}},
    };
    for (const Case& c : cases) {
        std::vector<int> levels;
        std::string error;
        EXPECT_TRUE(parseLevelList(c.text, levels, error)) << c.text << ": " << error;
        EXPECT_EQ(levels, c.levels) << c.text;
    }
}

TEST(LevelListTest, RefusesWhatIsNoLevelList) {
    // 0 and 221 lie one step outside the range, "3-1" runs backwards, and "1,,2" and "1," hold an
    // empty item. " 1" and "2x" show that a number must fill its whole item, so a parser that
    // skips blanks or stops at the first letter would fail here.
    for (const char* text : {"", "0", "221", "3-1", "a", "1-", "-5", "1,,2", "1,", "1-3-5", " 1", "2x"}) {
        std::vector<int> levels;
        std::string error;
        EXPECT_FALSE(parseLevelList(text, levels, error)) << text;
        EXPECT_NE(error.find("--levels"), std::string::npos) << text;
    }
}

TEST(LevelOptionsTest, ReadsEveryOptionAndNamesTheOneAtFault) {
    LevelModeOptions options;
    std::string error;
    ASSERT_TRUE(parseLevelOptions({"--levels", "2-4", "--deals", "7", "--seed", "9", "--threads", "1",
                                   "--budget", "500", "--report", "out", "--data", "levels.json"},
                                  options, error))
        << error;
    EXPECT_EQ(options.levels, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(options.deals, 7);
    EXPECT_EQ(options.seed, 9);
    EXPECT_EQ(options.threads, 1);
    // The single --budget value fills both limits, the clearing search's and the score search's.
    EXPECT_EQ(options.budget.clearingMoves, 500);
    EXPECT_EQ(options.budget.scoreMoves, 500);
    EXPECT_EQ(options.reportDir, "out");
    EXPECT_EQ(options.dataFile, "levels.json");

    struct Case {
        std::vector<std::string> words;
        std::string error;
    };
    const Case cases[] = {
        {{"--levels", "1", "--deals"}, "--deals wants a value"},
        {{"--levels", "1", "--deals", "0"}, "--deals wants a whole number from 1 to 1000000, not \"0\""},
        {{"--levels", "1", "--threads", "two"}, "--threads wants a whole number from 1 to 64, not \"two\""},
        {{"--levels", "1", "--colour", "red"}, "unknown option \"--colour\""},
        {{"--deals", "5", "--levels", "1"}, "the level mode starts with --levels"},
    };
    // The same error string serves each case and is compared whole, so a failing parse must
    // replace the text left by the previous one, not append to it.
    for (const Case& c : cases) {
        LevelModeOptions ignored;
        EXPECT_FALSE(parseLevelOptions(c.words, ignored, error));
        EXPECT_EQ(error, c.error);
    }
}

std::array<int, 3> asArray(const std::optional<Percentiles>& values) {
    // Reads the optional without a check, so callers pass only samples that hold at least one
    // value. The empty sample is tested through has_value instead.
    return {values->p10, values->p50, values->p90};
}

TEST(LevelSummaryTest, PercentilesTakeTheNearestRank) {
    EXPECT_FALSE(percentiles({}).has_value());
    EXPECT_EQ(asArray(percentiles({42})), (std::array<int, 3>{42, 42, 42}));
    // The rank is the share of the count, rounded up: of ten values the 1st, 5th and 9th. Three
    // values give 0.3, 1.5 and 2.7, hence ranks 1, 2 and 3. Neither input is in ascending order,
    // so the function has to sort.
    EXPECT_EQ(asArray(percentiles({10, 9, 8, 7, 6, 5, 4, 3, 2, 1})), (std::array<int, 3>{1, 5, 9}));
    EXPECT_EQ(asArray(percentiles({30, 10, 20})), (std::array<int, 3>{10, 20, 30}));
}

DealOutcome outcome(LevelSolution::Verdict verdict, int best, bool greedyCleared, int greedyScore) {
    DealOutcome dealt;
    dealt.solution.verdict = verdict;
    dealt.solution.bestScore = best;
    // Ties the proof flag to the score to keep the calls short: a best of 300 counts as proven,
    // one of 100 does not.
    dealt.solution.bestProven = best > 100;
    dealt.greedyCleared = greedyCleared;
    dealt.greedyScore = greedyScore;
    return dealt;
}

TEST(LevelSummaryTest, CountsTheDealsAndPrintsTheContractLine) {
    using Verdict = LevelSolution::Verdict;
    // Greedy scores count for all four deals, won or lost: 40, 60, 80, 250 give ranks 1, 2 and 4.
    // Best scores count only for the two cleared deals: 100 and 300 give ranks 1, 1 and 2.
    const LevelSummary summary = summarizeLevel(
        12,
        {outcome(Verdict::Cleared, 300, true, 250), outcome(Verdict::Cleared, 100, false, 60),
         outcome(Verdict::NotProven, 0, false, 40), outcome(Verdict::Unclearable, 0, false, 80)},
        {50, 90, 140});
    EXPECT_EQ(summary.solvable, 2);
    EXPECT_EQ(summary.notProven, 1);
    // Three of the outcomes lack the proof flag, but only the cleared one with 100 counts, since
    // the other two have no best score to prove.
    EXPECT_EQ(summary.bestNotProven, 1);
    EXPECT_EQ(levelJsonLine(summary),
              "{\"level\":12,\"deals\":4,\"solvable\":2,\"greedyWins\":1,"
              "\"greedyScore\":{\"p10\":40,\"p50\":60,\"p90\":250},"
              "\"bestScore\":{\"p10\":100,\"p50\":100,\"p90\":300},\"stars\":[50,90,140]}");
    // With no cleared deal there is no best score to rank, and the line must say null rather than
    // 0, which would read as a real score.
    const LevelSummary none = summarizeLevel(3, {outcome(Verdict::Unclearable, 0, false, 15)}, {1, 2, 3});
    EXPECT_EQ(levelJsonLine(none),
              "{\"level\":3,\"deals\":1,\"solvable\":0,\"greedyWins\":0,"
              "\"greedyScore\":{\"p10\":15,\"p50\":15,\"p90\":15},"
              "\"bestScore\":{\"p10\":null,\"p50\":null,\"p90\":null},\"stars\":[1,2,3]}");
}

using testing::CommandRun;
using testing::readText;
using testing::runLevelcheck;

// A short calibration of the executable: the JSON lines alone on standard output, in level order,
// the progress bar on standard error, the same lines on one thread as on two, and the report.
TEST(LevelModeTest, ExecutablePrintsOneJsonLinePerLevel) {
    const std::filesystem::path report = std::filesystem::temp_directory_path() / "levelcheck_levels_report";
    // The directory name is fixed, so files from an earlier run must go first, or they could
    // satisfy the report checks below.
    std::filesystem::remove_all(report);
    const std::string calibration = "--levels 1-3 --deals 5 --seed 1 --budget 2000";
    const CommandRun run = runLevelcheck(calibration + " --report " + report.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // regex_match needs the whole line to fit, so stray text before or after the object fails. The
    // best scores may be null because a level can end with none of its five deals cleared.
    const std::regex line(
        R"(\{"level":(\d+),"deals":5,"solvable":[0-5],"greedyWins":[0-5],)"
        R"("greedyScore":\{"p10":\d+,"p50":\d+,"p90":\d+\},)"
        R"("bestScore":\{"p10":(\d+|null),"p50":(\d+|null),"p90":(\d+|null)\},"stars":\[\d+,\d+,\d+\]\})");
    std::istringstream lines(run.out);
    std::string text;
    int expectedLevel = 1;
    for (; std::getline(lines, text); ++expectedLevel) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, line)) << text;
        EXPECT_EQ(std::stoi(match[1]), expectedLevel);
    }
    // One past the last level read. This also catches empty output, where the loop body never runs
    // and the count stays at 1.
    EXPECT_EQ(expectedLevel, 4);
    EXPECT_NE(run.err.find("15/15 deals"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find('\r'), std::string::npos);

    EXPECT_EQ(runLevelcheck(calibration + " --threads 1").out, run.out);
    EXPECT_NE(readText(report / "report.md").find("| 2 |"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the file begins with the tag.
    EXPECT_EQ(readText(report / "difficulty.svg").rfind("<svg", 0), 0u);
}

TEST(LevelModeTest, ExecutableRefusesABadCommandLine) {
    // A bad value, a missing value and an unreadable data file all end in the same way: exit code
    // 2, the message on standard error and nothing on standard output, so a reader of the JSON
    // lines gets no partial result.
    for (const char* arguments :
         {"--levels 0", "--levels 1 --deals", "--levels 1 --data /nonexistent/levels.json"}) {
        const CommandRun run = runLevelcheck(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_NE(run.err.find("levelcheck: "), std::string::npos) << arguments;
    }
}

}  // namespace
}  // namespace levelcheck
