// One drawn frame of a full card table: 150 card sprites over the felt at 1280 x 720, through SDL's
// software renderer (the renderer of machines without a GPU, and of CI).

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/director.h"
#include "engine/core/file_utils.h"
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
        for (auto& mesh : card->getMeshes()) mesh.setVisible(mesh.getName() == "a" + std::to_string(i % 53 + 1));
        card->setPosition3D({100.0f + (i % 15) * 72, 150.0f + (i / 15) * 45, static_cast<float>(i % 10) * 5});
        // Every third card face down, a few turned on the table.
        card->setRotation3D({0, i % 3 == 0 ? 180.0f : 0.0f, static_cast<float>((i * 7) % 30 - 15)});
        scene->addChild(card);
    }
    return scene;
}

void BM_DrawTable(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    auto* files = engine::FileUtils::getInstance();
    files->addSearchPath(SOLITAIRE_SOURCE_DIR "/res");
    files->addSearchPath(SOLITAIRE_GENERATED_RES, true);
    auto window = engine::SdlWindow::create();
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

}  // namespace
