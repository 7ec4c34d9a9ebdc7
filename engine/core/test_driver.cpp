/*
 * Turns test actions into the events that the director's dispatcher would get from real input, and
 * moves the clock through HeadlessLoop. Taps and drags take a fresh touch id and send the same
 * Touch object from Began to Ended. Their result comes from the Began phase alone.
 */
#include "engine/core/test_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/headless_loop.h"
#include "engine/core/scene.h"

namespace engine {

Node* TestDriver::find(std::string_view path) const {
    Scene* scene = Director::getInstance()->getRunningScene();
    return scene ? scene->findByPath(path) : nullptr;
}

bool TestDriver::tap(Node* node) {
    if (!node) return false;
    Rect box = node->getWorldBoundingBox();
    return tapAt({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
}

// No game time passes between the two phases; a caller that wants the effects to play out advances
// the clock afterwards.
bool TestDriver::tapAt(Vec2 location) {
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    Touch touch(nextTouchId_++, location);
    bool claimed = events->dispatchTouch(TouchPhase::Began, touch);
    events->dispatchTouch(TouchPhase::Ended, touch);
    return claimed;
}

bool TestDriver::drag(Vec2 from, Vec2 to, double seconds) {
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    Touch touch(nextTouchId_++, from);
    const bool claimed = events->dispatchTouch(TouchPhase::Began, touch);
    constexpr double kFramesPerSecond = 60;
    // A drag of 0.25 s takes 15 steps; one of 0.004 s rounds to 0 and is raised to 1, which also
    // keeps the divisions below from dividing by zero.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    for (int step = 1; step <= steps; ++step) {
        // The clock moves first, so the frame runs with the finger still at its previous point.
        HeadlessLoop::advance(seconds / steps);
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        touch.moveTo(from + (to - from) * along);
        events->dispatchTouch(TouchPhase::Moved, touch);
    }
    events->dispatchTouch(TouchPhase::Ended, touch);
    return claimed;
}

bool TestDriver::pressBack() {
    return Director::getInstance()->getEventDispatcher()->dispatchBackKey();
}

bool TestDriver::pressKey(KeyCode key) {
    return Director::getInstance()->getEventDispatcher()->dispatchKey(key);
}

bool TestDriver::scroll(float dy) {
    return Director::getInstance()->getEventDispatcher()->dispatchMouseScroll(dy);
}

void TestDriver::advance(double seconds) {
    HeadlessLoop::advance(seconds);
}

}  // namespace engine
