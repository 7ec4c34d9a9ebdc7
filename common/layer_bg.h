#pragma once
// The animated sea behind the loading screen and the level map: the background scene with its
// looping timeline, a fish crossing the screen from right to left, three jellyfish rising from the
// lower left, and, on the loading screen only, the title skeleton.

#include "engine/core/node.h"
#include "engine/studio/action_timeline.h"

namespace common {

class LayerBG : public engine::Node {
  public:
    static constexpr const char* kSceneFile = "layer_bg.csb";
    static constexpr int kLoopStartFrame = 0;
    static constexpr int kLoopEndFrame = 375;

    static engine::RefPtr<LayerBG> create() { return engine::makeRef<LayerBG>(); }
    // False when the background scene cannot be loaded.
    bool init() override;

    engine::ActionTimeline* getTimeline() const { return timeline_.get(); }

  private:
    void addFish();
    void addJellyfish();
    void showTitleSkeleton(engine::Node* sceneRoot);

    engine::RefPtr<engine::ActionTimeline> timeline_;
};

}  // namespace common
