#include "engine/core/director.h"

#include <cstdlib>

#include "engine/core/action_manager.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/transition_fade.h"

namespace engine {

namespace {
Director* instance = nullptr;
}  // namespace

Director* Director::getInstance() {
    if (!instance) {
        instance = new Director();
        // The scene tree is torn down before the statics go, while its nodes can still unregister.
        [[maybe_unused]] static const bool tornDownAtExit = std::atexit([] { Director::reset(); }) == 0;
    }
    return instance;
}

Director* Director::peek() {
    return instance;
}

void Director::reset() {
    delete instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    scheduler_->addSystemUpdate([actions = actionManager_.get()](float dt) { actions->update(dt); });
}

Director::~Director() {
    // The trees go first, while their nodes can still unregister from the scheduler, the actions
    // and the listeners.
    nextScene_ = nullptr;
    retireScene(runningScene_);
    runningScene_ = nullptr;
    frameHooks_.clear();
    // From here on a node destroyed by the teardown of the systems finds no director to call.
    instance = nullptr;
    eventDispatcher_.reset();
    actionManager_.reset();
    scheduler_.reset();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    nextScene_ = nullptr;
    showScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == runningScene_) return;
    nextScene_ = scene;
    if (!inFrame_) setNextScene();
}

void Director::replaceScene(Scene* scene, float seconds) {
    if (seconds <= 0 || scene == runningScene_) {
        replaceScene(scene);
        return;
    }
    if (auto fade = TransitionFade::create(seconds, scene)) replaceScene(fade);
}

Scene* Director::getRunningScene() const {
    return runningScene_.get();
}

void Director::setNextScene() {
    if (nextScene_) showScene(std::move(nextScene_));
}

void Director::showScene(RefPtr<Scene> scene) {
    RefPtr<Scene> outgoing = std::exchange(runningScene_, std::move(scene));
    if (auto* fade = dynamic_cast<TransitionFade*>(runningScene_.get())) {
        fade->setOutgoingScene(std::move(outgoing));  // stays on screen through the first half
    } else {
        retireScene(outgoing);
    }
    outgoing = nullptr;
    // The incoming scene of a finished transition is already running.
    if (!runningScene_->isRunning()) runningScene_->onEnter();
}

void Director::finishTransition() {
    auto* fade = dynamic_cast<TransitionFade*>(runningScene_.get());
    if (fade && fade->isDone()) showScene(fade->releaseIncomingScene());
}

void Director::mainLoop(float dt) {
    if (!animating_) return;
    setNextScene();
    inFrame_ = true;
    scheduler_->update(dt * timeScale_);
    finishTransition();
    // By index, with a copy: a hook may add hooks.
    for (size_t i = 0; i < frameHooks_.size(); ++i) {
        auto hook = frameHooks_[i];
        hook();
    }
    inFrame_ = false;
    if (frameSink_ && runningScene_) frameSink_->present(runningScene_);
    ++totalFrames_;
}

}  // namespace engine
