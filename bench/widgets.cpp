// The widget work the game does most often. The loading screen makes one card sprite per frame and
// the table holds 124, all of one model: making the 124 must stay far below a frame (goal: under
// 1 ms for all of them in a release build). Coin counters set a new string every frame while they
// count up (goal: under 20 µs per string). A particle effect steps every frame (goal: under 10 µs
// for 100 living particles).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/file_utils.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/sprite3d.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// A card model of 67 meshes, as the game's, in a directory of its own; its pictures are the
// generated card faces (53 of them, so the marks show faces again).
std::string writeCardModel() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "solitaire-bench-widgets";
    std::filesystem::create_directories(dir);
    std::string meshes;
    for (int i = 1; i <= 67; ++i) {
        meshes += (i > 1 ? "," : "") + std::string(R"({"name": "a)") + std::to_string(i) + R"(", "face": ")" +
                  (i <= 53 ? "front" : "back") + R"(", "image": "card/face_)" +
                  std::to_string((i - 1) % 53 + 1) + R"(.png"})";
    }
    std::ofstream(dir / "bench_card.c3b") << R"({"size": [90, 128], "meshes": [)" << meshes << "]}";
    FileUtils::getInstance()->addSearchPath(dir.string(), true);
    FileUtils::getInstance()->addSearchPath(SOLITAIRE_GENERATED_RES);
    return "bench_card.c3b";
}

void BM_CardSpritesOfOneModel(benchmark::State& state) {
    std::string model = writeCardModel();
    RefPtr<Sprite3D> first = Sprite3D::create(model);  // the one parse
    for (auto _ : state) {
        for (int i = 0; i < 124; ++i) {
            RefPtr<Sprite3D> card = Sprite3D::create(model);
            card->getMeshByName("a67")->setVisible(false);
            benchmark::DoNotOptimize(card.get());
        }
    }
}
BENCHMARK(BM_CardSpritesOfOneModel)->Unit(benchmark::kMicrosecond);

void BM_CounterTextNewString(benchmark::State& state) {
    RefPtr<Text> counter = Text::create("0", "ObelixPro.woff.ttf", 30);
    int coins = 0;
    for (auto _ : state) {
        counter->setString(std::to_string(++coins));
        benchmark::DoNotOptimize(counter->getContentSize());
    }
}
BENCHMARK(BM_CounterTextNewString);

void BM_ParticleStep(benchmark::State& state) {
    ParticleSettings settings;
    settings.maxParticles = 100;
    settings.emissionRate = 1000;
    settings.life = 10;
    settings.angleVariance = 180;
    RefPtr<ParticleSystem> particles = ParticleSystem::createWithSettings(settings);
    while (particles->getParticleCount() < 100) particles->update(1.0f / 60);
    for (auto _ : state) particles->update(1.0f / 60);
}
BENCHMARK(BM_ParticleStep);

}  // namespace
