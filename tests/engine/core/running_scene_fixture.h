#pragma once
// A fresh director running an empty scene, and nothing left behind for the next test.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/headless_loop.h"
#include "engine/core/scene.h"

namespace engine::test {

// A node held only by its parent.
inline Node* addNode(Node* parent, const std::string& name = "", int localZOrder = 0) {
    RefPtr<Node> node = Node::create();
    node->setName(name);
    parent->addChild(node, localZOrder);
    return node.get();
}

class RunningSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::reset();
        RefPtr<Scene> scene = Scene::create();
        scene_ = scene.get();  // owned by the director, so that replacing it destroys it
        director()->runWithScene(scene);
    }
    void TearDown() override {
        Director::reset();
        EventChannel::getInstance()->clear();
    }

    static Director* director() { return Director::getInstance(); }

    Scene* scene_ = nullptr;
};

}  // namespace engine::test
