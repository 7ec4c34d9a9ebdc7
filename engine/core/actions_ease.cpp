#include "engine/core/actions_ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"

namespace engine {

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) {
        log("Ease: no action to ease");
        return false;
    }
    inner_ = inner;
    setDuration(inner->getDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    inner_->update(ease(t));
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The curves are worked out in double: in float, cos(pi / 2) is not quite 0, and the ends would miss
// 0 and 1 by a rounding.
float EaseSineIn::ease(float t) const {
    return static_cast<float>(1 - std::cos(t * std::numbers::pi / 2));
}

float EaseSineOut::ease(float t) const {
    return static_cast<float>(std::sin(t * std::numbers::pi / 2));
}

float EaseSineInOut::ease(float t) const {
    return static_cast<float>((1 - std::cos(t * std::numbers::pi)) / 2);
}

}  // namespace engine
