#pragma once
// Widgets that take touches (buttons, scroll and paged views). While touch is enabled, a widget has
// its own one-by-one listener on itself, so it hears touches in the scene's front-to-back order and,
// while swallowing (the default), keeps the touches it claims from everything behind it. A widget
// claims a touch that begins on it while it is enabled; a disabled widget lets touches through.

#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"

namespace engine {

class Widget : public Node {
  public:
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ != nullptr; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Whether the point (world space) lies on the content rectangle.
    bool containsWorldPoint(Vec2 worldPoint) const;
    // Whether the point lies on the widget where it can be seen: on its content rectangle and inside
    // every clipping scroll view around it (a button scrolled out of its view cannot be hit).
    bool hitTest(Vec2 worldPoint) const;

  protected:
    virtual void onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& touch) = 0;
    virtual void onTouchEnded(const Touch& touch) = 0;
    virtual void onTouchCancelled(const Touch& touch) = 0;

  private:
    RefPtr<EventListenerTouchOneByOne> listener_;
    bool swallow_ = true;
    bool enabled_ = true;
};

}  // namespace engine
