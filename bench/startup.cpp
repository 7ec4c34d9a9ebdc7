// The loading screen prepares one card model per frame, so one model must cost a small part of a
// 1/60 s frame; the screen itself (background, sea creatures, bar) is built once per run. Goals in a
// release build: at most 20 µs per card model, at most 200 µs for the loading screen (scene files and
// images already read, as they are after the first build).

#include <benchmark/benchmark.h>

#include "app/loading_layer.h"
#include "bench/game_content.h"
#include "engine/core/director.h"
#include "engine/ui/sprite_frame.h"
#include "table/cards_cache.h"

namespace {

void addContentPaths() {
    bench::addGameContentPaths();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fishes.plist");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("jellyfish.plist");
}

// A whole loading, all 124 models; the rate counts single models.
void BM_FillCardCache(benchmark::State& state) {
    addContentPaths();
    auto* cache = table::CardsCache::getInstance();
    for (auto _ : state) {
        table::CardsCache::reset();
        while (!cache->initOneCard(1)) {
        }
    }
    if (!cache->getCard(0, 1)) state.SkipWithError("the card model could not be made");
    state.SetItemsProcessed(state.iterations() * table::CardsCache::kCardCount);
    table::CardsCache::reset();
}
BENCHMARK(BM_FillCardCache)->Unit(benchmark::kMillisecond);

void BM_BuildLoadingScreen(benchmark::State& state) {
    addContentPaths();
    for (auto _ : state) {
        if (!app::LoadingLayer::createScene()) state.SkipWithError("the loading screen could not be built");
    }
    engine::Director::reset();
}
BENCHMARK(BM_BuildLoadingScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
