#pragma once
// The scene-graph node: children ordered by local z order and arrival, a 2D/3D transform, visibility,
// cascading opacity and colour, scheduling and actions. Every visible thing derives from it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Action;
class DrawVisitor;

class Node : public Ref {
  public:
    static RefPtr<Node> create() { return makeRef<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- tree ---------------------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // With cleanup, the child's actions and scheduled callbacks (and its subtree's) are stopped.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);

    Node* getParent() const { return parent_; }
    // Children in drawing order: local z order, then order of arrival.
    const std::vector<RefPtr<Node>>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    // Virtual so that a container whose content lives in an inner node (scroll views) can be looked
    // into by name like any other node.
    virtual Node* getChildByName(std::string_view name) const;
    // Depth-first search of the whole subtree below this node.
    Node* findChildRecursive(std::string_view name) const;
    // "a/b/c": each segment names a direct child of the previous one. A segment "*" makes the next
    // name be searched in the whole subtree ("*/name", "panel/*/button").
    Node* findByPath(std::string_view path) const;
    // The root of the tree this node hangs in (the scene when it is running).
    Node* getRoot();

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    // Global depth: drawing and touch priority across the whole scene; higher is in front.
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // --- geometry -----------------------------------------------------------------------------------
    void setPosition(Vec2 p) { setPosition3D({p.x, p.y, position_.z}); }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getPosition() const { return {position_.x, position_.y}; }
    void setPositionX(float x) { setPosition3D({x, position_.y, position_.z}); }
    void setPositionY(float y) { setPosition3D({position_.x, y, position_.z}); }
    void setPositionZ(float z) { setPosition3D({position_.x, position_.y, z}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    float getPositionZ() const { return position_.z; }
    virtual void setPosition3D(Vec3 p);
    Vec3 getPosition3D() const { return position_; }

    // Normalised point of the content that sits at the position: (0.5, 0.5) is the centre.
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }

    void setScale(float s) { setScale3D({s, s, s}); }
    void setScale(float sx, float sy) { setScale3D({sx, sy, scale_.z}); }
    void setScaleX(float s) { setScale3D({s, scale_.y, scale_.z}); }
    void setScaleY(float s) { setScale3D({scale_.x, s, scale_.z}); }
    void setScaleZ(float s) { setScale3D({scale_.x, scale_.y, s}); }
    void setScale3D(Vec3 s);
    // The uniform scale; with different x and y scales, the x scale.
    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    float getScaleZ() const { return scale_.z; }

    // 2D rotation in degrees, clockwise on screen (the z part of the 3D rotation).
    void setRotation(float degrees) { setRotation3D({rotation_.x, rotation_.y, degrees}); }
    float getRotation() const { return rotation_.z; }
    // Rotation in degrees about x, then y, then z (z clockwise as in 2D; y turns the right edge away).
    void setRotation3D(Vec3 degrees);
    Vec3 getRotation3D() const { return rotation_; }

    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // --- opacity and colour -------------------------------------------------------------------------
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    // Own opacity multiplied by the parent's displayed opacity while cascading is on (the default).
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    // Own colour multiplied by the parent's displayed colour while cascading is on (the default).
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- transforms ---------------------------------------------------------------------------------
    Mat4 getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    // The anchor point's place in world space.
    Vec2 getWorldPosition() const;
    // Content rectangle (0, 0, width, height) through the node-to-parent transform, axis-aligned.
    Rect getBoundingBox() const;
    // The same rectangle in world space.
    Rect getWorldBoundingBox() const;

    // --- scheduling ---------------------------------------------------------------------------------
    // update(dt) is called every frame while scheduled and not paused.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // The callback runs every `interval` seconds (0: every frame), `repeat` more times after the first
    // (kRepeatForever: without end), the first time after `delay`. Keys are per node.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses or resumes this node's scheduled callbacks and actions (not its children's).
    void pause();
    void resume();
    // Stops actions and scheduled callbacks of this node and its whole subtree.
    void cleanup();

    // --- actions ------------------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- life cycle ---------------------------------------------------------------------------------
    // Called when the node joins (leaves) a running scene; resumes (pauses) its callbacks and actions.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }

    // --- drawing ------------------------------------------------------------------------------------
    // Hands this node alone (not its children) to the backend's visitor. Plain nodes draw nothing;
    // each drawable kind overrides this with `visitor.draw(*this)`.
    virtual void acceptDraw(DrawVisitor& /*visitor*/) {}

    static constexpr unsigned kRepeatForever = ~0u;

  protected:
    void sortChildrenIfNeeded() const;
    // Subclasses that derive their content size from their content call this after a change.
    virtual void onContentSizeChanged() {}

  private:
    // Only the dispatcher marks a node it holds listeners for, so that a node without any (most of
    // them) leaves the dispatcher's list alone when it goes.
    friend class EventDispatcher;

    void attachChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    void markTransformDirty() const;

    Node* parent_ = nullptr;
    bool hasEventListeners_ = false;
    mutable std::vector<RefPtr<Node>> children_;
    mutable bool childrenSorted_ = true;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    std::string name_;
    int tag_ = -1;

    Vec3 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec3 scale_{1, 1, 1};
    Vec3 rotation_;
    bool visible_ = true;

    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = true;
    Color3B color_ = kWhite;
    bool cascadeColor_ = true;

    bool running_ = false;
    mutable Mat4 localTransform_;
    mutable bool transformDirty_ = true;
};

}  // namespace engine
