/*
 * Connects a node to the touch dispatcher through one listener, whose presence is what "touch
 * enabled" means. The listener asks hitTest whether to claim a touch and passes claimed ones to
 * the subclass's handlers.
 */
#include "engine/ui/widget.h"

#include "engine/core/director.h"
#include "engine/ui/scroll_view.h"

namespace engine {

bool Widget::init() {
    setAnchorPoint({0.5f, 0.5f});
    setTouchEnabled(true);
    return true;
}

void Widget::setTouchEnabled(bool enabled) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        if (listener_) dispatcher->removeEventListener(listener_);
        listener_ = nullptr;
        return;
    }
    // Enabling twice must not register a second listener, which would report touches twice.
    if (listener_) return;
    // The listener lives on this node and is removed with it, so the callbacks never outlive it.
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](const Touch& touch) {
        // Checked just at the start: a widget disabled during a touch still hears how it ends.
        if (!enabled_ || !hitTest(touch.getLocation())) return false;
        onTouchBegan(touch);
        return true;
    };
    listener_->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener_->onTouchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Widget::setSwallowTouches(bool swallow) {
    // Remembered as well, so that a listener created later starts with the same setting.
    swallow_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

bool Widget::containsWorldPoint(Vec2 worldPoint) const {
    Size size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::hitTest(Vec2 worldPoint) const {
    if (!containsWorldPoint(worldPoint)) return false;
    // Goes through all ancestors, since an outer view can hide what an inner one shows.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        auto* view = dynamic_cast<const ScrollView*>(node);
        if (view && view->isClippingEnabled() && !view->containsWorldPoint(worldPoint)) return false;
    }
    return true;
}

}  // namespace engine
