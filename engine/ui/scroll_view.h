#pragma once
// A view of a larger area that the player drags: the content sits in an inner container (add it
// there: getInnerContainer()->addChild), the view shows the part of it inside its own rectangle and
// clips the rest. Looking a child up by name on the view looks into the container, as scene files
// name the content as the view's children. The container is kept where it covers the view: its
// position runs from (view - inner) to (0, 0) on each scrolling axis; a new inner size shows the
// container's top-left part.
//
// A touch that moves more than kDragStartDistance turns into a drag: buttons in the view then let
// go of it. A drag moves the content with the finger along the view's direction.

#include "engine/core/node.h"
#include "engine/ui/widget.h"

namespace engine {

class ScrollView : public Widget {
  public:
    enum class Direction { None, Vertical, Horizontal, Both };
    static constexpr float kDragStartDistance = 10;

    static RefPtr<ScrollView> create();
    bool init() override;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    Node* getInnerContainer() const { return inner_; }
    // At least the view's size on each axis.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    // Jumps there (kept within the bounds above); a running scroll stops.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    // Moves there in `seconds`, slowing down towards the end; at once for 0.
    void scrollTo(Vec2 position, float seconds);
    // Whether the current touch has turned into a drag.
    bool isDragging() const { return dragging_; }

    void setClippingEnabled(bool clip) { clipping_ = clip; }
    bool isClippingEnabled() const { return clipping_; }
    // Only a drawing option: whether the renderer shows a scroll bar.
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }

    Node* getChildByName(std::string_view name) const override;

  protected:
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onContentSizeChanged() override;
    // After the finger lifts from a drag, and after a scroll has arrived.
    virtual void onDragEnded() {}
    virtual void onScrollEnded() {}

    Vec2 clamped(Vec2 position) const;

  private:
    void stepScroll(float dt);
    void stopScroll();
    void endTouch();

    Node* inner_ = nullptr;  // a child
    Direction direction_ = Direction::Vertical;
    bool clipping_ = true;
    bool scrollBar_ = true;
    bool dragging_ = false;
    Vec2 scrollFrom_;
    Vec2 scrollTo_;
    float scrollSeconds_ = 0;
    float scrollElapsed_ = 0;
};

}  // namespace engine
