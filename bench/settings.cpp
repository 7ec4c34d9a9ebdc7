// How many committed settings writes per second the store sustains on a real file: every write the
// game makes (coins, counters, stars) pays this cost on the game thread.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/settings_store.h"

namespace {

void BM_SettingsWrite(benchmark::State& state) {
    std::string dir = "/tmp/solitaire-bench-XXXXXX";
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("cannot make a directory in /tmp");
        return;
    }
    auto store = engine::SettingsStore::open(dir + "/" + engine::SettingsStore::kFileName);
    if (!store) state.SkipWithError("cannot open the store");
    // The level-star keys: a realistic spread of short keys rather than one hot row.
    std::vector<std::string> keys;
    for (int level = 1; level <= 220; ++level) keys.push_back("lv" + std::to_string(level) + "sn");

    int32_t value = 0;
    for (auto _ : state) {
        if (!store->setInt(keys[value % keys.size()], value)) {
            state.SkipWithError("write failed");
            break;
        }
        ++value;
    }
    state.counters["writes"] = benchmark::Counter(static_cast<double>(value), benchmark::Counter::kIsRate);
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

BENCHMARK(BM_SettingsWrite)->UseRealTime();  // a commit waits on the file system, not only the CPU
