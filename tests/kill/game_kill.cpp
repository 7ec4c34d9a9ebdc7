/*
 * Plays a scripted game in child processes, kills it with SIGKILL at a chosen write or commit of
 * its settings store, restarts it on the same profile and compares what survived. A reference run
 * comes first: its child writes the points, committed states and purchase reports to a text
 * record, which the parent parses into the ReferenceRun that the point pickers, the kill runs and
 * the checks share. A kill run repeats the same script, seed and clock, so points[index] must be
 * the same moment again; the dying child says through a pipe where it stopped. The checks add text
 * to a list of failures instead of stopping at the first.
 */
#include "tests/kill/game_kill.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <streambuf>

#include "app/command_line.h"
#include "app/launcher.h"
#include "engine/services/settings_store.h"
#include "goods/good.h"
#include "goods/keys.h"
#include "goods/lives.h"
#include "goods/pending_purchases.h"
#include "shop/product_goods.h"
#include "tests/engine/services/temp_dir.h"

namespace kill_test {
namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

const fs::path kLongGame = fs::path(SOLITAIRE_SOURCE_DIR) / "tests" / "scenarios" / "long-game.txt";
constexpr long kStartClock = 1'700'000'000;
// The restart comes a day after the long game's week, so it never runs the clock back.
constexpr long kRestartClock = kStartClock + 8 * 86'400;
// The launch and two seconds of the map: time enough to credit every pending purchase, one a frame.
const std::vector<std::string> kRestartScript = {"start", "advance 2"};
// The prefix of a script line that reports a purchase. The product number follows the final blank,
// so "host bought 5" is read as product 5.
constexpr const char* kReportLine = "host bought ";

// How a child that cannot play says why, beside the game's own exit codes (0 to 2).
enum ChildExit {
    // The values run from 100 to 104, so a status such as "exit 101" in a failure text points at
    // this harness and not at the game.
    kBadCommandLine = 100,
    kNoRedirection,
    kNoRecord,
    kRecordUnreadable,
    kPipeBroken,
};

std::vector<std::string> readLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The script handed to the runner a line at a time: the runner asks for the next line only once
// the last one has returned (it reads up to each line's end and no further), so the moment it asks
// is the moment that line's command, a host's report among them, is done.
class LineByLineScript : public std::streambuf {
  public:
    using LineReturned = std::function<void(const std::string& line)>;
    LineByLineScript(std::vector<std::string> lines, LineReturned lineReturned = {})
        : lines_(std::move(lines)), lineReturned_(std::move(lineReturned)) {}

    // The number of the line running now, from 1.
    int runningLine() const { return static_cast<int>(next_); }

  protected:
    int_type underflow() override {
        if (next_ > 0 && !lastReturned_ && lineReturned_) lineReturned_(lines_[next_ - 1]);
        if (next_ == lines_.size()) {
            // A reader may ask again after the end of file; this flag keeps the last line from
            // being reported twice.
            lastReturned_ = true;
            return traits_type::eof();
        }
        // The stream reads straight out of buffer_, so the text must stay there until the next
        // call. The added newline also keeps the buffer non-empty for a blank script line, which
        // front() relies on.
        buffer_ = lines_[next_++] + "\n";
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_.front());
    }

  private:
    std::vector<std::string> lines_;
    LineReturned lineReturned_;
    size_t next_ = 0;
    bool lastReturned_ = false;
    std::string buffer_;
};

// Numbers the points where a kill can land as the store reports its writes and commits.
class PointCounter : public SettingsStore::Observer {
  public:
    explicit PointCounter(const LineByLineScript& script) : script_(script) {}
    size_t pointsSoFar() const { return points_; }

    // Inside a transaction the index counts from 1, and 0 marks a write that stands alone. A
    // transaction of three writes thus gives four points, one per write and one for the commit,
    // while a lone write gives just the point of its commit.
    void written(std::string_view key, int indexInTransaction) override {
        // Copied into a string of its own, because the commit that comes later still names this
        // key.
        lastKey_ = key;
        writesInTransaction_ = indexInTransaction;
        if (indexInTransaction == 0) return;  // its commit follows at once
        reach({.insideTransaction = true,
               .writeIndex = indexInTransaction,
               .key = lastKey_,
               .scriptLine = script_.runningLine(),
               .committed = commits_});
    }
    // The count goes up first, so that the point carries the number of the state just committed.
    // committedState() runs before reach(), which puts a commit's rows into the record ahead of
    // its point.
    void committed() override {
        ++commits_;
        committedState();
        reach({.writeIndex = writesInTransaction_,
               .key = lastKey_,
               .scriptLine = script_.runningLine(),
               .committed = commits_});
        // Cleared after the point is reported, so that the next commit does not inherit this one's
        // key or number of writes.
        lastKey_.clear();
        writesInTransaction_ = 0;
    }

  protected:
    virtual void committedState() {}
    // Point number pointsSoFar(), from 1.
    virtual void atPoint(const KillPoint& point) = 0;

  private:
    // Counts before it calls atPoint(), so pointsSoFar() is already 1 at the first point, which
    // has index 0 in ReferenceRun::points.
    void reach(const KillPoint& point) {
        ++points_;
        atPoint(point);
    }

    const LineByLineScript& script_;
    size_t points_ = 0;
    size_t commits_ = 0;
    std::string lastKey_;
    int writesInTransaction_ = 0;
};

std::optional<ProfileTable> readTable(sqlite3* db) {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &rows, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    ProfileTable table;
    int rc;
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        table[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] = sqlite3_column_double(rows, 1);
    }
    sqlite3_finalize(rows);
    // The loop ends on anything that is not a row. Only SQLITE_DONE means the whole table was
    // read; a busy or damaged store gives nullopt instead of a partial table that would look like
    // lost data.
    if (rc != SQLITE_DONE) return std::nullopt;
    return table;
}

// The settings table of the store file at `path`, or nullopt when it cannot be read.
std::optional<ProfileTable> readProfile(const fs::path& path) {
    sqlite3* db = nullptr;
    std::optional<ProfileTable> table;
    // Opened without SQLITE_OPEN_CREATE, so a missing store is an error and not a new, empty
    // profile.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        table = readTable(db);
    // Also needed after a failed open, since SQLite usually hands back a handle even then; closing
    // a null one does nothing.
    sqlite3_close(db);
    return table;
}

fs::path storeFile(const fs::path& profileDir) {
    return profileDir / SettingsStore::kFileName;
}

// Plays the script as `solitaire --headless --profile DIR --seed 1 --clock T --script -` would.
int playGame(const fs::path& profileDir, long clock, LineByLineScript& script,
             SettingsStore::Observer* observer) {
    std::string error;
    const auto line = app::parseCommandLine({"--headless", "--profile", profileDir.string(), "--seed", "1",
                                             "--clock", std::to_string(clock), "--script", "-"},
                                            &error);
    if (!line) return kBadCommandLine;
    // Puts the script in the place of standard input, which "--script -" reads. This replaces the
    // buffer for the whole process, so playGame belongs in a child, and `script` must live as long
    // as the game runs.
    std::cin.rdbuf(&script);
    // Set before the launch, so that the store's writes during start-up are counted as points too.
    SettingsStore::setObserver(observer);
    return app::launch(*line);
}

// Runs `play` in a child process started in the source tree (the script's layout paths are relative
// to it), its output thrown away and its messages kept in `errorFile`; the child's wait status.
int inChild(const fs::path& errorFile, const std::function<int()>& play) {
    // Empties the stdio buffers before the fork; otherwise the child would get a copy of the
    // parent's unwritten text and could write it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (quiet < 0 || errors < 0 || dup2(quiet, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0 ||
            chdir(SOLITAIRE_SOURCE_DIR) != 0) {
            _exit(kNoRedirection);
        }
        _exit(play());  // no clean-up of the game: only what the store has committed is left
    }
    int status = 0;
    // A signal to the parent can interrupt the wait without the child having ended, so the wait is
    // taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Turns a wait status into words for the failure texts, for example "exit 2" or "signal 9". The -1
// that inChild gives for a failed fork ends up in the last line as a bare number.
std::string describeStatus(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

// --- the reference run ---------------------------------------------------------------------------

// Writes down, as the reference child plays, every point, every committed state (as its changes)
// and when each host's report returned, for the parent to read back (parseReference).
class Recorder : public PointCounter {
  public:
    Recorder(const LineByLineScript& script, fs::path store, std::FILE* out)
        : PointCounter(script), store_(std::move(store)), out_(out) {}
    ~Recorder() override { sqlite3_close(db_); }

    // pointsSoFar() at this moment is the index of the first point after the report returned. If
    // 12 points have passed, points[0] to points[11] came before the return and a kill at
    // points[12] comes after it.
    void lineReturned(const std::string& line) {
        if (!line.starts_with(kReportLine)) return;
        std::fprintf(out_, "purchase %d %zu\n", std::atoi(line.c_str() + std::strlen(kReportLine)),
                     pointsSoFar());
    }

  protected:
    void atPoint(const KillPoint& point) override {
        // The key goes last because it may hold blanks: parseReference takes the rest of the line
        // as the key. The order of the fields must match the order in which it reads them.
        std::fprintf(out_, "point %d %d %d %zu %s\n", point.insideTransaction, point.writeIndex,
                     point.scriptLine, point.committed, point.key.c_str());
    }
    void committedState() override {
        // Opened at the first commit and not in the constructor: the open does not create a file,
        // and the store in the fresh profile is there only once the game has made it.
        if (!db_ && sqlite3_open_v2(store_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            _exit(kRecordUnreadable);
        std::optional<ProfileTable> table = readTable(db_);
        if (!table) _exit(kRecordUnreadable);
        std::fprintf(out_, "commit\n");
        for (const auto& [key, value] : *table) {
            auto before = last_.find(key);
            // Writes the rows that are new or changed since the last commit, which keeps the
            // record short. Seventeen significant digits bring a double back exactly (0.1 is
            // written as 0.10000000000000001), and checkNotTorn needs that because it compares
            // whole tables with ==.
            if (before == last_.end() || before->second != value)
                std::fprintf(out_, "row %.17g %s\n", value, key.c_str());
        }
        // A deleted key has no row to print, so it needs a line of its own; without it the parsed
        // state would keep the key for good.
        for (const auto& [key, value] : last_) {
            if (!table->contains(key)) std::fprintf(out_, "gone %s\n", key.c_str());
        }
        last_ = std::move(*table);
    }

  private:
    fs::path store_;
    std::FILE* out_;
    sqlite3* db_ = nullptr;  // a connection of its own, which sees only what is committed
    ProfileTable last_;
};

// Rebuilds the full states from the recorded changes. A "commit" line opens a new state, and the
// "row" and "gone" lines after it apply to that state until the next "commit".
ReferenceRun parseReference(std::istream& in) {
    ReferenceRun run;
    // The state before any commit is an empty table. It makes states[n] the profile after commit
    // n, so KillPoint::committed can be used directly as an index.
    run.states.emplace_back();
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "point") {
            KillPoint& point = run.points.emplace_back();
            int inside = 0;
            words >> inside >> point.writeIndex >> point.scriptLine >> point.committed;
            point.insideTransaction = inside != 0;
            // Skips the one blank between the last number and the key, so that getline does not
            // put it at the start of the key.
            words.get();
            std::getline(words, point.key);
        } else if (kind == "commit") {
            // Starts from a copy of the state before, since the record holds only what changed.
            run.states.push_back(run.states.back());
        } else if (kind == "row") {
            double value = 0;
            std::string key;
            words >> value;
            words.get();
            std::getline(words, key);
            run.states.back()[key] = value;
        } else if (kind == "gone") {
            std::string key;
            words.get();
            std::getline(words, key);
            run.states.back().erase(key);
        } else if (kind == "purchase") {
            PurchaseReport& report = run.purchases.emplace_back();
            words >> report.product >> report.acknowledgedAfter;
        }
    }
    return run;
}

// --- the checks ----------------------------------------------------------------------------------

int valueOf(const ProfileTable& table, std::string_view key, int defaultValue) {
    auto row = table.find(std::string(key));
    return row == table.end() ? defaultValue : static_cast<int>(row->second);
}
int valueOf(const ProfileTable& table, const goods::keys::IntKey& key) {
    return valueOf(table, key.name, key.defaultValue);
}

struct BoundedGood {
    std::string key;
    int defaultValue;
    int ceiling;
};

// Lists the stored counters with their default and highest allowed value. Lives take the default
// of their key because a missing row does not mean zero there; opened chests have no ceiling of
// their own, so the largest int stands in and only negative values fail.
std::vector<BoundedGood> boundedGoods() {
    namespace keys = goods::keys;
    using goods::Good;
    std::vector<BoundedGood> goods = {
        {std::string(keys::kCoins.name), 0, goods::ceilingOf(Good::kCoins)},
        {std::string(keys::kJokers.name), 0, goods::ceilingOf(Good::kJokers)},
        {std::string(keys::kShuffles.name), 0, goods::ceilingOf(Good::kShuffles)},
        {std::string(keys::kUndos.name), 0, goods::ceilingOf(Good::kUndos)},
        {std::string(keys::kFireworks.name), 0, goods::ceilingOf(Good::kFireworks)},
        {std::string(keys::kChestStars.name), 0, goods::ceilingOf(Good::kChestStars)},
        {std::string(keys::kPiggyBankCoins.name), 0, goods::ceilingOf(Good::kPiggyBankCoins)},
        {std::string(keys::kLives.name), keys::kLives.defaultValue, goods::kMaxLives},
        {std::string(keys::kChestsOpened.name), 0, std::numeric_limits<int>::max()},
    };
    for (int k = 0; k < 3; ++k) {
        // The stored keys number these boosters from 0 and the goods from 1, hence k for the key
        // and k + 1 for the ceiling.
        goods.push_back({keys::preLevelBooster(k), 0, goods::ceilingOf(goods::preLevelBooster(k + 1))});
    }
    return goods;
}

void checkBounds(const ProfileTable& table, const std::string& when, std::vector<std::string>& failures) {
    for (const BoundedGood& good : boundedGoods()) {
        const int value = valueOf(table, good.key, good.defaultValue);
        if (value < 0 || value > good.ceiling) {
            failures.push_back(when + ": \"" + good.key + "\" is " + std::to_string(value) + ", outside 0.." +
                               std::to_string(good.ceiling));
        }
    }
}

// The stored stars of each level ("lv<N>sn").
std::map<std::string, int> levelStars(const ProfileTable& table) {
    std::map<std::string, int> stars;
    for (const auto& [key, value] : table) {
        // More than four characters means that something stands between "lv" and "sn": "lv12sn" is
        // taken, the bare "lvsn" is not.
        if (key.size() > 4 && key.starts_with("lv") && key.ends_with("sn"))
            stars[key] = static_cast<int>(value);
    }
    return stars;
}

// Compares level by level. A level missing from the later profile counts as 0 stars, so losing the
// row of a level with 3 stars is reported as a fall from 3 to 0. Levels that appear only in the
// later profile are no failure.
void checkStarsKept(const ProfileTable& before, const ProfileTable& after, const std::string& when,
                    std::vector<std::string>& failures) {
    const std::map<std::string, int> later = levelStars(after);
    for (const auto& [key, stars] : levelStars(before)) {
        auto kept = later.find(key);
        const int now = kept == later.end() ? 0 : kept->second;
        if (now < stars) {
            failures.push_back(when + ": \"" + key + "\" fell from " + std::to_string(stars) + " to " +
                               std::to_string(now));
        }
    }
}

// The pending purchases as stored: the list's numbers and the product in each number's slot.
struct PendingList {
    int first = 0;
    int end = 0;
    std::vector<int> products;  // numbers first .. end - 1
};

// Purchase numbers keep growing while the slots are used in a ring, so the slot is the number
// modulo the slot count. With first 2 and end 4 the list holds numbers 2 and 3, and products[0]
// belongs to number 2. Equal numbers mean that nothing is pending.
PendingList pendingList(const ProfileTable& table) {
    PendingList list;
    list.first = valueOf(table, goods::keys::kFirstPendingPurchase);
    list.end = valueOf(table, goods::keys::kNextPendingPurchase);
    for (int number = list.first; number < list.end; ++number) {
        list.products.push_back(
            valueOf(table, goods::keys::pendingPurchaseSlot(number % goods::kPendingPurchaseSlots), 0));
    }
    return list;
}

// A product without an entry in the goods table is worth 0 coins.
int coinsOf(int product) {
    const store::ProductGoods* goods = store::productGoods(product);
    return goods ? goods->coins : 0;
}

// Collects keys from both sides, since a row can be changed, extra or missing. The set names a key
// once even when both loops find it.
std::string differingKeys(const ProfileTable& actual, const ProfileTable& expected) {
    std::set<std::string> keys;
    for (const auto& [key, value] : actual) {
        auto other = expected.find(key);
        if (other == expected.end() || other->second != value) keys.insert(key);
    }
    for (const auto& [key, value] : expected) {
        if (!actual.contains(key)) keys.insert(key);
    }
    std::string text;
    for (const std::string& key : keys) {
        auto shown = [&key](const ProfileTable& table) {
            auto row = table.find(key);
            return row == table.end() ? std::string("none") : std::to_string(row->second);
        };
        text += " " + key + "=" + shown(actual) + " (expected " + shown(expected) + ")";
    }
    return text;
}

// The kill left exactly a committed state: the one the reference had at that point.
void checkNotTorn(const ReferenceRun& reference, const KillPoint& point, const ProfileTable& atKill,
                  std::vector<std::string>& failures) {
    // For a kill inside a transaction this is the state before that transaction: after the second
    // write that follows commit 7, `committed` is still 7 and none of the open transaction's rows
    // may show.
    const ProfileTable& expected = reference.states[point.committed];
    if (atKill == expected) return;
    // Tells two failures apart. A match with another committed state means that the run diverged
    // from the reference; no match at all means that part of a transaction reached the profile.
    auto same = std::ranges::find(reference.states, atKill);
    if (same != reference.states.end()) {
        failures.push_back("the profile holds the state after commit " +
                           std::to_string(same - reference.states.begin()) + ", not after commit " +
                           std::to_string(point.committed) + ": the run took another path");
        return;
    }
    failures.push_back(
        "the profile is torn: it is none of the committed states; against the state after commit " +
        std::to_string(point.committed) + ":" + differingKeys(atKill, expected));
}

void checkPurchases(const ReferenceRun& reference, size_t index, const ProfileTable& atKill,
                    const ProfileTable& restarted, std::vector<std::string>& failures) {
    // A purchase's number places it in the list at the kill: below pending.first it has been
    // credited, from there to pending.end it waits, and at pending.end or above it never reached
    // the list.
    const PendingList pending = pendingList(atKill);
    for (size_t report = 0; report < reference.purchases.size(); ++report) {
        const PurchaseReport& purchase = reference.purchases[report];
        if (index < purchase.acknowledgedAfter) continue;  // the host's call had not returned
        const int number = static_cast<int>(report);       // a fresh profile numbers its purchases from 0
        if (number >= pending.end) {
            failures.push_back(
                "purchase report " + std::to_string(report + 1) + " (product " +
                std::to_string(purchase.product) +
                ") was acknowledged to the host before the kill but is neither credited nor pending: lost. "
                "Expected until the branch that stores a reported purchase before the host's call returns is "
                "merged; today the report waits in memory for the next frame");
        } else if (number >= pending.first && pending.products[number - pending.first] != purchase.product) {
            failures.push_back("purchase report " + std::to_string(report + 1) + " is pending as product " +
                               std::to_string(pending.products[number - pending.first]) + ", not " +
                               std::to_string(purchase.product));
        }
    }
    const PendingList after = pendingList(restarted);
    // The restart must credit everything that waits and take in no new purchase. A list of 1 to 3
    // at the kill must therefore read 3 to 3 afterwards.
    if (after.first != after.end || after.end != pending.end) {
        failures.push_back("after the restart the pending list runs from " + std::to_string(after.first) +
                           " to " + std::to_string(after.end) + "; expected everything credited, ending at " +
                           std::to_string(pending.end));
    }
    // Works out the coins the restart must show by paying the pending purchases in turn, with the
    // ceiling applied after each. With 100 coins and two purchases of 50 and 30 the result is 180,
    // if the ceiling allows it. The wide type keeps the sum from overflowing before it is cut.
    long long coins = valueOf(atKill, goods::keys::kCoins);
    for (int product : pending.products) {
        coins = std::min<long long>(coins + coinsOf(product), goods::ceilingOf(goods::Good::kCoins));
    }
    const int restartCoins = valueOf(restarted, goods::keys::kCoins);
    if (restartCoins != coins) {
        failures.push_back("after the restart the player has " + std::to_string(restartCoins) +
                           " coins; expected " + std::to_string(coins) +
                           ": the coins at the kill and each pending purchase's coins credited once");
    }
}

// Looks for the ".corrupt-" mark in the file names of the profile. A directory that cannot be
// listed gives an empty walk and so false.
bool anyKeptAside(const fs::path& profileDir) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(profileDir, error)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    }
    return false;
}

// A copy of the store's files as the kill left them: reading them opens the log and, at the close,
// folds it in, which the restart must not find done for it.
fs::path copyOfStore(const fs::path& profileDir, const fs::path& copyDir) {
    fs::create_directories(copyDir);
    // Recent commits may still sit in the "-wal" log and not in the main file, so the files are
    // copied together. They keep their names because SQLite finds the log by the name of the
    // store.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path file = storeFile(profileDir).string() + suffix;
        std::error_code error;
        // Log files that are not there are skipped. A main file that could not be copied shows up
        // later, when readProfile fails on the copy.
        if (fs::exists(file, error)) fs::copy_file(file, copyDir / file.filename(), error);
    }
    return storeFile(copyDir);
}

// --- the kill run --------------------------------------------------------------------------------

// Kills the game at the chosen point, after telling the parent through `fd` what the point was.
class Killer : public PointCounter {
  public:
    Killer(const LineByLineScript& script, size_t target, int fd)
        : PointCounter(script), target_(target), fd_(fd) {}

  protected:
    void atPoint(const KillPoint& point) override {
        // target_ counts from 0 and pointsSoFar() from 1, so index 0 is hit when the count is 1.
        if (pointsSoFar() != target_ + 1) return;
        const std::string seen = point.describe();
        // Uses write() and not stdio: a killed process never flushes its buffers, whereas bytes
        // already in the pipe stay readable after its death.
        if (write(fd_, seen.data(), seen.size()) < 0) _exit(kPipeBroken);
        // SIGKILL cannot be caught or delayed by a handler, so no destructor, rollback or closing
        // of the store runs after this point.
        raise(SIGKILL);
    }

  private:
    size_t target_;
    int fd_;
};

// Plays the long game to points[index] and kills it there; empty when it did, else why not.
std::optional<std::string> killAt(const ReferenceRun& reference, size_t index, const fs::path& profileDir,
                                  const fs::path& errorFile) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const int status = inChild(errorFile, [&] {
        // The child only writes, so it gives up the reading end; it holds copies of both ends
        // after the fork.
        close(fds[0]);
        LineByLineScript script(readLines(kLongGame));
        Killer killer(script, index, fds[1]);
        return playGame(profileDir, kStartClock, script, &killer);
    });
    // The parent's own writing end must be closed before the loop below, or read() would never see
    // the end of the data. Reading starts only after the child has ended, so the message must stay
    // small enough for the pipe to hold it.
    close(fds[1]);
    std::string seen;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    // Any other end, a normal exit included, means that the chosen point was never reached or that
    // the child failed; its error output is added to explain why.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        return "the game ended by itself (" + describeStatus(status) + ") before the point\n" +
               readAll(errorFile);
    }
    const std::string expected = reference.points[index].describe();
    // A kill by the right signal is not enough: if the run differed from the reference, the later
    // comparison with reference.states would be against the wrong moment.
    if (seen != expected) return "the run took another path: killed " + seen + ", not " + expected;
    return std::nullopt;
}

}  // namespace

std::string KillPoint::describe() const {
    std::string where;
    if (insideTransaction) {
        where = "after write " + std::to_string(writeIndex) + " (" + key +
                ") of a transaction, before its commit";
    } else if (writeIndex == 0) {
        where = "right after the commit of " + key;
    } else {
        where = "right after the commit of a transaction of " + std::to_string(writeIndex) + " writes";
    }
    return where + " (script line " + std::to_string(scriptLine) + ")";
}

ReferenceRun recordReferenceRun() {
    engine::testing::TempDir dir;
    const fs::path profile = fs::path(dir.path()) / "profile";
    const fs::path record = fs::path(dir.path()) / "reference";
    const int status = inChild(fs::path(dir.path()) / "errors", [&]() -> int {
        std::FILE* out = std::fopen(record.c_str(), "w");
        if (!out) return kNoRecord;
        // The script needs the recorder for its callback and the recorder needs the script for its
        // line numbers. The pointer breaks the circle: it is set before playGame, and no line is
        // reported before the game starts to read.
        Recorder* recorder = nullptr;
        LineByLineScript script(readLines(kLongGame),
                                [&](const std::string& line) { recorder->lineReturned(line); });
        Recorder watching(script, storeFile(profile), out);
        recorder = &watching;
        const int exitCode = playGame(profile, kStartClock, script, &watching);
        // The child leaves through _exit, which does not flush stdio, so the record is complete
        // only if it is closed here.
        std::fclose(out);
        return exitCode;
    });
    std::ifstream in(record);
    ReferenceRun run = parseReference(in);
    // Becomes -1 when the child did not exit by itself, which checkReferenceRun reports like any
    // other non-zero exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

KillOutcome killAndRestart(const ReferenceRun& reference, size_t index) {
    engine::testing::TempDir dir;
    const fs::path profile = fs::path(dir.path()) / "profile";
    KillOutcome outcome;
    if (auto problem = killAt(reference, index, profile, fs::path(dir.path()) / "kill-errors")) {
        outcome.failures.push_back(*problem);
        return outcome;
    }
    // Read before the restart, which goes on to change the same profile. The copy leaves the
    // original files as the kill left them, so the restart has to recover them itself.
    const std::optional<ProfileTable> atKill =
        readProfile(copyOfStore(profile, fs::path(dir.path()) / "at-kill"));
    if (!atKill) {
        outcome.failures.push_back("the store cannot be read after the kill");
        return outcome;
    }
    const fs::path restartErrors = fs::path(dir.path()) / "restart-errors";
    const int status = inChild(restartErrors, [&] {
        LineByLineScript script(kRestartScript);
        // Runs without an observer, as nothing is to be counted or killed here, and on the same
        // profile directory as the killed run.
        return playGame(profile, kRestartClock, script, nullptr);
    });
    // Set before the exit status is looked at: it says that a restart was made, not that it went
    // well.
    outcome.restarted = true;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        outcome.failures.push_back("the restart failed (" + describeStatus(status) + ")\n" +
                                   readAll(restartErrors));
        return outcome;
    }
    if (anyKeptAside(profile))
        outcome.failures.push_back("the restart found the store damaged and put it aside");
    const std::optional<ProfileTable> restarted = readProfile(storeFile(profile));
    if (!restarted) {
        outcome.failures.push_back("the store cannot be read after the restart");
        return outcome;
    }
    const KillPoint& point = reference.points[index];
    checkNotTorn(reference, point, *atKill, outcome.failures);
    checkBounds(*atKill, "at the kill", outcome.failures);
    checkBounds(*restarted, "after the restart", outcome.failures);
    checkStarsKept(*atKill, *restarted, "after the restart", outcome.failures);
    checkPurchases(reference, index, *atKill, *restarted, outcome.failures);
    return outcome;
}

namespace {

// The points of the transaction that points[index] belongs to, its commit included.
std::pair<size_t, size_t> transactionAround(const std::vector<KillPoint>& points, size_t index) {
    size_t first = index;
    while (first > 0 && points[first - 1].insideTransaction) --first;
    size_t commit = index;
    while (commit + 1 < points.size() && points[commit].insideTransaction) ++commit;
    return {first, commit};
}

// Whether points[index] is a commit that raised the stored int `key` (read with `read`).
bool commitRaises(const ReferenceRun& reference, size_t index, int (*read)(const ProfileTable&)) {
    const KillPoint& point = reference.points[index];
    // The test for a commit number above 0 comes before the lookups, because the state before it
    // is read as committed - 1.
    return !point.insideTransaction && point.committed > 0 &&
           read(reference.states[point.committed]) > read(reference.states[point.committed - 1]);
}

int firstPending(const ProfileTable& state) {
    return pendingList(state).first;
}
int endOfPending(const ProfileTable& state) {
    return pendingList(state).end;
}
int chestsOpened(const ProfileTable& state) {
    return valueOf(state, goods::keys::kChestsOpened);
}

// A restart pays what is pending once more, so a purchase must be paid in the very commit that takes
// it off the list: paid earlier, a kill in between pays it twice; later, a kill loses it.
void checkCreditedWithItsRemoval(const ReferenceRun& reference, size_t report,
                                 std::vector<std::string>& failures) {
    const int number = static_cast<int>(report);
    // The list's first number passes `number` when that purchase is taken off, so the first such
    // state is the one that its removal committed. The state just before it gives the coins for
    // the comparison.
    const auto removed = std::ranges::find_if(
        reference.states, [number](const ProfileTable& state) { return pendingList(state).first > number; });
    const std::string name = "purchase report " + std::to_string(report + 1);
    // The first state is ruled out as well, since the subtraction below needs a state before the
    // one found.
    if (removed == reference.states.end() || removed == reference.states.begin()) {
        failures.push_back(name + " never leaves the pending list");
        return;
    }
    // If purchase 0 is worth 500 and the player goes from 200 to 700 coins in the commit that
    // moves the first number from 0 to 1, paid is 500. The comparison is exact, so that commit may
    // not change the coins for another reason, nor may the ceiling cut the payment.
    const int paid = valueOf(*removed, goods::keys::kCoins) - valueOf(*(removed - 1), goods::keys::kCoins);
    const int owed = coinsOf(reference.purchases[report].product);
    if (paid != owed) {
        failures.push_back(name + ": the commit that takes it off the pending list pays " +
                           std::to_string(paid) + " coins, not its " + std::to_string(owed) +
                           "; a kill between its credit and its removal "
                           "would pay it twice or never");
    }
}

}  // namespace

// Takes the points from a report's return up to and including the first commit that stores or
// credits a purchase. That is the stretch in which an acknowledged purchase could still be lost.
// Stretches of different reports may overlap; the set keeps one copy of a point and sorts them.
std::vector<size_t> pointsAfterPurchaseReports(const ReferenceRun& reference) {
    std::set<size_t> chosen;
    for (const PurchaseReport& report : reference.purchases) {
        for (size_t index = report.acknowledgedAfter; index < reference.points.size(); ++index) {
            chosen.insert(index);
            if (commitRaises(reference, index, endOfPending) || commitRaises(reference, index, firstPending))
                break;
        }
    }
    return {chosen.begin(), chosen.end()};
}

std::vector<size_t> samplePoints(const ReferenceRun& reference, size_t stride, unsigned seed) {
    std::set<size_t> chosen;
    std::mt19937 random(seed);
    // The seed picks the starting offset and the stride does the rest: an offset of 7 with a
    // stride of 50 gives 7, 57, 107 and so on. The same seed gives the same points, so a failing
    // sample can be repeated. The stride must not be 0.
    for (size_t index = random() % stride; index < reference.points.size(); index += stride)
        chosen.insert(index);
    for (size_t index = 0; index < reference.points.size(); ++index) {
        // Commits that credit a purchase or open a chest are too few to leave to the sample, so
        // the points of their whole transactions are added, the writes before the commit included.
        if (commitRaises(reference, index, firstPending) || commitRaises(reference, index, chestsOpened)) {
            const auto [first, commit] = transactionAround(reference.points, index);
            for (size_t point = first; point <= commit; ++point) chosen.insert(point);
        }
    }
    return {chosen.begin(), chosen.end()};
}

// Checks the run that the kill runs are measured against. If it breaks a rule itself, a failure
// after a kill would say nothing about the kill.
std::vector<std::string> checkReferenceRun(const ReferenceRun& reference) {
    std::vector<std::string> failures;
    if (reference.exitCode != 0)
        failures.push_back("the long game stopped with exit " + std::to_string(reference.exitCode));
    if (reference.points.empty()) failures.push_back("the long game reached no point of the store");
    // Tied to the script of the long game: a change in its number of purchase reports must be made
    // here too.
    if (reference.purchases.size() != 3) {
        failures.push_back("the long game reports " + std::to_string(reference.purchases.size()) +
                           " purchases, not 3");
    }
    // back() is valid even for a run that committed nothing, because parseReference puts the empty
    // state in first.
    const PendingList atEnd = pendingList(reference.states.back());
    // A fresh profile numbers its purchases from 0, so after three credited ones the first pending
    // number is 3 and the list is empty.
    if (atEnd.first != static_cast<int>(reference.purchases.size()) || !atEnd.products.empty()) {
        failures.push_back("the long game ends with its purchases not all credited");
    }
    // Starts at 1 because each state is compared with the one before it; state 0 is the empty
    // profile.
    for (size_t state = 1; state < reference.states.size(); ++state) {
        const std::string when = "after commit " + std::to_string(state);
        checkBounds(reference.states[state], when, failures);
        checkStarsKept(reference.states[state - 1], reference.states[state], when, failures);
    }
    for (size_t report = 0; report < reference.purchases.size(); ++report) {
        checkCreditedWithItsRemoval(reference, report, failures);
    }
    return failures;
}

}  // namespace kill_test
