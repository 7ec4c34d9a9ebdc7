#pragma once
// A scene change through black. While it runs, the transition is the director's running scene and
// has no tree of its own (so no listener hears touches); the renderer draws shownScene() and over it
// a black rectangle of fadeAlpha(). The outgoing scene keeps running through the first half and is
// then destroyed; the incoming scene enters at the half and takes over at the end.

#include <cstdint>

#include "engine/core/scene.h"

namespace engine {

// Takes a scene off the stage: it leaves (onExit) and its actions and callbacks stop for good.
void retireScene(Scene* scene);

class TransitionFade : public Scene {
  public:
    static RefPtr<TransitionFade> create(float seconds, Scene* incoming) {
        return makeRef<TransitionFade>(seconds, incoming);
    }
    bool init(float seconds, Scene* incoming);

    // The director hands over the scene that was running when the transition started (may be null).
    void setOutgoingScene(RefPtr<Scene> outgoing) { outgoing_ = std::move(outgoing); }
    // The outgoing scene during the first half, the incoming one during the second.
    Scene* shownScene() const { return switched_ ? incoming_.get() : outgoing_.get(); }
    // Opacity of the black cover: 0 to 255 over the first half, back to 0 over the second.
    uint8_t fadeAlpha() const;
    bool isDone() const;
    // Gives the incoming scene up to the director, still running, once the transition is done.
    RefPtr<Scene> releaseIncomingScene() { return std::move(incoming_); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using Scene::init;

    bool reached(float seconds) const;
    void switchScenes();

    RefPtr<Scene> outgoing_;
    RefPtr<Scene> incoming_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool switched_ = false;
};

}  // namespace engine
