// The settings store as a damaged, edited or merely unusual profile leaves it: the game is launched
// in-process (headless, through the scenario runner) on a store made from the input, and plays a
// short session on it: the map, a level, a few taps, back to the map and the store's page.
//
// An input that begins with SQLite's file header is written as the store file itself. Any other
// input fills a store of the accepted shape (its value column also takes null) with records:
//   key:    a length, then that many bytes
//   value:  a type byte (0 null, 1 integer, 2 real, 3 text, 4 blob; taken modulo 5), then
//           integer: a byte n (modulo 9), then n bytes little-endian, sign-extended
//           real:    8 bytes, the double's own
//           text, blob: a length, then that many bytes
// A length is one byte below 255; 255 is followed by two more bytes (little-endian) added to it.
// The input ends wherever it ends: what is missing reads as zeros.
// fuzz/make_store_seed.py writes a store file down in this form, for seeds.

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/launcher.h"
#include "app/loading_layer.h"
#include "common/base/clock.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/services/audio.h"
#include "engine/services/settings_store.h"
#include "host/host_bridge.h"
#include "table/cards_cache.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

// Each command that can fail stops the session there (a tap on a node the store's state did not
// show, a card the deal did not give), so the ones that cannot fail come first. The clock is the
// scenario tests' own, so that stored times lie around it.
constexpr const char* kSession = R"(start
dump
events
tap 160 545
advance 0.5
dump
key back
level 1
advance 1.5
tap-stock
advance 0.3
tap-card 0
tap-card 1
advance 0.5
key back
advance 0.3
dump
events
map 1 0 1
advance 0.5
dump
tap-node */btn_store
advance 0.5
dump
)";
constexpr long long kClock = 1700000000;

// Reads the input front to back; past its end every byte reads as zero.
class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return offset_ >= size_; }
    uint8_t byte() { return atEnd() ? 0 : data_[offset_++]; }
    std::string_view bytes(size_t count) {
        const size_t taken = std::min(count, size_ - offset_);
        std::string_view span(reinterpret_cast<const char*>(data_) + offset_, taken);
        offset_ += taken;
        return span;
    }
    size_t length() {
        const size_t first = byte();
        if (first < 255) return first;
        const size_t low = byte();
        return first + low + (size_t{byte()} << 8);
    }
    int64_t integer() {
        const int count = byte() % 9;
        uint64_t bits = 0;
        for (int i = 0; i < count; ++i) bits |= uint64_t{byte()} << (8 * i);
        const int unused = 64 - 8 * count;
        if (count == 0 || unused == 0) return static_cast<int64_t>(bits);
        return static_cast<int64_t>(bits << unused) >> unused;  // sign-extended from the top byte read
    }
    double real() {
        double value = 0;
        const std::string_view raw = bytes(sizeof value);
        std::memcpy(&value, raw.data(), raw.size());
        return value;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
};

void bindValue(sqlite3_stmt* insert, Reader& in) {
    switch (in.byte() % 5) {
        case 0:
            sqlite3_bind_null(insert, 2);
            break;
        case 1:
            sqlite3_bind_int64(insert, 2, in.integer());
            break;
        case 2:
            sqlite3_bind_double(insert, 2, in.real());
            break;
        case 3: {
            const std::string_view text = in.bytes(in.length());
            sqlite3_bind_text(insert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const std::string_view blob = in.bytes(in.length());
            sqlite3_bind_blob(insert, 2, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
    }
}

// A store of the shape the game accepts, holding the input's records (a later record of a key
// replaces an earlier one).
void writeRecords(const std::string& path, Reader in) {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "REPLACE INTO settings VALUES(?1, ?2)", -1, &insert, nullptr);
    while (!in.atEnd()) {
        const std::string_view key = in.bytes(in.length());
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        bindValue(insert, in);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Takes what the scenario runner prints and throws it away: the printing runs, the output goes nowhere.
class Discard : public std::streambuf {
  protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// The profile directory and the session's script, made once for the process; the profile is emptied
// before each input (the store and any copy of it kept aside).
struct Workspace {
    Workspace() {
        fs::create_directories(dir);
        writeFile(script, kSession);
        std::cout.rdbuf(&discard);
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    const fs::path dir = fs::temp_directory_path() / ("solitaire-store-fuzz-" + std::to_string(::getpid()));
    const fs::path profile = dir / "profile";
    const fs::path script = dir / "session.txt";
    Discard discard;
};

// What a launch leaves in the process goes back to how a fresh process starts; the content the
// caches hold (textures, sprite frames) is the same for every input and stays.
void endSession() {
    app::LoadingLayer::setNextScene(nullptr);
    engine::Director::reset();
    table::CardsCache::reset();
    engine::EventChannel::getInstance()->clear();
    engine::SettingsStore::setInstance(nullptr);
    engine::AudioEngine::getInstance()->takeRecordedEvents();
    common::setClock(std::nullopt);
    host::resetHostFlags();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Workspace workspace;
    std::error_code ignored;
    fs::remove_all(workspace.profile, ignored);
    fs::create_directories(workspace.profile);
    const std::string store = (workspace.profile / engine::SettingsStore::kFileName).string();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.starts_with(kSqliteHeader)) {
        writeFile(store, input);
    } else {
        writeRecords(store, Reader(data, size));
    }

    app::CommandLine line;
    line.headless = true;
    line.profileDir = workspace.profile.string();
    line.script = workspace.script.string();
    line.seed = 1;
    line.clock = kClock;
    app::launch(line);
    endSession();
    return 0;
}
