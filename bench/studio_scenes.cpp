// Dialogs are built once per scene from their scene files, some of them on every map entry: what
// reading a dialog-sized file costs once, what each further tree costs from the kept document, and
// what a timeline frame over its animated nodes costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/studio/cs_loader.h"

namespace engine {
namespace {

// A dialog of the usual shape: a shade, an "action_node" with 12 panels of 4 children each (61
// nodes), and a timeline moving, scaling and fading the panels over 210 frames.
std::string dialogText() {
    std::string panels;
    std::string tracks;
    for (int i = 0; i < 12; ++i) {
        std::string name = "panel" + std::to_string(i);
        if (i) panels += ",", tracks += ",";
        panels += R"({"name": ")" + name + R"(", "position": [)" + std::to_string(i * 40) +
                  R"(, 100], "children": [{"name": "icon"}, {"name": "num", "opacity": 200},
                    {"name": "text", "scale": 0.8}, {"name": "light", "rotation": 15}]})";
        tracks += R"("action_node/)" + name + R"(": {"position": [[0, [0, 0]], [65, [40, 100]]],
                    "scale": [[0, 0.1], [30, 1.1], [65, 1]], "opacity": [[0, 0], [30, 255], [190, 255], [210, 0]]})";
    }
    return R"({"root": {"name": "layer_dialog", "size": [1280, 720], "children": [
               {"name": "shade", "type": "LayerColor", "opacity": 150},
               {"name": "action_node", "position": [640, 360], "children": [)" +
           panels + R"(]}]},
             "timeline": {"animations": {"open": [0, 65], "close": [190, 210]}, "tracks": {)" +
           tracks + "}}}";
}

class DialogFile {
  public:
    DialogFile()
        : dir_(std::filesystem::temp_directory_path() / ("studio-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "layer_dialog.csb") << dialogText();
        FileUtils::getInstance()->addSearchPath(dir_.string(), true);
        CSLoader::purgeCache();
    }
    ~DialogFile() {
        CSLoader::purgeCache();
        std::filesystem::remove_all(dir_);
    }

  private:
    std::filesystem::path dir_;
};

void BM_ReadDialogFile(benchmark::State& state) {
    DialogFile file;
    for (auto _ : state) {
        CSLoader::purgeCache();
        benchmark::DoNotOptimize(CSLoader::createNode("layer_dialog.csb"));
    }
}
BENCHMARK(BM_ReadDialogFile)->Unit(benchmark::kMicrosecond);

void BM_BuildDialogFromKeptFile(benchmark::State& state) {
    DialogFile file;
    CSLoader::createNode("layer_dialog.csb");
    for (auto _ : state) benchmark::DoNotOptimize(CSLoader::createNode("layer_dialog.csb"));
}
BENCHMARK(BM_BuildDialogFromKeptFile)->Unit(benchmark::kMicrosecond);

// One frame of the opening play: 36 tracks posed.
void BM_TimelineFrame(benchmark::State& state) {
    DialogFile file;
    RefPtr<Node> root = CSLoader::createNode("layer_dialog.csb");
    RefPtr<ActionTimeline> timeline = CSLoader::createTimeline("layer_dialog.csb");
    root->runAction(timeline);
    timeline->play("open", true);
    for (auto _ : state) timeline->step(1.0f / 60);
    Director::reset();
}
BENCHMARK(BM_TimelineFrame);

}  // namespace
}  // namespace engine
