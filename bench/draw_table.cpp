// One drawn frame of a full card table: 150 card sprites over the felt at 1280 x 720, through SDL's
// software renderer (the renderer of machines without a GPU, and of CI).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/game_content.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/desktop/sdl_window.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/sprite3d.h"

namespace {

engine::RefPtr<engine::Scene> tableOf150Cards() {
    auto scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({20, 120, 40, 255}));
    for (int i = 0; i < 150; ++i) {
        auto card = engine::Sprite3D::create("card/card1.c3b");
        if (!card) return nullptr;
        const std::string face = "a" + std::to_string(i % 53 + 1);
        for (auto& mesh : card->getMeshes()) mesh.setVisible(mesh.getName() == face);
        card->setPosition3D({100.0f + (i % 15) * 72, 150.0f + (i / 15) * 45, static_cast<float>(i % 10) * 5});
        // Every third card face down, a few turned on the table.
        card->setRotation3D({0, i % 3 == 0 ? 180.0f : 0.0f, static_cast<float>((i * 7) % 30 - 15)});
        scene->addChild(card);
    }
    return scene;
}

// The window of the software renderer, with the card images' search paths; null when it cannot open.
std::unique_ptr<engine::SdlWindow> softwareWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    bench::addGameContentPaths();
    return engine::SdlWindow::create();
}

void BM_DrawTable(benchmark::State& state) {
    auto window = softwareWindow();
    auto scene = tableOf150Cards();
    if (!window || !scene) {
        state.SkipWithError("no window or no card model (build the content first)");
        return;
    }
    window->present(scene);  // uploads the textures once
    for (auto _ : state) window->present(scene);
    window.reset();
    engine::Director::reset();
}
BENCHMARK(BM_DrawTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same table while a deal is under way: the given number of cards turn and grow a little every
// frame, so their pictures are new each time.
void BM_DrawTableWhileCardsTurn(benchmark::State& state) {
    auto window = softwareWindow();
    auto scene = tableOf150Cards();
    if (!window || !scene) {
        state.SkipWithError("no window or no card model (build the content first)");
        return;
    }
    window->present(scene);
    const auto& cards = scene->getChildren();
    auto turning = static_cast<size_t>(state.range(0));
    float step = 0;
    for (auto _ : state) {
        step += 1;
        for (size_t i = 1; i <= turning && i < cards.size(); ++i) {
            cards[i]->setRotation3D({0, std::fmod(step * 3, 360.0f), step * 1.7f + static_cast<float>(i)});
            cards[i]->setScale(1 + std::fmod(step, 10.0f) / 50);
        }
        window->present(scene);
    }
    window.reset();
    engine::Director::reset();
}
BENCHMARK(BM_DrawTableWhileCardsTurn)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
