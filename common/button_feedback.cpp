/*
 * Ties an action to a button's touches: a press darkens it, an end or a cancel restores white, and
 * only the end runs the action.
 */
#include "common/button_feedback.h"

#include "engine/ui/button.h"

namespace {

constexpr engine::Color3B kPressedTint{213, 213, 213};

}  // namespace

void onButtonTapped(engine::Node* node, std::function<void()> action) {
    // A null node or one of another type gives null here, and the call does nothing.
    auto* button = dynamic_cast<engine::Button*>(node);
    if (!button) return;
    button->addTouchEventListener(
        [button, action = std::move(action)](engine::Ref*, engine::TouchEventType type) {
            switch (type) {
                case engine::TouchEventType::Began:
                    button->setColor(kPressedTint);
                    break;
                case engine::TouchEventType::Moved:
                    break;
                case engine::TouchEventType::Ended:
                    // The colour is restored first, so the button is not touched after the action,
                    // which may remove it.
                    button->setColor(engine::kWhite);
                    action();
                    break;
                case engine::TouchEventType::Cancelled:
                    button->setColor(engine::kWhite);
                    break;
            }
        });
}
