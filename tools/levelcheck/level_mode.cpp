/*
 * Turns the command words into options, then plays and sums up the chosen levels on several
 * threads. runLevelMode checks the words, loads the level tables and only then starts a
 * Calibration. Its workers take task numbers from one atomic counter, play each deal greedily and
 * with the solver, and hand the outcome to finish, which stores and prints under one mutex. The
 * option parsers return false with a message in `error`, which runLevelMode prints.
 */
#include "tools/levelcheck/level_mode.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "level/level_tables.h"
#include "tools/levelcheck/level_deal.h"
#include "tools/levelcheck/level_greedy.h"
#include "tools/levelcheck/level_report.h"

namespace levelcheck {
namespace {

constexpr int kMaxThreads = 64;
constexpr long kMaxBudget = 100'000'000;
constexpr int kProgressWidth = 40;

// The whole text must be the number: from_chars stops at the first character it cannot use, so the
// end check turns down "12x", and empty text fails too. `value` is left alone on failure.
bool parseNumber(std::string_view text, long low, long high, long& value) {
    long parsed = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (failure != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

bool parseLevelRange(std::string_view item, std::set<int>& levels) {
    const size_t dash = item.find('-');
    long first = 0;
    long last = 0;
    const bool range = dash != std::string_view::npos;
    if (!parseNumber(item.substr(0, range ? dash : item.size()), 1, level::kLevelCount, first)) return false;
    last = first;
    // The start is the lower limit for the end, so "5-3" is refused; in "3-5-7" the second part is
    // "5-7", which is no number.
    if (range && !parseNumber(item.substr(dash + 1), first, level::kLevelCount, last)) return false;
    for (long n = first; n <= last; ++n) levels.insert(static_cast<int>(n));
    return true;
}

// An option's value as a number in [low, high], or a message naming the option.
bool numberOption(const std::string& option, const std::string& text, long low, long high, long& value,
                  std::string& error) {
    if (parseNumber(text, low, high, value)) return true;
    error = option + " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
            ", not \"" + text + "\"";
    return false;
}

bool applyOption(const std::string& option, const std::string& value, LevelModeOptions& options,
                 std::string& error) {
    long number = 0;
    if (option == "--levels") return parseLevelList(value, options.levels, error);
    if (option == "--deals") {
        if (!numberOption(option, value, 1, kMaxDealsPerLevel, number, error)) return false;
        options.deals = static_cast<int>(number);
    } else if (option == "--seed") {
        if (!numberOption(option, value, 0, 0xFFFFFFFFL, number, error)) return false;
        options.seed = number;
    } else if (option == "--threads") {
        if (!numberOption(option, value, 1, kMaxThreads, number, error)) return false;
        options.threads = static_cast<int>(number);
    } else if (option == "--budget") {
        if (!numberOption(option, value, 1, kMaxBudget, number, error)) return false;
        // One number caps both searches: this many moves to clear a deal, and as many again for
        // its best score.
        options.budget = {number, number};
    } else if (option == "--report") {
        options.reportDir = value;
    } else if (option == "--data") {
        options.dataFile = value;
    } else {
        error = "unknown option \"" + option + "\"";
        return false;
    }
    return true;
}

// The bar on standard error: redrawn in place whenever the share done moves by a step of the bar.
class ProgressBar {
  public:
    ProgressBar(std::FILE* to, size_t total) : to_(to), total_(total) {}
    void show(size_t done) {
        if (!to_) return;
        const int filled = static_cast<int>(done * kProgressWidth / total_);
        // With 200 deals a step of the bar is 5 deals: 7 done gives 7 * 40 / 200 = 1. The last
        // deal is let through in any case, since it ends the line.
        if (filled == shown_ && done != total_) return;
        shown_ = filled;
        std::fprintf(to_, "\r[%s%s] %zu/%zu deals", std::string(filled, '#').c_str(),
                     std::string(kProgressWidth - filled, '.').c_str(), done, total_);
        if (done == total_) std::fprintf(to_, "\n");
        std::fflush(to_);
    }

  private:
    std::FILE* to_;
    size_t total_;
    int shown_ = -1;
};

DealOutcome playDeal(int levelNumber, uint32_t seed, LevelSolver& solver) {
    LevelDeal deal(levelNumber, seed);
    // The greedy player takes a copy, which draws on from the same source as the game would.
    rules::Table greedyTable = deal.table();
    const GreedyGame greedy = playGreedy(greedyTable);
    DealOutcome outcome;
    outcome.greedyCleared = greedy.cleared;
    outcome.greedyScore = greedy.score;
    // The greedy game has to come first, because solve reseeds the deal's random source before
    // each move it plays. For the same reason a greedy clearing is only a lead: the solver replays
    // it under its own seeds, and searches if it does not clear the table again.
    outcome.solution = solver.solve(deal.table(), deal.random(), greedy.cleared ? &greedy.moves : nullptr);
    return outcome;
}

std::array<int, 3> starScores(int levelNumber) {
    const level::StageRow& stage = level::LevelTables::instance().rows(levelNumber).stage;
    return {stage[level::kStageStar1], stage[level::kStageStar2], stage[level::kStageStar3]};
}

// The deals of every level, shared out one at a time between the threads; finished levels are
// printed in order by whichever thread finishes the last deal they wait for.
class Calibration {
  public:
    // total_ is declared before progress_, and members are set up in the order of their
    // declaration, so the bar gets a ready total. `options` is kept by reference and has to
    // outlive the object.
    Calibration(const LevelModeOptions& options, std::FILE* out, std::FILE* progress)
        : options_(options),
          out_(out),
          outcomes_(options.levels.size(), std::vector<DealOutcome>(options.deals)),
          dealsLeft_(options.levels.size(), options.deals),
          total_(options.levels.size() * static_cast<size_t>(options.deals)),
          progress_(progress, total_) {}

    std::vector<LevelSummary> run() {
        progress_.show(0);
        {
            // The inner scope joins the threads: each jthread waits for its worker when the vector
            // goes, so no finish can still be adding to summaries_ when it is moved out.
            std::vector<std::jthread> threads;
            for (int i = 0; i < options_.threads; ++i) threads.emplace_back([this] { work(); });
        }
        return std::move(summaries_);
    }

  private:
    void work() {
        LevelSolver solver(options_.budget);
        // Each task number goes to one thread only. Tasks run level by level: with 200 deals a
        // level, task 450 is slot 450 / 200 = 2, deal 450 % 200 = 50.
        for (size_t task = nextTask_++; task < total_; task = nextTask_++) {
            const size_t slot = task / options_.deals;
            const int deal = static_cast<int>(task % options_.deals);
            const int levelNumber = options_.levels[slot];
            DealOutcome outcome =
                playDeal(levelNumber, levelDealSeed(options_.seed, levelNumber, deal), solver);
            finish(slot, deal, std::move(outcome));
        }
    }

    void finish(size_t slot, int deal, DealOutcome outcome) {
        std::lock_guard<std::mutex> lock(mutex_);
        outcomes_[slot][deal] = std::move(outcome);
        --dealsLeft_[slot];
        progress_.show(++dealsDone_);
        // summaries_.size() is the slot of the next level to print. If slot 1 is done before slot
        // 0, nothing comes out until slot 0's last deal, and then both do. The size test comes
        // first, as there is no dealsLeft_ entry past the last level.
        while (summaries_.size() < outcomes_.size() && dealsLeft_[summaries_.size()] == 0) {
            const int levelNumber = options_.levels[summaries_.size()];
            summaries_.push_back(
                summarizeLevel(levelNumber, outcomes_[summaries_.size()], starScores(levelNumber)));
            std::fprintf(out_, "%s\n", levelJsonLine(summaries_.back()).c_str());
            std::fflush(out_);
        }
    }

    const LevelModeOptions& options_;
    std::FILE* out_;
    std::vector<std::vector<DealOutcome>> outcomes_;
    std::vector<int> dealsLeft_;
    const size_t total_;
    std::atomic<size_t> nextTask_{0};
    std::mutex mutex_;
    size_t dealsDone_ = 0;
    ProgressBar progress_;
    std::vector<LevelSummary> summaries_;
};

}  // namespace

bool parseLevelList(std::string_view text, std::vector<int>& levels, std::string& error) {
    std::set<int> chosen;
    // With `<=` a trailing comma gives one more, empty item, which is refused, as is an empty
    // text. `levels` is replaced only once every item has parsed: "7,3-5,4" gives 3, 4, 5, 7.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (!parseLevelRange(text.substr(start, comma - start), chosen)) {
            error = "--levels wants A-B, N or a comma list of those, levels 1 to " +
                    std::to_string(level::kLevelCount) + ", not \"" + std::string(text) + "\"";
            return false;
        }
        start = comma + 1;
    }
    levels.assign(chosen.begin(), chosen.end());
    return true;
}

bool parseLevelOptions(const std::vector<std::string>& words, LevelModeOptions& options, std::string& error) {
    // Asking for --levels first makes sure that levels were chosen: a parsed list holds at least
    // one, and the progress bar divides by the number of deals.
    if (words.empty() || words[0] != "--levels") {
        error = "the level mode starts with --levels";
        return false;
    }
    for (size_t i = 0; i < words.size(); i += 2) {
        if (i + 1 == words.size()) {
            error = words[i] + " wants a value";
            return false;
        }
        if (!applyOption(words[i], words[i + 1], options, error)) return false;
    }
    return true;
}

std::vector<LevelSummary> runLevelCalibration(const LevelModeOptions& options, std::FILE* out,
                                              std::FILE* progress) {
    return Calibration(options, out, progress).run();
}

int runLevelMode(const std::vector<std::string>& words) {
    LevelModeOptions options;
    std::string error;
    if (!parseLevelOptions(words, options, error) ||
        !level::LevelTables::instance().loadFromFile(options.dataFile, &error)) {
        std::fprintf(stderr, "levelcheck: %s\n", error.c_str());
        return 2;
    }
    const auto begin = std::chrono::steady_clock::now();
    const std::vector<LevelSummary> summaries = runLevelCalibration(options, stdout, stderr);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    std::fprintf(stderr, "levelcheck: %zu levels x %d deals in %.1f s on %d threads\n", summaries.size(),
                 options.deals, took.count(), options.threads);
    // The JSON lines are out by now, so a report that fails changes the exit code but does not
    // lose the results.
    if (!options.reportDir.empty() && !writeLevelReport(options.reportDir, summaries, options, error)) {
        std::fprintf(stderr, "levelcheck: %s\n", error.c_str());
        return 2;
    }
    return 0;
}

}  // namespace levelcheck
