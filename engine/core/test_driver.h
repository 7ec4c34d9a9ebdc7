#pragma once
// Plays the game the way a player would, for tests and the scenario runner: finds nodes of the
// running scene by path, taps them through the event dispatcher, presses keys, turns the wheel, and moves
// the virtual clock.

#include <string_view>

#include "engine/core/event_dispatcher.h"
#include "engine/core/math.h"

namespace engine {

class Node;

class TestDriver {
  public:
    // Node::findByPath from the running scene; null without a running scene.
    Node* find(std::string_view path) const;
    // A touch that begins and ends at the centre of the node's world bounding box. False when the
    // node is null; otherwise whether a listener claimed the touch (the node's own or one in front).
    bool tap(Node* node);
    // Whether a listener claimed the touch.
    bool tapAt(Vec2 location);
    // A touch that begins at `from`, moves a step every frame for `seconds` of game time while the
    // clock runs, ends at `to` and lifts there. Whether a listener claimed it.
    bool drag(Vec2 from, Vec2 to, double seconds);
    // Whether a listener heard the key.
    bool pressBack();
    // Whether a listener heard the key.
    bool pressKey(KeyCode key);
    // The mouse wheel by `dy` notches (positive away from the player). Whether a listener heard it.
    bool scroll(float dy);
    void advance(double seconds);

  private:
    int nextTouchId_ = 0;
};

}  // namespace engine
