// The card table of the level with the most table cards (219, 72 cards): BM_LevelSetup builds the
// level scene (initStatus and createCardSprites — records and sprites from the card cache — with the display
// and the scene files around them; goal for initStatus plus createCardSprites: 1 ms), one headless frame of
// the dealt table at rest (the hint timer, the bonus followers, the display's overlays and score bar), and a
// draw from the stock with its flight. Goals in a release build: set-up at most 5 ms, a frame at rest at most
// 50 µs, a draw at most 100 µs.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "bench/game_content.h"
#include "engine/core/director.h"
#include "engine/core/headless_loop.h"
#include "engine/core/test_driver.h"
#include "engine/services/settings_store.h"
#include "level/level_tables.h"
#include "table/cards_cache.h"
#include "table/game_layer.h"

namespace {

constexpr int kLargestLevel = 219;

// Content, level tables, card models and a profile of its own, once for every benchmark.
void setUpGame() {
    static bool done = false;
    if (done) return;
    done = true;
    bench::addGameContentPaths();
    std::string error;
    level::LevelTables::instance().loadFromFile(std::string(SOLITAIRE_SOURCE_DIR) + "/res/levels/levels.json",
                                                &error);
    const auto profile =
        std::filesystem::temp_directory_path() / ("bench-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(profile);
    engine::SettingsStore::setInstance(
        engine::SettingsStore::open((profile / engine::SettingsStore::kFileName).string()));
    while (!table::CardsCache::getInstance()->initOneCard(1)) {
    }
}

GameLayer* startLargestLevel() {
    engine::Director::reset();
    engine::RefPtr<engine::Scene> scene =
        GameLayer::createScene({.level = kLargestLevel, .skipHudIntro = true});
    engine::Director::getInstance()->runWithScene(scene);
    return scene->findLayer<GameLayer>();
}

void BM_LevelSetup(benchmark::State& state) {
    setUpGame();
    for (auto _ : state) {
        auto scene = GameLayer::createScene({.level = kLargestLevel, .skipHudIntro = true});
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_LevelSetup)->Unit(benchmark::kMillisecond);

void BM_FrameAtRest(benchmark::State& state) {
    setUpGame();
    startLargestLevel();
    engine::HeadlessLoop::advance(20);  // the deal and its face-up turns are over
    for (auto _ : state) engine::HeadlessLoop::runFrames(1);
    engine::Director::reset();
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_DrawFromTheStock(benchmark::State& state) {
    setUpGame();
    engine::TestDriver driver;
    for (auto _ : state) {
        state.PauseTiming();
        const GameLayer* table = startLargestLevel();
        engine::HeadlessLoop::advance(20);
        state.ResumeTiming();
        driver.tapAt(table->stockScreenPosition());
    }
    engine::Director::reset();
}
BENCHMARK(BM_DrawFromTheStock)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
