#include "engine/services/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/engine/services/temp_dir.h"

namespace engine {
namespace {

class SettingsStoreTest : public ::testing::Test {
  protected:
    std::string path() const { return dir_.file(SettingsStore::kFileName); }
    std::unique_ptr<SettingsStore> open() {
        auto store = SettingsStore::open(path());
        EXPECT_NE(store, nullptr);
        return store;
    }

    testing::TempDir dir_;
};

TEST_F(SettingsStoreTest, MissingKeyReadsAsTheDefaultPassed) {
    auto store = open();
    EXPECT_EQ(store->getInt("gold", 0), 0);
    EXPECT_EQ(store->getInt("language", -1), -1);
    EXPECT_TRUE(store->getBool("music", true));
    EXPECT_FALSE(store->getBool("music", false));
    EXPECT_EQ(store->getFloat("musicval", 1.0f), 1.0f);
}

TEST_F(SettingsStoreTest, ValuesSurviveReopeningExactly) {
    const std::vector<int32_t> ints = {std::numeric_limits<int32_t>::min(), -1, 0, 7,
                                       std::numeric_limits<int32_t>::max()};
    const std::vector<float> floats = {0.1f, 1.0f / 3, -2.5f, FLT_MIN, FLT_MAX, FLT_TRUE_MIN, 0.0f};
    {
        auto store = open();
        for (size_t i = 0; i < ints.size(); ++i)
            EXPECT_TRUE(store->setInt("int" + std::to_string(i), ints[i]));
        for (size_t i = 0; i < floats.size(); ++i) {
            EXPECT_TRUE(store->setFloat("float" + std::to_string(i), floats[i]));
        }
        EXPECT_TRUE(store->setBool("yes", true));
        EXPECT_TRUE(store->setBool("no", false));
    }
    auto store = open();
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->getInt("int" + std::to_string(i), 42), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        float stored = store->getFloat("float" + std::to_string(i), 42.0f);
        EXPECT_EQ(std::memcmp(&stored, &floats[i], sizeof stored), 0) << "float" << i << " read " << stored;
    }
    EXPECT_TRUE(store->getBool("yes", false));
    EXPECT_FALSE(store->getBool("no", true));
}

// The game's moments: a 64-bit read takes any integer stored whole, a 32-bit one of older builds
// included, and gives the default for a value that is no integer.
TEST_F(SettingsStoreTest, SixtyFourBitIntegersReadWholeAndOtherValuesAsTheDefault) {
    const std::vector<std::int64_t> wide = {INT64_MIN, INT32_MIN - 1LL, 2'147'483'648, 253'402'300'799,
                                            INT64_MAX};
    {
        auto store = open();
        for (size_t i = 0; i < wide.size(); ++i)
            EXPECT_TRUE(store->setInt64("wide" + std::to_string(i), wide[i]));
        store->setInt("old", INT32_MIN);
        store->setFloat("float", 1.0f);
        store->setFloat("half", 1.5f);
    }
    auto store = open();
    for (size_t i = 0; i < wide.size(); ++i) {
        EXPECT_EQ(store->getInt64("wide" + std::to_string(i), 42), wide[i]);
        EXPECT_EQ(store->findInt64("wide" + std::to_string(i)), wide[i]);
    }
    EXPECT_EQ(store->getInt64("old", 42), INT32_MIN) << "a 32-bit value of an older build";
    EXPECT_EQ(store->getInt64("float", 42), 42);
    EXPECT_EQ(store->getInt64("half", 42), 42);
    EXPECT_EQ(store->findInt64("half"), std::nullopt);
    EXPECT_EQ(store->findInt64("missing"), std::nullopt);
    EXPECT_EQ(store->getInt64("missing", -7), -7);
    // A 32-bit read of a value that does not fit gives its default, as before.
    EXPECT_EQ(store->getInt("wide2", 42), 42);
}

TEST_F(SettingsStoreTest, LaterWriteReplacesEarlierOne) {
    auto store = open();
    store->setInt("gold", 100);
    store->setInt("gold", 40);
    EXPECT_EQ(store->getInt("gold", 0), 40);
}

// A reward and its bookkeeping: another reader of the file sees none of the writes until all of
// them are committed; a call inside joins the transaction already open.
TEST_F(SettingsStoreTest, WritesCommittedTogetherAreSeenAllAtOnce) {
    auto store = open();
    auto reader = open();
    store->setInt("gold", 100);
    EXPECT_TRUE(store->commitTogether([&] {
        store->setInt("gold", 130);
        store->setInt("share_coin", 30);
        store->commitTogether([&] { store->setBool("sharedOnce", true); });
        EXPECT_EQ(reader->getInt("gold", 0), 100);
        EXPECT_EQ(reader->getInt("share_coin", 0), 0);
        EXPECT_FALSE(reader->getBool("sharedOnce", false));
    }));
    EXPECT_EQ(reader->getInt("gold", 0), 130);
    EXPECT_EQ(reader->getInt("share_coin", 0), 30);
    EXPECT_TRUE(reader->getBool("sharedOnce", false));
}

// The kill tests stop the game at what the observer hears: a write inside a transaction is not yet
// seen by another connection, a commit is.
TEST_F(SettingsStoreTest, TheObserverHearsEachWriteAndEachCommitAsItHappens) {
    auto store = open();
    auto reader = open();
    struct Log : SettingsStore::Observer {
        SettingsStore* reader = nullptr;
        std::string heard;
        void written(std::string_view key, int index) override {
            heard += std::string(key) + "#" + std::to_string(index) + "=" +
                     std::to_string(reader->getInt(key, 0)) + " ";
        }
        void committed() override { heard += "commit "; }
    } log;
    log.reader = reader.get();
    SettingsStore::setObserver(&log);
    store->setInt("gold", 100);
    store->commitTogether([&] {
        store->setInt("gold", 130);
        store->commitTogether([&] { store->setBool("sharedOnce", true); });
    });
    store->commitTogether([&] { store->setInt("share_coin", 30); });
    SettingsStore::setObserver(nullptr);
    EXPECT_EQ(log.heard, "gold#0=100 commit gold#1=100 sharedOnce#2=0 commit share_coin#1=0 commit ");
}

// A process killed halfway through writes that belong together leaves none of them.
TEST_F(SettingsStoreTest, AKillInsideWritesCommittedTogetherLeavesNoneOfThem) {
    open()->setInt("gold", 100);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SettingsStore::open(path());
        store->commitTogether([&] {
            store->setInt("gold", 130);
            raise(SIGKILL);  // before the share is marked paid
            store->setInt("share_coin", 30);
        });
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto store = open();
    EXPECT_EQ(store->getInt("gold", 0), 100);
    EXPECT_EQ(store->getInt("share_coin", 0), 0);
}

TEST_F(SettingsStoreTest, KeysAreDataNotSql) {
    auto store = open();
    const std::string key = "x'); DROP TABLE settings; --";
    EXPECT_TRUE(store->setInt(key, 5));
    EXPECT_TRUE(store->setInt("gold", 9));
    EXPECT_EQ(store->getInt(key, 0), 5);
    EXPECT_EQ(store->getInt("gold", 0), 9);
}

TEST_F(SettingsStoreTest, OpenFailsWhereNoFileCanBeMade) {
    EXPECT_EQ(SettingsStore::open(dir_.file("missing/dir/settings.sqlite")), nullptr);
}

std::string fileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> corruptCopies(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(std::string(SettingsStore::kFileName) + ".corrupt-") &&
            !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// Turns a store holding "gold" into a file SQLite refuses, in one of the ways a file goes bad.
struct Damage {
    const char* name;
    void (*apply)(const std::string& path);
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

void replaceWithText(const std::string& path) {
    std::ofstream(path, std::ios::binary) << "gold=500\n";
}

void scribbleFrom(const std::string& path, size_t offset) {
    std::string bytes = fileContents(path);
    ASSERT_GT(bytes.size(), offset + 100);
    for (size_t i = offset; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ i);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Everything after the file header: SQLite refuses the file as soon as it reads it.
void scribbleOverPages(const std::string& path) {
    scribbleFrom(path, 100);
}

// Only the last page, past its header: the file opens and reads, and only checking it shows the damage.
void scribbleOverLastPage(const std::string& path) {
    constexpr size_t kPageSize = 4096;
    scribbleFrom(path, std::filesystem::file_size(path) - kPageSize + 8);
}

class CorruptFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(CorruptFileTest, IsKeptAsideAndAFreshStoreStarts) {
    {
        auto store = open();
        store->setInt("gold", 500);
        for (int level = 1; level <= 1000; ++level) store->setInt("lv" + std::to_string(level) + "sn", 3);
    }  // closing checkpoints the log into the file, so the damage below hits the data itself
    GetParam().apply(path());
    const std::string damaged = fileContents(path());

    auto store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("gold", 0), 0);
    EXPECT_TRUE(store->setInt("gold", 3));
    EXPECT_EQ(store->getInt("gold", 0), 3);

    std::vector<std::string> copies = corruptCopies(dir_.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fileContents(copies[0]), damaged);
}

INSTANTIATE_TEST_SUITE_P(Damages, CorruptFileTest,
                         ::testing::Values(Damage{"replaced with text", &replaceWithText},
                                           Damage{"pages scribbled over", &scribbleOverPages},
                                           Damage{"last page scribbled over", &scribbleOverLastPage}));

// Two stores that go bad within one second would both be kept under the same ".corrupt-<time>"
// name: copies kept earlier (here for this second and the next, so that the clock cannot slip past
// them) stay as they were, and the new one gets a name of its own.
TEST_F(SettingsStoreTest, AKeptCopyIsNeverOverwritten) {
    const long long now = std::time(nullptr);
    std::vector<std::string> earlier;
    for (long long second : {now, now + 1}) {
        earlier.push_back(path() + ".corrupt-" + std::to_string(second));
        std::ofstream(earlier.back(), std::ios::binary) << "kept at " << second;
    }
    for (int damage = 0; damage < 2; ++damage) {
        open().reset();
        replaceWithText(path());
        ASSERT_NE(open(), nullptr);
    }
    for (const std::string& copy : earlier) {
        EXPECT_EQ(fileContents(copy), "kept at " + copy.substr(copy.rfind('-') + 1));
    }
    std::vector<std::string> copies = corruptCopies(dir_.path());
    EXPECT_EQ(copies.size(), earlier.size() + 2);
    for (const std::string& copy : copies) {
        if (std::ranges::find(earlier, copy) == earlier.end()) {
            EXPECT_EQ(fileContents(copy), "gold=500\n");
        }
    }
}

// Runs `sql` on the file at `path` as a database of its own, as another program would have left it.
void executeOn(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

// A store whose settings table has another shape than the store makes, each holding gold 500.
struct Shape {
    const char* name;
    const char* sql;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class DamagedShapeTest : public SettingsStoreTest, public ::testing::WithParamInterface<Shape> {};

// Without the key constraint a write adds a row and a read keeps seeing the old one; with a column
// more or less, a view or an index in the table's place, every write fails or the store does not
// open at all, launch after launch. Such a store is kept aside like a corrupt file, saying why.
TEST_P(DamagedShapeTest, IsKeptAsideAndAFreshStoreStarts) {
    executeOn(path(), GetParam().sql);
    const std::string damaged = fileContents(path());

    ::testing::internal::CaptureStderr();
    auto store = SettingsStore::open(path());
    const std::string logged = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(store, nullptr) << logged;
    EXPECT_EQ(store->getInt("gold", 0), 0);
    EXPECT_TRUE(store->setInt("gold", 3));
    EXPECT_TRUE(store->setInt("gold", 4));
    store.reset();
    EXPECT_EQ(open()->getInt("gold", 0), 4);

    std::vector<std::string> copies = corruptCopies(dir_.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fileContents(copies[0]), damaged);
    EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << logged;
    EXPECT_NE(logged.find("kept it as " + copies[0]), std::string::npos) << logged;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DamagedShapeTest,
    ::testing::Values(
        Shape{"no primary key",
              "CREATE TABLE settings(key TEXT NOT NULL, value NOT NULL);"
              "INSERT INTO settings VALUES('gold', 500);"},
        Shape{"a unique index instead of the primary key",
              "CREATE TABLE settings(key TEXT NOT NULL, value NOT NULL);"
              "CREATE UNIQUE INDEX settings_key ON settings(key);"
              "INSERT INTO settings VALUES('gold', 500);"},
        Shape{"the value as the primary key",
              "CREATE TABLE settings(key TEXT NOT NULL, value PRIMARY KEY NOT NULL) WITHOUT ROWID;"
              "INSERT INTO settings VALUES('gold', 500);"},
        Shape{"key and value as the primary key",
              "CREATE TABLE settings(key TEXT, value, PRIMARY KEY(key, value)) WITHOUT ROWID;"
              "INSERT INTO settings VALUES('gold', 500);"},
        Shape{"an integer key",
              "CREATE TABLE settings(key INTEGER PRIMARY KEY, value NOT NULL);"
              "INSERT INTO settings VALUES(1, 500);"},
        Shape{"an extra column",
              "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL, changed NOT NULL) "
              "WITHOUT ROWID;"
              "INSERT INTO settings VALUES('gold', 500, 0);"},
        Shape{"an extra generated column",
              "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL, doubled AS (value * 2));"
              "INSERT INTO settings(key, value) VALUES('gold', 500);"},
        Shape{"no value column",
              "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, amount NOT NULL) WITHOUT ROWID;"
              "INSERT INTO settings VALUES('gold', 500);"},
        Shape{"a view named settings",
              "CREATE TABLE kept(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
              "INSERT INTO kept VALUES('gold', 500);"
              "CREATE VIEW settings AS SELECT key, value FROM kept;"},
        Shape{"an index named settings",
              "CREATE TABLE kept(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
              "INSERT INTO kept VALUES('gold', 500);"
              "CREATE INDEX settings ON kept(value);"},
        Shape{"a trigger that drops writes",
              "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
              "INSERT INTO settings VALUES('gold', 500);"
              "CREATE TRIGGER keep_gold BEFORE INSERT ON settings BEGIN SELECT RAISE(IGNORE); END;"}));

// Shapes that serve the store as well as its own, and one without a settings table yet, keep what
// they hold and are never moved aside.
TEST_F(SettingsStoreTest, ShapesThatServeTheStoreAreKept) {
    struct Served {
        Shape shape;
        int gold;  // what the store holds under "gold"
    };
    const std::vector<Served> served = {
        {{"the store's own",
          "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
          "INSERT INTO settings VALUES('gold', 500);"},
         500},
        {{"names in capitals, with row ids",
          "CREATE TABLE SETTINGS(KEY text PRIMARY KEY NOT NULL, VALUE NOT NULL);"
          "CREATE INDEX by_value ON SETTINGS(VALUE);"
          "INSERT INTO SETTINGS VALUES('gold', 500);"},
         500},
        {{"no settings table", "CREATE TABLE notes(text);"}, 0},
    };
    for (const auto& [shape, gold] : served) {
        SCOPED_TRACE(shape.name);
        std::filesystem::remove(path());
        executeOn(path(), shape.sql);
        auto store = open();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getInt("gold", 0), gold);
        EXPECT_TRUE(store->setInt("gold", 4));
        EXPECT_EQ(store->getInt("gold", 0), 4);
        EXPECT_TRUE(corruptCopies(dir_.path()).empty());
    }
}

// Values no build writes, as a hand-edited store may hold them: each read gives its default (the
// table takes no null).
TEST_F(SettingsStoreTest, ValuesOfAnotherTypeReadAsTheDefault) {
    open();  // makes the table
    executeOn(path(),
              "INSERT INTO settings VALUES('text', 'five'), ('blob', x'0500'), "
              "('huge', 1e300), ('tiny', -1e300)");
    auto store = open();
    for (const char* key : {"text", "blob"}) {
        EXPECT_EQ(store->getInt(key, 5), 5) << key;
        EXPECT_EQ(store->getBool(key, true), true) << key;
        EXPECT_EQ(store->getFloat(key, 0.5f), 0.5f) << key;
        EXPECT_EQ(store->getInt64(key, 7), 7) << key;
    }
    for (const char* key : {"huge", "tiny"}) {
        EXPECT_EQ(store->getInt(key, 5), 5) << key;
        EXPECT_EQ(store->getFloat(key, 0.5f), 0.5f) << key << ": past the float range";
        EXPECT_EQ(store->getBool(key, false), true) << key;
    }
}

TEST_F(SettingsStoreTest, ForeignThreadWritingBesideTheGameThreadLosesNothing) {
    constexpr int kWrites = 300;
    auto store = open();
    std::thread host([&] {
        for (int i = 1; i <= kWrites; ++i) ASSERT_TRUE(store->setInt("game_bought_item", i));
    });
    for (int i = 0; i < kWrites; ++i) {
        ASSERT_TRUE(store->setInt("lv" + std::to_string(i) + "sn", i % 4));
        store->getInt("game_bought_item", 0);
    }
    host.join();
    store.reset();

    store = open();
    EXPECT_EQ(store->getInt("game_bought_item", 0), kWrites);
    for (int i = 0; i < kWrites; ++i) EXPECT_EQ(store->getInt("lv" + std::to_string(i) + "sn", -1), i % 4);
}

// A writer process for the kill test: stores ever-growing numbers and reports each number through
// `ackFd` only after its write returned.
[[noreturn]] void writeUntilKilled(const std::string& path, const std::string& prefix, int ackFd) {
    auto store = SettingsStore::open(path);
    if (!store) _exit(1);
    for (int32_t i = 0; i < 1'000'000; ++i) {
        if (!store->setInt(prefix + std::to_string(i), i)) _exit(2);
        if (write(ackFd, &i, sizeof i) != sizeof i) _exit(3);
    }
    _exit(0);
}

// Reads acknowledged numbers until `wanted` have arrived or the pipe ends.
void readAcks(int fd, size_t wanted, std::vector<int32_t>& acks) {
    int32_t value;
    while (acks.size() < wanted && read(fd, &value, sizeof value) == sizeof value) acks.push_back(value);
}

TEST_F(SettingsStoreTest, KilledWriterProcessLosesNoAcknowledgedWrite) {
    std::random_device seedSource;
    const unsigned seed = seedSource();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> acksBeforeKill(1, 400);

    std::vector<std::pair<std::string, int32_t>> acknowledged;
    for (int round = 0; round < 6; ++round) {
        const std::string prefix = "round" + std::to_string(round) + "_";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(path(), prefix, fds[1]);
        }
        close(fds[1]);
        std::vector<int32_t> acks;
        readAcks(fds[0], acksBeforeKill(random), acks);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        readAcks(fds[0], SIZE_MAX, acks);  // what was acknowledged before the kill landed
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with " << WEXITSTATUS(status);
        ASSERT_FALSE(acks.empty());
        for (int32_t i : acks) acknowledged.emplace_back(prefix + std::to_string(i), i);

        auto store = open();
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : acknowledged) ASSERT_EQ(store->getInt(key, -1), value) << key;
        EXPECT_TRUE(corruptCopies(dir_.path()).empty());
    }
}

}  // namespace
}  // namespace engine
