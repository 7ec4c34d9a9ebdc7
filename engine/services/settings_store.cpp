#include "engine/services/settings_store.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/core/log.h"

namespace engine {

namespace {

// WAL with synchronous=NORMAL: a commit is in the log file, handed to the operating system, before
// the write returns. A killed or crashed process therefore loses nothing acknowledged; only a power
// cut can drop the last few writes (never corrupt the file). Syncing every commit (FULL) would cost a
// disk flush per coin or counter change for a risk the game does not need to cover.
constexpr const char* kSchema =
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";
constexpr const char* kSelect = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsert = "REPLACE INTO settings(key, value) VALUES(?1, ?2)";

// Runs `sql` and keeps the first column of its first row in `answer` (for pragmas that report).
int queryText(sqlite3* db, const char* sql, std::string& answer) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            answer = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

std::string columnText(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Steps `sql` through its rows, handing each to `onRow`; SQLITE_OK once it has run to its end.
int forEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        onRow(statement);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool sameName(const std::string& name, const char* expected) {
    return sqlite3_stricmp(name.c_str(), expected) == 0;
}

// What else than a plain table carries the name "settings", or what is attached to that table: a
// view, an index or a virtual table in its place makes every write (or the open) fail, and a
// trigger could drop or change writes.
int findForeignSettingsObject(sqlite3* db, bool& tableFound, std::string& fault) {
    constexpr const char* kObjects =
        "SELECT iif(sql LIKE 'CREATE VIRTUAL%', 'virtual table', type),"
        " name = 'settings' COLLATE NOCASE FROM sqlite_schema"
        " WHERE name = 'settings' COLLATE NOCASE"
        " OR (type = 'trigger' AND tbl_name = 'settings' COLLATE NOCASE)";
    return forEachRow(db, kObjects, [&](sqlite3_stmt* row) {
        const std::string type = columnText(row, 0);
        if (sqlite3_column_int(row, 1) != 0 && type == "table") {
            tableFound = true;
        } else {
            fault = "\"settings\" is a " + type + (type == "trigger" ? " on the table" : ", not a table");
        }
    });
}

// What is wrong with the columns of the settings table. The store needs exactly key (text, the
// primary key) and value: without the key constraint REPLACE adds a row beside the old one and a
// read keeps seeing the older, and a column more or less makes every write fail.
int findSettingsColumnFault(sqlite3* db, std::string& fault) {
    constexpr const char* kColumns = "SELECT name, type, pk, hidden FROM pragma_table_xinfo('settings')";
    int columns = 0;
    const int rc = forEachRow(db, kColumns, [&](sqlite3_stmt* row) {
        ++columns;
        const std::string name = columnText(row, 0);
        const bool primaryKey = sqlite3_column_int(row, 2) != 0;
        const bool plain = sqlite3_column_int(row, 3) == 0;  // neither generated nor hidden
        const bool isKey = sameName(name, "key") && primaryKey && sameName(columnText(row, 1), "TEXT");
        const bool isValue = sameName(name, "value") && !primaryKey;
        if (fault.empty() && !(plain && (isKey || isValue))) {
            fault = "the settings table's column \"" + name +
                    "\" is not the text primary key \"key\" nor \"value\"";
        }
    });
    if (rc == SQLITE_OK && fault.empty() && columns != 2) {
        fault = "the settings table has " + std::to_string(columns) + " columns, not key and value";
    }
    return rc;
}

// Why the store in `db` has another shape than the one the store makes (in `fault`; empty when it
// has that shape or has no settings table yet).
int findShapeFault(sqlite3* db, std::string& fault) {
    bool tableFound = false;
    int rc = findForeignSettingsObject(db, tableFound, fault);
    if (rc == SQLITE_OK && fault.empty() && tableFound) rc = findSettingsColumnFault(db, fault);
    return rc;
}

int prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
}

void bindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

bool anyExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) || std::filesystem::exists(path + "-wal", ec) ||
           std::filesystem::exists(path + "-shm", ec);
}

// "<path>.corrupt-<unix time>", with "-2", "-3", ... after it when a copy kept earlier in the same
// second has that name: a kept copy is never overwritten.
std::string freeAsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string aside = base;
    for (int copy = 2; anyExists(aside); ++copy) aside = base + "-" + std::to_string(copy);
    return aside;
}

// Renames the database and its write-ahead log out of the way, so that neither is lost nor replayed
// into the fresh store. Gives the new name of the database, empty when it could not be moved.
std::string moveAside(const std::string& path) {
    const std::string aside = freeAsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return {};
    for (const char* companion : {"-wal", "-shm"}) {
        if (std::filesystem::exists(path + companion, ec)) {
            std::filesystem::rename(path + companion, aside + companion, ec);
        }
    }
    return aside;
}

std::unique_ptr<SettingsStore>& instance() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

SettingsStore::Observer* observer = nullptr;

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path) {
    std::unique_ptr<SettingsStore> store(new SettingsStore);
    std::string problem;
    OpenResult result = store->connect(path, problem);
    if (result == OpenResult::kNotADatabase) {
        store->disconnect();
        std::string aside = moveAside(path);
        if (aside.empty()) {
            log("settings: %s is not a sound store (%s) and cannot be moved aside", path.c_str(),
                problem.c_str());
            return nullptr;
        }
        log("settings: %s is not a sound store (%s); kept it as %s and started a fresh store", path.c_str(),
            problem.c_str(), aside.c_str());
        result = store->connect(path, problem);
    }
    if (result != OpenResult::kOpened) {
        log("settings: cannot open %s: %s", path.c_str(), problem.c_str());
        return nullptr;
    }
    return store;
}

SettingsStore::~SettingsStore() {
    disconnect();
}

SettingsStore::OpenResult SettingsStore::connect(const std::string& path, std::string& problem) {
    int rc = sqlite3_open(path.c_str(), &db_);
    std::string journalMode, check;
    // The checks come before anything is written, so that a file kept aside is the file as found.
    if (rc == SQLITE_OK) rc = queryText(db_, "PRAGMA quick_check", check);
    if (rc == SQLITE_OK && check != "ok") {
        problem = "failed its integrity check";  // the check's own report runs to many lines
        return OpenResult::kNotADatabase;
    }
    std::string shapeFault;
    if (rc == SQLITE_OK) rc = findShapeFault(db_, shapeFault);
    if (rc == SQLITE_OK && !shapeFault.empty()) {
        problem = shapeFault;
        return OpenResult::kNotADatabase;
    }
    if (rc == SQLITE_OK) rc = queryText(db_, "PRAGMA journal_mode=WAL", journalMode);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = prepare(db_, kSelect, &select_);
    if (rc == SQLITE_OK) rc = prepare(db_, kUpsert, &upsert_);
    if (rc == SQLITE_OK) return OpenResult::kOpened;
    problem = db_ ? sqlite3_errmsg(db_) : "out of memory";
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::kNotADatabase
                                                                 : OpenResult::kFailed;
}

void SettingsStore::disconnect() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
    select_ = upsert_ = nullptr;
    db_ = nullptr;
}

SettingsStore* SettingsStore::getInstance() {
    return instance().get();
}

void SettingsStore::setInstance(std::unique_ptr<SettingsStore> store) {
    instance() = std::move(store);
}

void SettingsStore::setObserver(Observer* newObserver) {
    observer = newObserver;
}

int32_t SettingsStore::getInt(std::string_view key, int32_t defaultValue) {
    std::optional<double> value = read(key);
    // A value stored under another type may not fit; the default is the safe answer then.
    using Limits = std::numeric_limits<int32_t>;
    if (!value || !(*value >= Limits::min() && *value <= Limits::max())) return defaultValue;
    return static_cast<int32_t>(*value);
}

bool SettingsStore::getBool(std::string_view key, bool defaultValue) {
    std::optional<double> value = read(key);
    return value ? *value != 0 : defaultValue;
}

float SettingsStore::getFloat(std::string_view key, float defaultValue) {
    std::optional<double> value = read(key);
    // Only a value within the float range converts; no build stores one outside it.
    using Limits = std::numeric_limits<float>;
    if (!value || !(*value >= -Limits::max() && *value <= Limits::max())) return defaultValue;
    return static_cast<float>(*value);
}

std::int64_t SettingsStore::getInt64(std::string_view key, std::int64_t defaultValue) {
    return findInt64(key).value_or(defaultValue);
}

bool SettingsStore::setInt(std::string_view key, int32_t value) {
    return write(key, value);
}

bool SettingsStore::setBool(std::string_view key, bool value) {
    return write(key, value ? 1 : 0);
}

bool SettingsStore::setFloat(std::string_view key, float value) {
    return write(key, double{value});
}

bool SettingsStore::setInt64(std::string_view key, std::int64_t value) {
    return write(key, value);
}

// A value of another type than the read asks for (text, a blob, null: a store edited by hand) is
// no value of it: the read gives nullopt, as for a key never written, so the caller's default holds.
template <class Value>
std::optional<Value> SettingsStore::lookUp(std::string_view key, std::optional<Value> (*take)(sqlite3_stmt*)) {
    std::lock_guard lock(mutex_);
    bindKey(select_, key);
    std::optional<Value> value;
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        value = take(select_);
    } else if (rc != SQLITE_DONE) {
        log("settings: cannot read \"%.*s\": %s", static_cast<int>(key.size()), key.data(),
            sqlite3_errmsg(db_));
    }
    sqlite3_reset(select_);
    return value;
}

std::optional<double> SettingsStore::read(std::string_view key) {
    return lookUp<double>(key, [](sqlite3_stmt* row) -> std::optional<double> {
        const int type = sqlite3_column_type(row, 0);
        if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return std::nullopt;
        return sqlite3_column_double(row, 0);
    });
}

// Read apart from read(): a double holds a 64-bit integer exactly only up to 2^53.
std::optional<std::int64_t> SettingsStore::findInt64(std::string_view key) {
    return lookUp<std::int64_t>(key, [](sqlite3_stmt* row) -> std::optional<std::int64_t> {
        if (sqlite3_column_type(row, 0) != SQLITE_INTEGER) return std::nullopt;
        return sqlite3_column_int64(row, 0);
    });
}

bool SettingsStore::write(std::string_view key, std::variant<int32_t, std::int64_t, double> value) {
    std::lock_guard lock(mutex_);
    bindKey(upsert_, key);
    if (const int32_t* integer = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 2, *integer);
    } else if (const std::int64_t* wide = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(upsert_, 2, *wide);
    } else {
        sqlite3_bind_double(upsert_, 2, std::get<double>(value));
    }
    int rc = sqlite3_step(upsert_);
    if (rc != SQLITE_DONE) {
        log("settings: cannot write \"%.*s\": %s", static_cast<int>(key.size()), key.data(),
            sqlite3_errmsg(db_));
        if (transactionDepth_ > 0) transactionFailed_ = true;
    }
    sqlite3_reset(upsert_);
    if (rc == SQLITE_DONE && observer) {
        observer->written(key, transactionDepth_ > 0 ? ++writesInTransaction_ : 0);
        if (transactionDepth_ == 0) observer->committed();
    }
    return rc == SQLITE_DONE;
}

bool SettingsStore::execute(const char* statement) {
    if (sqlite3_exec(db_, statement, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    log("settings: %s failed: %s", statement, sqlite3_errmsg(db_));
    return false;
}

bool SettingsStore::commitTogether(const std::function<void()>& writes) {
    std::lock_guard lock(mutex_);
    if (transactionDepth_ > 0) {
        writes();
        return !transactionFailed_;
    }
    if (!execute("BEGIN IMMEDIATE")) return false;
    transactionDepth_ = 1;
    writesInTransaction_ = 0;
    transactionFailed_ = false;
    writes();
    transactionDepth_ = 0;
    if (!transactionFailed_ && execute("COMMIT")) {
        if (observer) observer->committed();
        return true;
    }
    execute("ROLLBACK");
    return false;
}

}  // namespace engine
