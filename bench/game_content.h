#pragma once
// The game's content, for the benchmarks that build or draw what the game does: the pictures the
// build generates (build/res) in front of the committed content (res), as the game searches them.

#include "engine/core/file_utils.h"

namespace bench {

inline void addGameContentPaths() {
    auto* files = engine::FileUtils::getInstance();
    files->addSearchPath(SOLITAIRE_SOURCE_DIR "/res");
    files->addSearchPath(SOLITAIRE_GENERATED_RES, true);
}

}  // namespace bench
