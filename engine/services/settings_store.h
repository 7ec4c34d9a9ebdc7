#pragma once
// Everything the game remembers between runs: typed values under string keys in one SQLite file of
// the profile directory. Every write is committed before it returns, so there is nothing to flush and
// a killed process loses no write that was acknowledged. A read of a key never written gives back the
// default passed with it.
//
// The game thread and one foreign thread (the host's purchase callback) may both use the store.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.sqlite";

    // Opens (or starts) the store in the file `path`. A file that is not a sound database, or whose
    // settings table has another shape than the store makes (the columns key, the text primary key,
    // and value; no view, index or trigger in their place), is renamed to "<path>.corrupt-<unix
    // time>" for recovery and a fresh store takes its place. Null when the file can be neither
    // opened nor started.
    static std::unique_ptr<SettingsStore> open(const std::string& path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // "The" store of the running game; null until start-up sets one. Set it before any other thread
    // can reach it.
    static SettingsStore* getInstance();
    static void setInstance(std::unique_ptr<SettingsStore> store);

    int32_t getInt(std::string_view key, int32_t defaultValue);
    bool getBool(std::string_view key, bool defaultValue);
    float getFloat(std::string_view key, float defaultValue);
    // A 64-bit integer (the game's moments): any integer stored under `key`, whatever its size, so a
    // value an older build wrote as a 32-bit int reads unchanged. A float or text value is no such
    // integer: findInt64 gives nullopt for it as for a key never written, getInt64 the default.
    std::optional<std::int64_t> findInt64(std::string_view key);
    std::int64_t getInt64(std::string_view key, std::int64_t defaultValue);

    // Each returns once the value is committed; false (and a log line) when it could not be stored.
    bool setInt(std::string_view key, int32_t value);
    bool setBool(std::string_view key, bool value);
    bool setFloat(std::string_view key, float value);
    bool setInt64(std::string_view key, std::int64_t value);

    // Runs `writes` (any number of the setters above, from this thread) as one transaction: a kill
    // or a failed write leaves none of them stored. The other thread's reads and writes wait until it
    // is done; a call inside `writes` joins the transaction already open. False when it was rolled
    // back.
    bool commitTogether(const std::function<void()>& writes);

    // What the kill tests hear from every store of the process: each write once it is made and each
    // commit once it is done, on the thread that made it, with the store's lock held. The game sets
    // none; the store pays a null check per write and commit for it.
    class Observer {
      public:
        virtual ~Observer() = default;
        // `indexInTransaction` counts the transaction's writes from 1; 0 for a write of its own, which
        // is committed at once (committed() follows).
        virtual void written(std::string_view key, int indexInTransaction) = 0;
        virtual void committed() = 0;
    };
    // Not owned; null for none. Set it before any store is used.
    static void setObserver(Observer* observer);

  private:
    enum class OpenResult { kOpened, kNotADatabase, kFailed };

    SettingsStore() = default;
    // `problem` says what went wrong when the result is not kOpened.
    OpenResult connect(const std::string& path, std::string& problem);
    void disconnect();
    // The value under `key` as `take` reads it from the selected row; nullopt when none is stored.
    template <class Value>
    std::optional<Value> lookUp(std::string_view key, std::optional<Value> (*take)(sqlite3_stmt*));
    // Every int, bool and float converts to a double and back exactly, so one read serves all three.
    std::optional<double> read(std::string_view key);
    bool write(std::string_view key, std::variant<int32_t, std::int64_t, double> value);

    bool execute(const char* statement);

    // One statement runs at a time on the shared connection; a transaction holds it throughout.
    std::recursive_mutex mutex_;
    int transactionDepth_ = 0;
    int writesInTransaction_ = 0;
    bool transactionFailed_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine
