#pragma once
// The game's content, for the benchmarks that build or draw what the game does: the pictures the
// build generates (build/res) in front of the committed content (res), as the game searches them.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/services/settings_store.h"
#include "engine/ui/sprite_frame.h"

namespace bench {

inline void addGameContentPaths() {
    auto* files = engine::FileUtils::getInstance();
    files->addSearchPath(SOLITAIRE_SOURCE_DIR "/res");
    files->addSearchPath(SOLITAIRE_GENERATED_RES, true);
}

// What a scene of the game needs around it for the length of one benchmark: the content, the
// background's sprite sheets and a fresh profile of its own in /tmp, all gone again at the end.
class GameScenes {
  public:
    explicit GameScenes(benchmark::State& state) {
        addGameContentPaths();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fishes.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("jellyfish.plist");
        if (!mkdtemp(dir_.data())) {
            state.SkipWithError("cannot make a directory in /tmp");
            dir_.clear();
            return;
        }
        engine::SettingsStore::setInstance(
            engine::SettingsStore::open(dir_ + "/" + engine::SettingsStore::kFileName));
    }
    ~GameScenes() {
        engine::Director::reset();
        engine::SettingsStore::setInstance(nullptr);
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    GameScenes(const GameScenes&) = delete;
    GameScenes& operator=(const GameScenes&) = delete;

    bool ready() const { return !dir_.empty(); }

  private:
    std::string dir_ = "/tmp/solitaire-bench-XXXXXX";
};

}  // namespace bench
