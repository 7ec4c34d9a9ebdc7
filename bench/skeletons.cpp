// The table's living background: the water and six plants, stepped and posed every frame, and drawn
// through SDL's software renderer, where every turned image is composed again when its angle changes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/scene.h"
#include "engine/desktop/sdl_window.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/skeleton_animation.h"

namespace {

// The step is fixed, so the poses reached depend on the number of iterations and not on how fast
// the machine runs them.
constexpr float kFrame = 1.0f / 60;

// The background as the table lays it out, on its felt; empty when the content is not built.
std::vector<engine::SkeletonAnimation*> addBackground(engine::Scene& scene) {
    auto* files = engine::FileUtils::getInstance();
    files->addSearchPath(SOLITAIRE_GENERATED_RES, true);
    scene.addChild(engine::LayerColor::create({14, 78, 74, 255}));
    struct Placed {
        const char* name;
        engine::Vec2 at;
    };
    const Placed placed[] = {{"water", {640, 360}},   {"plant1", {90, 160}},   {"plant2", {230, 150}},
                             {"plant3", {1060, 150}}, {"plant4", {1190, 170}}, {"plant5", {40, 420}},
                             {"plant6", {1240, 430}}};
    std::vector<engine::SkeletonAnimation*> skeletons;
    for (const Placed& p : placed) {
        const std::string base = std::string("skeleton/in_the_game_bg/") + p.name;
        auto skeleton = engine::SkeletonAnimation::create(base + ".json", base + ".atlas");
        // One skeleton that fails to load voids the whole set: both benchmarks take an empty list
        // as their cue to skip, rather than time a smaller background.
        if (!skeleton) return {};
        skeleton->setPosition(p.at);
        skeleton->setAnimation(0, "animation", true);
        scene.addChild(skeleton);
        // These are borrowed pointers: the scene's references to its children keep the skeletons
        // alive, so the caller must hold the scene for as long as it uses the list.
        skeletons.push_back(skeleton.get());
    }
    return skeletons;
}

void BM_PoseBackground(benchmark::State& state) {
    auto scene = engine::Scene::create();
    auto skeletons = addBackground(*scene);
    if (skeletons.empty()) {
        state.SkipWithError("no background skeletons (build the content first)");
        return;
    }
    for (auto _ : state) {
        for (auto* skeleton : skeletons) skeleton->update(kFrame);
        // Makes the posed images count as used, so the compiler cannot drop the work that produced
        // them.
        benchmark::DoNotOptimize(skeletons.front()->getPosedImages().data());
    }
    engine::Director::reset();
}
BENCHMARK(BM_PoseBackground)->Unit(benchmark::kMicrosecond);

void BM_DrawBackground(benchmark::State& state) {
    // The last argument decides who wins: 0 keeps a video driver already set in the environment, 1
    // forces the software renderer over it. Both are set before the window is created, because SDL
    // reads them while it starts up.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    auto window = engine::SdlWindow::create();
    auto scene = engine::Scene::create();
    auto skeletons = addBackground(*scene);
    if (!window || skeletons.empty()) {
        state.SkipWithError("no window or no background skeletons (build the content first)");
        return;
    }
    window->present(scene);  // uploads the pictures once
    for (auto _ : state) {
        for (auto* skeleton : skeletons) skeleton->update(kFrame);
        window->present(scene);
    }
    window.reset();
    engine::Director::reset();
}
// The benchmark runs three times and only the aggregates, such as mean and median, are reported.
BENCHMARK(BM_DrawBackground)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
