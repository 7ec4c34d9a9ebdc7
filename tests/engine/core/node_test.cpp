/*
 * Checks the node tree: the order of children, lookup by path, coordinate conversion, and the
 * opacity and colour a node shows after its ancestors' are applied. The trees are built by hand
 * and queried directly, with no frames run. Geometry is compared with a tolerance because rotation
 * goes through floating-point trigonometry. Displayed opacity and colour are compared exactly, as
 * whole numbers out of 255.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "running_scene_fixture.h"

namespace engine::test {
namespace {

// Returns the names in the order getChildren() holds them, which is the order under test.
std::vector<std::string> childNames(const Node& parent) {
    std::vector<std::string> names;
    for (auto& child : parent.getChildren()) names.push_back(child->getName());
    return names;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(NodeTree, ChildrenSortByLocalZOrderThenArrival) {
    RefPtr<Node> parent = Node::create();
    for (auto [name, z] : {std::pair{"a", 0}, {"b", -1}, {"c", 2}, {"d", 0}, {"e", -1}}) {
        RefPtr<Node> child = Node::create();
        parent->addChild(child, z, name);
    }
    // The -1 pair b and e comes first, then a and d at 0, then c at 2; within a pair the earlier
    // child leads.
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"b", "e", "a", "d", "c"}));

    // A changed z order moves the child; equal z keeps arrival order, not the order of the change.
    parent->getChildByName("a")->setLocalZOrder(2);
    parent->getChildByName("c")->setLocalZOrder(1);
    parent->getChildByName("c")->setLocalZOrder(2);
    // Now d is alone at 0, while a and c share 2 with a ahead, as the earlier arrival.
    EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"b", "e", "d", "a", "c"}));
}

TEST(NodeTree, FindByPathWithDeepSegments) {
    // root: panel{button, box{deep}}, other{deep}
    RefPtr<Node> root = Node::create();
    Node* panel = addNode(root, "panel");
    Node* button = addNode(panel, "button");
    Node* box = addNode(panel, "box");
    Node* deepInBox = addNode(box, "deep");
    Node* other = addNode(root, "other");
    Node* deepInOther = addNode(other, "deep");

    struct Case {
        const char* path;
        Node* expected;
    };
    for (auto [path, expected] :
         {Case{"panel", panel}, Case{"panel/button", button}, Case{"panel/box/deep", deepInBox},
          Case{"panel/deep", nullptr},  // not a direct child
          Case{"*/deep", deepInBox},    // first in drawing order
          Case{"other/*/deep", deepInOther}, Case{"*/box/deep", deepInBox}, Case{"panel/*/deep", deepInBox},
          Case{"missing", nullptr}, Case{"", nullptr}}) {
        EXPECT_EQ(root->findByPath(path), expected) << path;
    }
}

TEST(NodeTransform, WorldAndNodeSpaceThroughRotationScaleAndAnchor) {
    RefPtr<Node> parent = Node::create();
    parent->setContentSize({40, 40});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(100, 50);
    parent->setRotation(90);  // clockwise on screen: (x, y) turns to (y, -x)
    parent->setScale(2);
    RefPtr<Node> child = Node::create();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 0);
    parent->addChild(child);

    // The child's anchor sits at (10, 0) in the parent: minus the parent's anchor (20, 20), doubled,
    // turned, then moved to (100, 50).
    expectNear(child->getWorldPosition(), {60, 70});
    // The point (5, 10) is the child's own anchor, half of its 10 by 20 size, so it must land
    // where getWorldPosition() says.
    expectNear(child->convertToWorldSpace({5, 10}), {60, 70});
    // One unit right in the child is two units down on screen.
    expectNear(child->convertToWorldSpace({6, 10}), {60, 68});
    expectNear(child->convertToNodeSpace({60, 68}), {6, 10});
    // A round trip has to return the starting point, here one with a negative x that lies outside
    // the child's box.
    expectNear(child->convertToNodeSpace(child->convertToWorldSpace({-3, 7.5f})), {-3, 7.5f});
}

TEST(NodeTransform, BoundingBoxOfARotatedNode) {
    RefPtr<Node> node = Node::create();
    node->setContentSize({10, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);

    node->setRotation(90);
    Rect box = node->getBoundingBox();
    // Turned about its centre (100, 100), the 10 by 20 node becomes 20 wide and 10 high, so its
    // left edge is 100 - 10 = 90 and its bottom 100 - 5 = 95.
    EXPECT_NEAR(box.minX(), 90, 1e-3f);
    EXPECT_NEAR(box.minY(), 95, 1e-3f);
    EXPECT_NEAR(box.size.width, 20, 1e-3f);
    EXPECT_NEAR(box.size.height, 10, 1e-3f);

    node->setRotation(45);
    box = node->getBoundingBox();
    // At 45 degrees both sides add to the width and to the height, each scaled by 1 / sqrt(2): (10
    // + 20) / 1.414 is about 21.21.
    const float side = 30 / std::sqrt(2.0f);
    EXPECT_NEAR(box.size.width, side, 1e-3f);
    EXPECT_NEAR(box.size.height, side, 1e-3f);
    EXPECT_NEAR(box.minX() + box.size.width / 2, 100, 1e-3f);
}

TEST(NodeLook, OpacityAndColourCascadeUnlessTurnedOff) {
    RefPtr<Node> parent = Node::create();
    RefPtr<Node> child = Node::create();
    RefPtr<Node> grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor({255, 128, 0});
    child->setColor({128, 255, 255});

    // Opacities multiply as fractions of 255: 128 * 128 / 255 = 64.25, shown as 64. The grandchild
    // has no opacity set and shows the same 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    // Colour works per channel: 255 * 128 / 255 = 128, then 128 * 255 / 255 = 128, and the
    // parent's 0 blanks the last one.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 128, 0}));

    // The flag governs what this node takes from its parent, not what it hands down: the child
    // returns to its own 128, and the grandchild still follows the child.
    child->setCascadeOpacityEnabled(false);
    child->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 255, 255}));
}

}  // namespace
}  // namespace engine::test
