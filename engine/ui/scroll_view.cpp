/*
 * Keeps one inner container node covering the view's rectangle and moves it by touch, by jump or
 * by a timed scroll. A timed scroll is one scheduled callback under a single key, which
 * stepScroll() advances between scrollFrom_ and scrollTo_. Jumps, resizes and new touches cancel
 * that callback first, so two sources don't move the container at once. Targets pass through
 * clamped(), which needs the container that init() creates.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const char* const kScrollKey = "scroll";

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

RefPtr<ScrollView> ScrollView::create() {
    return makeRef<ScrollView>();
}

bool ScrollView::init() {
    Widget::init();
    setAnchorPoint({0, 0});
    RefPtr<Node> inner = Node::create();
    inner_ = inner.get();
    addChild(inner_);
    return true;
}

Node* ScrollView::getChildByName(std::string_view name) const {
    // A direct child of the view wins over a child of the same name in the container.
    if (Node* own = Node::getChildByName(name)) return own;
    return inner_ ? inner_->getChildByName(name) : nullptr;
}

void ScrollView::setInnerContainerSize(Size size) {
    Size view = getContentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // With y up, a view 200 high and a container 600 high give y = -400, which lines up their top
    // edges.
    setInnerContainerPosition({0, view.height - inner_->getContentSize().height});
}

void ScrollView::onContentSizeChanged() {
    // There is no container before init(). Afterwards a resize also returns the content to its
    // top-left part.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

Vec2 ScrollView::clamped(Vec2 position) const {
    Size view = getContentSize();
    Size inner = inner_->getContentSize();
    // The inner min keeps the lower bound from exceeding 0, as std::clamp requires: view 300 and
    // inner 200 give the range 0 to 0.
    return {std::clamp(position.x, std::min(view.width - inner.width, 0.0f), 0.0f),
            std::clamp(position.y, std::min(view.height - inner.height, 0.0f), 0.0f)};
}

void ScrollView::stopScroll() {
    unschedule(kScrollKey);
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    stopScroll();
    inner_->setPosition(clamped(position));
}

void ScrollView::scrollTo(Vec2 position, float seconds) {
    stopScroll();
    if (seconds <= 0) {
        setInnerContainerPosition(position);
        // The hook runs before scrollTo() returns here.
        onScrollEnded();
        return;
    }
    scrollFrom_ = getInnerContainerPosition();
    scrollTo_ = clamped(position);
    scrollSeconds_ = seconds;
    scrollElapsed_ = 0;
    schedule([this](float dt) { stepScroll(dt); }, 0, kScrollKey);
}

void ScrollView::stepScroll(float dt) {
    scrollElapsed_ += dt;
    float t = std::min(scrollElapsed_ / scrollSeconds_, 1.0f);
    // Quadratic ease-out: halfway in time (t = 0.5) the content has covered 0.75 of the way.
    float eased = 1 - (1 - t) * (1 - t);
    inner_->setPosition(scrollFrom_ + (scrollTo_ - scrollFrom_) * eased);
    if (t < 1) return;
    // Unscheduled before the hook, so a scroll started inside onScrollEnded() is not cancelled
    // here.
    stopScroll();
    onScrollEnded();
}

void ScrollView::onTouchBegan(const Touch&) {
    stopScroll();  // a finger holds the content where it is
    dragging_ = false;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // Measured from the start of the touch and not reset when the finger comes back.
    if (distance(touch.getLocation(), touch.getStartLocation()) > kDragStartDistance) dragging_ = true;
    // The finger's move in the view's own space, so that a scaled or turned view follows it.
    Vec2 delta = convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(touch.getPreviousLocation());
    bool horizontal = direction_ == Direction::Horizontal || direction_ == Direction::Both;
    bool vertical = direction_ == Direction::Vertical || direction_ == Direction::Both;
    Vec2 position = getInnerContainerPosition();
    inner_->setPosition(
        clamped({position.x + (horizontal ? delta.x : 0), position.y + (vertical ? delta.y : 0)}));
}

void ScrollView::endTouch() {
    dragging_ = false;
    onDragEnded();
}

void ScrollView::onTouchEnded(const Touch&) {
    endTouch();
}

void ScrollView::onTouchCancelled(const Touch&) {
    endTouch();
}

}  // namespace engine
