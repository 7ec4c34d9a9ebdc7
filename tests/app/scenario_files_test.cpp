// Runs the built game on every script of tests/scenarios and checks what it prints and how it ends.
// A script says what it expects in comments, which the runner itself skips:
//   #> {"type":"state","ready":true}   the next output line holds these keys with these values
//   #! exit 2                          the exit code (0 when not given)
//   #! error line 4: level:            a text standard error must contain
// Every output line must be a JSON object, and there must be exactly as many as expected.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "goods/pending_purchases.h"
#include "level/level_file.h"
#include "tests/engine/services/temp_dir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kScenarioDir = fs::path(SOLITAIRE_SOURCE_DIR) / "tests" / "scenarios";

struct Expectations {
    std::vector<json> lines;
    int exitCode = 0;
    std::vector<std::string> errors;
};

Expectations readExpectations(const fs::path& script) {
    Expectations expected;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("#> ")) expected.lines.push_back(json::parse(line.substr(3)));
        if (line.starts_with("#! exit ")) expected.exitCode = std::stoi(line.substr(8));
        if (line.starts_with("#! error ")) expected.errors.push_back(line.substr(9));
    }
    return expected;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct GameRun {
    int exitCode = -1;
    std::vector<std::string> lines;
    std::string errors;
};

struct RunOptions {
    bool throughStdin = false;
    std::string workingDir;  // the repository when empty
    std::string extraArgs;   // put before --script, already quoted
    bool realClock = false;  // no --clock: the game reads the real time
    std::string profile;     // a fresh one when empty
};

// Runs the game on the script in a fresh profile, with a fixed seed and (unless told) a fixed clock.
GameRun runGame(const fs::path& script, const RunOptions& options = {}) {
    engine::testing::TempDir dir;
    const std::string out = dir.file("out"), err = dir.file("err");
    std::string command = options.workingDir.empty() ? "" : "cd '" + options.workingDir + "' && ";
    command += std::string("'") + SOLITAIRE_BIN_DIR + "/solitaire' --headless --profile '" +
               (options.profile.empty() ? dir.file("profile") : options.profile) + "' --seed 1 " + (options.realClock ? "" : "--clock 1700000000 ") +
               options.extraArgs + " --script ";
    command += options.throughStdin ? "- < '" + script.string() + "'" : "'" + script.string() + "'";
    command += " > '" + out + "' 2> '" + err + "'";
    const int status = std::system(command.c_str());
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream printed(readAll(out));
    for (std::string line; std::getline(printed, line);) run.lines.push_back(line);
    run.errors = readAll(err);
    return run;
}

// Whether every key of `expected` is in `actual` with the same value.
bool holds(const json& actual, const json& expected) {
    return std::ranges::all_of(expected.items(), [&](const auto& item) {
        return actual.contains(item.key()) && actual[item.key()] == item.value();
    });
}

void checkRun(const fs::path& script, const GameRun& run) {
    const Expectations expected = readExpectations(script);
    EXPECT_EQ(run.exitCode, expected.exitCode) << run.errors;
    for (const std::string& error : expected.errors) {
        EXPECT_NE(run.errors.find(error), std::string::npos) << "missing error: " << error << "\n"
                                                             << run.errors;
    }
    ASSERT_EQ(run.lines.size(), expected.lines.size()) << run.errors;
    for (size_t i = 0; i < run.lines.size(); ++i) {
        const json line = json::parse(run.lines[i], nullptr, false);
        ASSERT_TRUE(line.is_object()) << "not a JSON object: " << run.lines[i];
        EXPECT_TRUE(holds(line, expected.lines[i]))
            << "line " << i + 1 << ": " << run.lines[i] << "\nexpected: " << expected.lines[i].dump();
    }
}

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScenarioDir)) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string scriptTestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

class ScenarioFile : public ::testing::TestWithParam<std::string> {
  protected:
    fs::path script() const { return kScenarioDir / (GetParam() + ".txt"); }
};

TEST_P(ScenarioFile, PrintsTheExpectedLinesAndExitCode) {
    checkRun(script(), runGame(script()));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioFile, ::testing::ValuesIn(scenarioNames()), scriptTestName);

TEST(ScenarioStdin, ReadsTheScriptFromStandardInput) {
    const fs::path script = kScenarioDir / "settings.txt";
    checkRun(script,
             runGame(script, {.throughStdin = true, .workingDir = {}, .extraArgs = {}, .realClock = false, .profile = {}}));
}

TEST(ScenarioStdin, AScriptThatCannotBeReadIsAnError) {
    // A directory opens as a stream that reads nothing; it must not pass for an empty script.
    for (const fs::path& script : {kScenarioDir / "no-such-script.txt", kScenarioDir}) {
        SCOPED_TRACE(script.string());
        GameRun run = runGame(script);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_NE(run.errors.find("cannot read the script"), std::string::npos) << run.errors;
    }
}

// A session recorded under the runner (--script with --record) and replayed from its recording, in
// another working directory and another profile, prints the same lines and ends the same way: the
// taps land on the same frames, the deals come from the same random numbers and the clock reads the
// same. A script that stops at a faulty line leaves a recording of what ran, which replays to its end.
class RecordedScenario : public ScenarioFile {};

TEST_P(RecordedScenario, ReplaysToTheSameOutput) {
    engine::testing::TempDir dir;
    const std::string recording = dir.file("session.txt");
    const GameRun session = runGame(script(), {.throughStdin = false,
                                               .workingDir = {},
                                               .extraArgs = "--record '" + recording + "'",
                                               .realClock = false, .profile = {}});
    const GameRun replay = runGame(
        recording, {.throughStdin = false, .workingDir = dir.path(), .extraArgs = {}, .realClock = false, .profile = {}});
    EXPECT_EQ(replay.exitCode, 0) << replay.errors << "\n" << readAll(recording);
    EXPECT_EQ(replay.lines, session.lines) << readAll(recording);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RecordedScenario, ::testing::ValuesIn(scenarioNames()), scriptTestName);

// The game's one random source depends on --seed alone: two runs with the same seed and no --clock
// (so on the real time, which moves on between them) print the same lines. The script fires the
// fireworks, whose draw once reseeded the source from the time of day, and then deals a level at
// random. None of its lines holds a clock value (it dumps only the table, never the map's lives or
// offers), so every line is compared.
TEST(ScenarioSeed, TwoRunsWithTheSameSeedOnTheRealClockPrintTheSame) {
    const fs::path script = kScenarioDir / "table-fireworks.txt";
    const RunOptions onRealClock{.throughStdin = false, .workingDir = {}, .extraArgs = {}, .realClock = true, .profile = {}};
    const GameRun first = runGame(script, onRealClock);
    const GameRun second = runGame(script, onRealClock);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    ASSERT_FALSE(first.lines.empty());
    EXPECT_EQ(second.lines, first.lines);
}

// The game on a script of `lines`, written to a file of `dir`, on the profile `profile`.
GameRun runLines(const engine::testing::TempDir& dir, const std::string& name, const std::string& lines,
                 const std::string& profile) {
    const std::string script = dir.file(name);
    std::ofstream(script) << lines;
    return runGame(script, {.throughStdin = false, .workingDir = {}, .extraArgs = {}, .realClock = false,
                            .profile = profile});
}

// The last line of a run, parsed: the dump the scripts below end with.
json lastDump(const GameRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.lines.empty() ? json::object() : json::parse(run.lines.back(), nullptr, false);
}

constexpr const char* kOnTheMap = "start\nmap 0 0 0\nadvance 1\n";

// A purchase is in the profile as the host's report returns: a run that ends right after it, before
// another frame, leaves it to the next run on that profile, which credits it once (product 3: 1000
// coins).
TEST(ScenarioProfile, APurchaseReportedAsTheRunEndsIsCreditedByTheNextRun) {
    engine::testing::TempDir dir;
    const std::string profile = dir.file("profile");
    const std::string look = std::string(kOnTheMap) + "dump\n";
    const json fresh = lastDump(runLines(dir, "fresh.txt", look, dir.file("fresh_profile")));

    const GameRun bought = runLines(dir, "buy.txt", std::string(kOnTheMap) + "host bought 3\n", profile);
    EXPECT_EQ(bought.exitCode, 0) << bought.errors;
    const json next = lastDump(runLines(dir, "next.txt", look, profile));
    EXPECT_EQ(next["gold"], fresh["gold"].get<int>() + 1000) << next.dump();
    EXPECT_EQ(next["pending"], json::array());
    const json after = lastDump(runLines(dir, "after.txt", look, profile));
    EXPECT_EQ(after["gold"], next["gold"]) << "credited once";
}

// Seventy reports within one frame: the 64 slots take the first, the desktop host keeps the six
// refused and reports them again as slots free, and every one is credited once (product 21: 500
// coins).
TEST(ScenarioProfile, SeventyReportsInOneFrameAreEachCreditedOnce) {
    constexpr int kReports = 70;
    engine::testing::TempDir dir;
    std::string script = std::string(kOnTheMap) + "dump\n";
    for (int report = 0; report < kReports; ++report) script += "host bought 21\n";
    script += "dump\nadvance 4\ndump\n";
    const GameRun run = runLines(dir, "seventy.txt", script, dir.file("profile"));
    ASSERT_EQ(run.lines.size(), 3u) << run.errors;
    const json before = json::parse(run.lines[0]);
    const json reported = json::parse(run.lines[1]);
    EXPECT_EQ(reported["pending"].size(), size_t(goods::kPendingPurchaseSlots));
    const json credited = lastDump(run);
    EXPECT_EQ(credited["gold"], before["gold"].get<int>() + kReports * 500) << run.errors;
    EXPECT_EQ(credited["pending"], json::array());
    EXPECT_NE(run.errors.find("all 64 pending purchase slots are taken"), std::string::npos) << run.errors;
}

// The card codes of a dump, in card-index order.
std::vector<int> dealtCodes(const std::string& dumpLine) {
    const json dump = json::parse(dumpLine);
    std::vector<int> codes;
    for (const json& card : dump.at("cards")) codes.push_back(card.at(2).get<int>());
    return codes;
}

// The values of each "{...}" sequence of a level file's text after its header, zeros left out.
std::vector<std::vector<int>> sequencesOf(const std::string& text) {
    std::vector<std::vector<int>> sequences;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("//") || !line.starts_with("{")) continue;
        std::vector<int> values;
        std::istringstream fields(line.substr(1));
        for (std::string field; std::getline(fields, field, ',');) {
            if (field.find('}') != std::string::npos) break;
            values.push_back(std::stoi(field));
        }
        values.erase(values.begin());
        std::erase(values, 0);
        sequences.push_back(values);
    }
    return sequences;
}

// A level follows its sequence file "enput/level1.txt", found through the game's search paths (here
// the working directory's "res"), on attempts 1 and 3, and deals at random on attempt 2 (header -1).
TEST(ScenarioLevelFile, TheLevelFollowsItsSequenceFileAttemptByAttempt) {
    const fs::path fixture = kScenarioDir / "level-file";
    engine::testing::TempDir work;
    fs::create_directories(work.file("res/enput"));
    const std::string text = readAll(fixture / "level1.seq");
    std::ofstream(work.file("res/enput/level1.txt"), std::ios::binary) << level::scrambleLevelText(text);

    const GameRun run =
        runGame(fixture / "attempts.txt",
                {.throughStdin = false, .workingDir = work.path(), .extraArgs = {}, .realClock = false, .profile = {}});
    checkRun(fixture / "attempts.txt", run);
    ASSERT_EQ(run.lines.size(), 3u);
    const std::vector<std::vector<int>> sequences = sequencesOf(text);
    ASSERT_EQ(sequences.size(), 3u);
    EXPECT_EQ(dealtCodes(run.lines[0]), sequences[0]);
    EXPECT_NE(dealtCodes(run.lines[1]), sequences[0]);
    EXPECT_NE(dealtCodes(run.lines[1]), sequences[2]);
    EXPECT_EQ(dealtCodes(run.lines[2]), sequences[2]);
}

}  // namespace
}  // namespace app
