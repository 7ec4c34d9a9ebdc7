#pragma once
// The director runs the one current scene and the frame loop: per-frame it steps the scheduler (and
// with it every action) by the frame time multiplied by the time scale, hands queued work to the game
// thread (HTTP replies), and draws the scene through the backend.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Scheduler;

// A scene is the root of a tree; the director owns the current one.
class Scene;

// What a backend does with a frame: the headless one nothing, the desktop one draws it.
class FrameSink {
  public:
    virtual ~FrameSink() = default;
    virtual void present(Node* scene) = 0;
};

class Director {
  public:
    static Director* getInstance();
    // The director if one exists, without making one (for destructors that run at any time).
    static Director* peek();
    // Tears down the scene, schedules, actions, listeners and hooks: a fresh director for tests.
    static void reset();

    static constexpr Size kDesignSize{1280, 720};
    Size getWinSize() const { return kDesignSize; }
    Size getVisibleSize() const { return kDesignSize; }

    // The first scene, without transition.
    void runWithScene(Scene* scene);
    // The old scene leaves and is destroyed with its tree (when nothing else holds it): at once, or
    // at the start of the next frame when asked for inside a frame.
    void replaceScene(Scene* scene);
    // A fade through black of `seconds`: the old scene fades out during the first half, then is
    // destroyed, and the new scene fades in during the second half.
    void replaceScene(Scene* scene, float seconds);
    Scene* getRunningScene() const;

    // One frame of `dt` real seconds; does nothing while the frame loop is stopped.
    void mainLoop(float dt);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // Game speed: every scheduled callback and action sees dt multiplied by this.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    uint64_t getTotalFrames() const { return totalFrames_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // Work that must run on the game thread once per frame, after the scheduler (HTTP delivery).
    void addFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }
    void setFrameSink(FrameSink* sink) { frameSink_ = sink; }

  private:
    Director();
    ~Director();
    void setNextScene();
    // The scene becomes the running one: the old one leaves (or is handed to a transition) first.
    void showScene(RefPtr<Scene> scene);
    // A transition that has run its time gives the stage to its incoming scene.
    void finishTransition();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    std::vector<std::function<void()>> frameHooks_;
    FrameSink* frameSink_ = nullptr;
    bool inFrame_ = false;  // scene changes asked for inside a frame wait for the next one
    bool animating_ = true;
    double animationInterval_ = 1.0 / 60;
    float timeScale_ = 1.0f;
    uint64_t totalFrames_ = 0;
};

}  // namespace engine
