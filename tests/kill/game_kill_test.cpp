// The long game killed at the points of its settings store's history and started again
// (tests/kill/game_kill.h): the test command runs a sample of the points in a few shards, and
// scripts/kill-sweep.sh runs every point through the disabled test at the end.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/services/temp_dir.h"
#include "tests/kill/game_kill.h"

namespace kill_test {
namespace {

// The sample: every kStride-th point from an offset drawn with kSeed, besides the points the sample
// always covers (samplePoints), spread over kShards tests that the test command runs side by side.
constexpr size_t kStride = 5;
constexpr unsigned kSeed = 20270105;
constexpr int kShards = 4;

struct PointResult {
    size_t index = 0;
    KillOutcome outcome;
};

// One line per result for a worker's file: the point, whether it restarted, then its failures, each
// on a line of its own beginning with a tab.
void writeResult(std::ostream& out, const PointResult& result) {
    out << result.index << ' ' << result.outcome.restarted << '\n';
    for (std::string failure : result.outcome.failures) {
        for (char& c : failure) c = c == '\n' ? ' ' : c;
        out << '\t' << failure << '\n';
    }
}

std::vector<PointResult> readResults(std::istream& in) {
    std::vector<PointResult> results;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with('\t')) {
            if (!results.empty()) results.back().outcome.failures.push_back(line.substr(1));
            continue;
        }
        std::istringstream words(line);
        PointResult& result = results.emplace_back();
        words >> result.index >> result.outcome.restarted;
    }
    return results;
}

// Kills and restarts the game at each of `indices`, `jobs` points at a time: each worker is a fork of
// this process that takes every jobs-th point and writes its results to a file of its own.
std::vector<PointResult> runPoints(const ReferenceRun& reference, const std::vector<size_t>& indices,
                                   int jobs) {
    engine::testing::TempDir dir;
    std::vector<pid_t> workers;
    for (int worker = 0; worker < jobs; ++worker) {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            std::ofstream out(dir.file(std::to_string(worker)));
            for (size_t i = static_cast<size_t>(worker); i < indices.size(); i += static_cast<size_t>(jobs)) {
                writeResult(out, {indices[i], killAndRestart(reference, indices[i])});
                out.flush();
            }
            _exit(0);
        }
        workers.push_back(pid);
    }
    std::vector<PointResult> results;
    for (size_t worker = 0; worker < workers.size(); ++worker) {
        int status = 0;
        waitpid(workers[worker], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "worker " << worker << " died";
        std::ifstream in(dir.file(std::to_string(worker)));
        for (PointResult& result : readResults(in)) results.push_back(std::move(result));
    }
    std::ranges::sort(results, {}, &PointResult::index);
    return results;
}

// Every failure as a test failure, named by its point.
void reportFailures(const ReferenceRun& reference, const std::vector<PointResult>& results) {
    for (const PointResult& result : results) {
        for (const std::string& failure : result.outcome.failures) {
            ADD_FAILURE() << "killed at point " << result.index + 1 << " of " << reference.points.size()
                          << ", " << reference.points[result.index].describe() << ":\n  " << failure;
        }
    }
}

class GameKillTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!reference_) reference_ = recordReferenceRun();
    }
    static const ReferenceRun& reference() { return *reference_; }

    static void expectEveryKillKept(const std::vector<size_t>& indices) {
        ASSERT_TRUE(checkReferenceRun(reference()).empty()) << "the reference run is not sound";
        reportFailures(reference(), runPoints(reference(), indices, 1));
    }

  private:
    static inline std::optional<ReferenceRun> reference_;
};

TEST_F(GameKillTest, TheLongGamePlaysToItsEndWithEveryBoundAndStarKept) {
    for (const std::string& failure : checkReferenceRun(reference())) ADD_FAILURE() << failure;
    EXPECT_EQ(reference().states.size() - 1,
              static_cast<size_t>(std::ranges::count_if(
                  reference().points, [](const KillPoint& p) { return !p.insideTransaction; })))
        << "a point after each commit";
}

// A purchase the host was told is kept survives a kill at any point after its call returned.
TEST_F(GameKillTest, AReportedPurchaseSurvivesAKillRightAfterTheHostsCall) {
    expectEveryKillKept(pointsAfterPurchaseReports(reference()));
}

class GameKillSample : public GameKillTest, public ::testing::WithParamInterface<int> {};

TEST_P(GameKillSample, EachKillLeavesACommittedStateThatRestartsWhole) {
    const std::vector<size_t> sample = samplePoints(reference(), kStride, kSeed);
    std::vector<size_t> shard;
    for (size_t i = static_cast<size_t>(GetParam()); i < sample.size(); i += kShards)
        shard.push_back(sample[i]);
    std::printf("shard %d of %d: %zu of the sample's %zu points (%zu points in all)\n", GetParam() + 1,
                kShards, shard.size(), sample.size(), reference().points.size());
    expectEveryKillKept(shard);
}

INSTANTIATE_TEST_SUITE_P(Shards, GameKillSample, ::testing::Range(0, kShards));

// Every point; scripts/kill-sweep.sh runs it, SOLITAIRE_KILL_JOBS points at a time (default: one per
// processor), and prints its figures.
TEST_F(GameKillTest, DISABLED_EveryPoint) {
    const auto started = std::chrono::steady_clock::now();
    const char* jobsText = std::getenv("SOLITAIRE_KILL_JOBS");
    const int jobs = jobsText ? std::max(1, std::atoi(jobsText))
                              : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<size_t> every(reference().points.size());
    for (size_t i = 0; i < every.size(); ++i) every[i] = i;
    ASSERT_TRUE(checkReferenceRun(reference()).empty()) << "the reference run is not sound";
    const std::vector<PointResult> results = runPoints(reference(), every, jobs);
    reportFailures(reference(), results);
    size_t restarts = 0, failed = 0;
    for (const PointResult& result : results) {
        restarts += result.outcome.restarted;
        failed += !result.outcome.failures.empty();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("kill sweep: %zu points, %zu kills, %zu restarts, %zu failures, %.1f s (%d jobs)\n",
                every.size(), results.size(), restarts, failed, seconds, jobs);
}

}  // namespace
}  // namespace kill_test
