/*
 * Keeps a tree of nodes and gives each node its place, its displayed opacity and colour, and a
 * life cycle tied to the running scene. A parent holds its children by reference, while a child
 * points back with a plain pointer that is cleared when the two part. Attaching under a running
 * parent calls onEnter, which spreads down the tree; detaching calls onExit. Scheduled callbacks
 * and actions live in the director's scheduler and action manager under the node's address: they
 * are added paused while the node is not running, resumed by onEnter and paused by onExit. Child
 * sorting and local transforms are put off until somebody asks for them.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <limits>

#include "engine/core/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scheduler.h"

namespace engine {

namespace {
// Grows with each attach, so a child that is removed and added again goes behind its siblings of
// equal z.
uint64_t nextOrderOfArrival = 1;

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child held elsewhere by another reference outlives this node and must not keep a pointer
    // to it.
    for (auto& child : children_) child->parent_ = nullptr;
    // The director may already be gone here, hence peek and the null check. The managers know the
    // node by its address, so whatever stayed behind would refer to a dead node.
    if (Director* director = Director::peek()) {
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getScheduler()->unscheduleAll(this);
        if (hasEventListeners_) director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // Needs no director: the channel is never destroyed.
    EventChannel::getInstance()->removeListeners(this);
}

// --- tree ---------------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Passes on the z the child already has, so a setLocalZOrder made before the attach still
    // counts.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    attachChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->tag_ = tag;
    attachChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    attachChild(child, localZOrder);
}

// Each addChild ends here. To move a node to another parent, remove it from the old one first;
// otherwise the call leaves the tree as it was.
void Node::attachChild(Node* child, int localZOrder) {
    if (!child || child == this || child->parent_) return;  // a node has one parent
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    child->markTransformDirty();
    children_.emplace_back(child);
    childrenSorted_ = false;
    // Comes last, so that onEnter finds the child linked to its parent and in the list. Under a
    // parent that is not running, the child waits for the parent's own onEnter.
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanup);
            return;
        }
    }
}

// The child exits while parent_ is still set, so its onExit can reach the tree above. Without
// cleanup its actions and callbacks stay registered but paused, and go on when the node is added
// to a running parent again.
void Node::detachChild(size_t index, bool cleanup) {
    RefPtr<Node> child = children_[index];  // keeps the child alive until it has left
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->markTransformDirty();
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Takes the last child each time, so the erase has nothing to shift, and reads the size afresh on
// each round.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

// The reference is to the live list: adding or removing a child while looping over it invalidates
// the loop. Copy the list first, as onEnter does.
const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

// Orders by z, then by arrival: A at 0, B at -1 and C at 0, added in that order, become B, A, C.
// The event dispatcher's draw order relies on the negative children coming first.
void Node::sortChildrenIfNeeded() const {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

Node* Node::getChildByTag(int tag) const {
    for (auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match under
// the first child wins over a direct second child.
Node* Node::findChildRecursive(std::string_view name) const {
    for (auto& child : getChildren()) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->findChildRecursive(name)) return found;
    }
    return nullptr;
}

Node* Node::findByPath(std::string_view path) const {
    const Node* current = this;
    bool searchDeep = false;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        if (segment == "*") {
            searchDeep = true;
            continue;
        }
        current = searchDeep ? current->findChildRecursive(segment) : current->getChildByName(segment);
        searchDeep = false;
        if (!current) return nullptr;
    }
    // Still at the start means that the path named nothing, as with "" or "*".
    return current == this ? nullptr : const_cast<Node*>(current);
}

Node* Node::getRoot() {
    Node* node = this;
    while (node->parent_) node = node->parent_;
    return node;
}

// The arrival number stays, so among siblings of the new z the node is placed by when it was
// attached, not by when its z changed.
void Node::setLocalZOrder(int z) {
    if (localZOrder_ == z) return;
    localZOrder_ = z;
    if (parent_) parent_->childrenSorted_ = false;
}

// --- geometry -----------------------------------------------------------------------------------------

void Node::setPosition3D(Vec3 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

// An unchanged size returns early, so onContentSizeChanged hears real changes only, after the new
// size is stored.
void Node::setContentSize(Size s) {
    if (contentSize_ == s) return;
    contentSize_ = s;
    markTransformDirty();
    onContentSizeChanged();
}

void Node::setScale3D(Vec3 s) {
    scale_ = s;
    markTransformDirty();
}

void Node::setRotation3D(Vec3 degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

// Marks this node alone. World transforms are multiplied anew on each call, so descendants hold
// nothing that could go stale.
void Node::markTransformDirty() const {
    transformDirty_ = true;
}

// A point passes through the factors from last to first: anchor shift, scale, x, y and z rotation,
// position. With position (100, 50), size 40 x 20, anchor (0.5, 0.5) and scale 2, the corner (0,
// 0) goes to (-20, -10), (-40, -20) and then (60, 30), while the centre (20, 10) lands on the
// position itself.
Mat4 Node::getNodeToParentTransform() const {
    if (!transformDirty_) return localTransform_;
    Vec3 anchorInPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height, 0};
    Mat4 m = Mat4::translation(position_);
    // Clockwise on screen is a negative turn about z in a y-up frame.
    if (rotation_.z != 0) m = m * Mat4::rotationZ(-degreesToRadians(rotation_.z));
    if (rotation_.y != 0) m = m * Mat4::rotationY(degreesToRadians(rotation_.y));
    if (rotation_.x != 0) m = m * Mat4::rotationX(degreesToRadians(rotation_.x));
    m = m * Mat4::scaling(scale_);
    m = m * Mat4::translation(anchorInPoints * -1.0f);
    localTransform_ = m;
    transformDirty_ = false;
    return m;
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 m = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) m = p->getNodeToParentTransform() * m;
    return m;
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    Vec3 w = getNodeToWorldTransform().transformPoint({nodePoint.x, nodePoint.y, 0});
    return {w.x, w.y};
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    Vec3 n = getWorldToNodeTransform().transformPoint({worldPoint.x, worldPoint.y, 0});
    return {n.x, n.y};
}

Vec2 Node::getWorldPosition() const {
    return convertToWorldSpace({anchor_.x * contentSize_.width, anchor_.y * contentSize_.height});
}

namespace {
// All four corners count, since a rotation can make any of them the outermost. A 40 x 20 node
// turned 90 degrees clockwise about its origin gives x 0, y -40, width 20, height 40.
Rect transformedBounds(const Mat4& m, Size size) {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // lowest() and not min(), which for a float is the smallest positive value and would spoil
    // boxes with negative coordinates.
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (Vec3 corner :
         {Vec3{0, 0, 0}, Vec3{size.width, 0, 0}, Vec3{0, size.height, 0}, Vec3{size.width, size.height, 0}}) {
        Vec3 p = m.transformPoint(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

// Measured in the parent's space from the node's own content size; children that stick out are not
// counted.
Rect Node::getBoundingBox() const {
    return transformedBounds(getNodeToParentTransform(), contentSize_);
}

Rect Node::getWorldBoundingBox() const {
    return transformedBounds(getNodeToWorldTransform(), contentSize_);
}

// --- opacity and colour -------------------------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
}

// The node's own flag decides whether the parent's opacity counts. The division truncates: 128
// under a parent shown at 128 gives 16384 / 255 = 64, while 255 on either side leaves the other
// value unchanged.
uint8_t Node::getDisplayedOpacity() const {
    if (!cascadeOpacity_ || !parent_) return opacity_;
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!cascadeColor_ || !parent_) return color_;
    Color3B p = parent_->getDisplayedColor();
    return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
            static_cast<uint8_t>(color_.b * p.b / 255)};
}

// --- scheduling ---------------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduler()->scheduleUpdate(this);
    // Keeps callbacks from running on a node outside the running tree; onEnter resumes them.
    if (!running_) scheduler()->pauseTarget(this);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler()->schedule(this, key, std::move(callback), interval, repeat, delay);
    if (!running_) scheduler()->pauseTarget(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAll(this);
}

// Holds this node's own callbacks and actions; children are not touched. onExit reaches them by
// its own walk.
void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

// Covers the whole subtree, but leaves event listeners attached: those go when removed explicitly
// or when the node is destroyed.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto& child : children_) child->cleanup();
}

// --- actions ------------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    actionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- life cycle ---------------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are entered, so that a child added by one of their callbacks is
    // entered at once by attachChild, as it is not in the snapshot.
    running_ = true;
    resume();
    // Index loop over a snapshot: onEnter of a child may add or remove siblings.
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children) {
        // Skips a child that a sibling's onEnter has removed, and one it has removed and added
        // back, which attachChild has already entered.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added meanwhile is not entered.
    running_ = false;
    // The copy keeps the loop valid and the children alive if an onExit changes the list; a child
    // already taken out that way is no longer running and is skipped.
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children) {
        if (child->running_) child->onExit();
    }
}

}  // namespace engine
