#pragma once
// The animated sea behind the loading screen and the level map: the background scene with its
// looping timeline, a fish crossing the screen from right to left, three jellyfish rising from the
// lower left, and, on the loading screen only, the title skeleton. The screen that builds it says
// which of the two it is behind.

#include "engine/core/node.h"
#include "engine/studio/action_timeline.h"

namespace common {

class LayerBG : public engine::Node {
  public:
    static constexpr const char* kSceneFile = "layer_bg.csb";
    static constexpr int kLoopStartFrame = 0;
    static constexpr int kLoopEndFrame = 375;

    enum class Kind { kLoadingScreen, kLevelMap };

    static engine::RefPtr<LayerBG> create(Kind kind) { return engine::makeRef<LayerBG>(kind); }
    // False when the background scene cannot be loaded.
    bool init(Kind kind);

    engine::ActionTimeline* getTimeline() const { return timeline_.get(); }

  private:
    // Made only from its kind: the base's bare init() is kept out of reach, not hidden by mistake.
    using engine::Node::init;

    void addFish();
    void addJellyfish();
    void showTitleSkeleton(engine::Node* sceneRoot, bool withTitle);

    engine::RefPtr<engine::ActionTimeline> timeline_;
};

}  // namespace common
