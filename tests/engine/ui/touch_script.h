#pragma once
// Plays one finger through the event dispatcher: down, moves, up.

#include <initializer_list>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"

namespace engine::test {

class Finger {
  public:
    explicit Finger(Vec2 at, int id = 1) : touch_(id, at) {}

    // Whether a listener claimed the touch.
    bool down() { return dispatch(TouchPhase::Began); }
    void moveTo(Vec2 at) {
        touch_.moveTo(at);
        dispatch(TouchPhase::Moved);
    }
    // Moves there in even steps, as a drag reports itself.
    void dragTo(Vec2 at, int steps = 10) {
        Vec2 from = touch_.getLocation();
        for (int i = 1; i <= steps; ++i) moveTo(from + (at - from) * (static_cast<float>(i) / steps));
    }
    void up() { dispatch(TouchPhase::Ended); }
    void cancel() { dispatch(TouchPhase::Cancelled); }

  private:
    bool dispatch(TouchPhase phase) {
        return Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, touch_);
    }

    Touch touch_;
};

}  // namespace engine::test
