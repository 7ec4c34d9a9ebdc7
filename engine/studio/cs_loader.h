#pragma once
// Scene files of our studio format, loaded by the exact name the game asks for ("layer_win.csb": JSON
// whatever the extension) through the search paths. Each file is read once and kept; every call then
// builds a fresh tree or timeline from it. A missing or bad file gives null and one log line naming
// the file and what is wrong. The format is described in docs/studio-scenes.md.

#include <cstddef>
#include <string>

#include "engine/core/node.h"
#include "engine/studio/action_timeline.h"

namespace engine {

class CSLoader {
  public:
    // Scene files are small; a bigger one is a mistake, not something to read.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    static RefPtr<Node> createNode(const std::string& fileName);
    // A fresh timeline of the file, at frame 0 and not playing; it animates a tree of the same file
    // once run on its root: root->runAction(timeline). A file without a timeline gives an empty one.
    static RefPtr<ActionTimeline> createTimeline(const std::string& fileName);

    // A tree of the file with its timeline already running on the root (at frame 0, not playing), as
    // every dialog and display uses them; a null root when the file is missing or bad.
    struct AnimatedScene {
        RefPtr<Node> root;
        ActionTimeline* timeline = nullptr;  // kept by the root
    };
    static AnimatedScene createAnimatedNode(const std::string& fileName);
    // Forgets every file read, so that the next call reads the file again.
    static void purgeCache();
};

}  // namespace engine
