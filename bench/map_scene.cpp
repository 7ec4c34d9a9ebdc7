// The level map is built at every return from a level, under the 1.0 s fade: all 220 level buttons
// with their stars, the status bar and the target panel. Goal in a release build: at most 10 ms for
// the whole scene with every level carrying stars (a phone is about ten times slower, and the fade
// hides 100 ms at most). Scene files and images are already read, as they are after the first map.

#include <benchmark/benchmark.h>

#include "bench/game_content.h"
#include "common/profile.h"
#include "map/level_layer.h"

namespace {

void BM_MapSceneCreate(benchmark::State& state) {
    bench::GameScenes scenes(state);
    if (!scenes.ready()) return;
    for (int level = 1; level <= 220; ++level) {
        common::setDefaultInt(common::key::kLevelStars.at(level), 1 + level % 3);
    }
    for (auto _ : state) {
        if (!LevelLayer::createScene(common::MapEntry::closingWonLevel())) {
            state.SkipWithError("the map could not be built");
            break;
        }
    }
}
BENCHMARK(BM_MapSceneCreate)->Unit(benchmark::kMillisecond);

}  // namespace
