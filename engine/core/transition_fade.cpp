#include "engine/core/transition_fade.h"

#include <algorithm>
#include <cmath>

namespace engine {

void retireScene(Scene* scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}

bool TransitionFade::init(float seconds, Scene* incoming) {
    if (!incoming || !(seconds > 0) || !Scene::init()) return false;
    incoming_ = incoming;
    duration_ = seconds;
    return true;
}

bool TransitionFade::reached(float seconds) const {
    // Frame times of 1/60 s do not add up to exactly n/60 in float; without the slack the half
    // and the end would come a frame late now and then.
    constexpr float kSlack = 1e-4f;
    return elapsed_ + kSlack >= seconds;
}

bool TransitionFade::isDone() const {
    return switched_ && reached(duration_);
}

uint8_t TransitionFade::fadeAlpha() const {
    float progress = std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    float cover = switched_ ? 2 * (1 - progress) : 2 * progress;
    return static_cast<uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255));
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
}

void TransitionFade::onExit() {
    Scene::onExit();
    // Cut short (or finished without the director taking the incoming scene): neither scene may be
    // left running without a place on the stage.
    retireScene(outgoing_);
    retireScene(incoming_);
    outgoing_ = nullptr;
    incoming_ = nullptr;
}

void TransitionFade::update(float dt) {
    elapsed_ += dt;
    if (!switched_ && reached(duration_ / 2)) switchScenes();
}

void TransitionFade::switchScenes() {
    switched_ = true;
    retireScene(outgoing_);
    outgoing_ = nullptr;  // destroyed here with its tree, unless someone else holds it
    incoming_->onEnter();
}

}  // namespace engine
