/*
 * Turns frame times into progress for finite actions and scales time for a wrapped one. Starting
 * an action clears its progress, so the same object can run again.
 */
#include "engine/core/action.h"

#include "engine/core/log.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // With duration 0.5 and elapsed 0.51, t is 1.02 and update receives exactly 1. The duration
    // test also avoids dividing by zero.
    double t = getDuration() > 0 ? elapsed_ / getDuration() : 1.0;
    done_ = t >= 1;
    update(done_ ? 1.0f : static_cast<float>(t));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    done_ = true;
    update(1);
}

RefPtr<Speed> Speed::create(Action* inner, float speed) {
    return makeRef<Speed>(inner, speed);
}

bool Speed::init(Action* inner, float speed) {
    // The other methods use inner_ unchecked, so a null one is refused here.
    if (!inner) {
        log("Speed: no action to run");
        return false;
    }
    inner_ = inner;
    speed_ = speed;
    return true;
}

RefPtr<Action> Speed::clone() const {
    return create(inner_->clone(), speed_);
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::step(float dt) {
    inner_->step(dt * speed_);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

}  // namespace engine
