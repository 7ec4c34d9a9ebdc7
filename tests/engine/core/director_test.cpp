/*
 * Drives the director through a headless loop and checks which scene runs, when scenes enter and
 * die, and what happens within a frame. Each test starts from the fixture's empty running scene
 * and moves time on by whole frames, 60 to the second, so the steps of a fade fall on known
 * frames. Destruction is observed through counters raised in the destructors of the test's own
 * scene and node types. The counters are members of the test fixture, so they are still there when
 * TearDown destroys what a test left running.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event_channel.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/scheduler.h"
#include "engine/core/test_driver.h"
#include "engine/core/transition_fade.h"
#include "running_scene_fixture.h"

namespace engine::test {
namespace {

struct Score {
    static constexpr std::string_view kName = "score";
};

// Listens to the score while it lives and counts its own destruction.
class ListeningNode : public Node {
  public:
    static RefPtr<ListeningNode> create(int* destroyed) { return makeRef<ListeningNode>(destroyed); }
    bool init(int* destroyed) {
        destroyed_ = destroyed;
        // The node is its own owner in the channel and does not unregister itself here; the tests
        // expect the listener to go when the node is destroyed.
        EventChannel::getInstance()->listen<Score>(this, [] {});
        return true;
    }
    ~ListeningNode() override { ++*destroyed_; }

  private:
    using Node::init;
    // Has to be set by init before the node dies, as the destructor writes through it without a
    // null check.
    int* destroyed_ = nullptr;
};

// A scene that counts its own destruction.
class CountedScene : public Scene {
  public:
    static RefPtr<CountedScene> create(int* destroyed) { return makeRef<CountedScene>(destroyed); }
    bool init(int* destroyed) {
        destroyed_ = destroyed;
        return Scene::init();
    }
    ~CountedScene() override { ++*destroyed_; }

  private:
    using Scene::init;
    int* destroyed_ = nullptr;
};

class DirectorTest : public RunningSceneTest {
  protected:
    // Replaces the fixture's scene by one that reports its destruction, with a listening child.
    void runCountedScene() {
        RefPtr<CountedScene> scene = CountedScene::create(&scenesDestroyed_);
        scene->addChild(ListeningNode::create(&nodesDestroyed_));
        // Once this function returns, its own reference is gone and the scene lives only as long
        // as the director keeps it.
        director()->replaceScene(scene);
        counted_ = scene.get();
    }

    int scenesDestroyed_ = 0;
    int nodesDestroyed_ = 0;
    // A plain pointer that owns nothing: it may be followed only until the scene is destroyed.
    Scene* counted_ = nullptr;
};

TEST_F(DirectorTest, ReplacingDestroysTheOldSceneTreeAndItsListeners) {
    runCountedScene();
    ASSERT_EQ(director()->getRunningScene(), counted_);
    EXPECT_TRUE(counted_->isRunning());
    EXPECT_EQ(EventChannel::getInstance()->listenerCount<Score>(), 1u);

    RefPtr<Scene> next = Scene::create();
    director()->replaceScene(next);
    EXPECT_EQ(director()->getRunningScene(), next.get());
    EXPECT_TRUE(next->isRunning());
    // No frame has run since the call: outside a frame the old tree is destroyed before
    // replaceScene returns.
    EXPECT_EQ(scenesDestroyed_, 1);
    EXPECT_EQ(nodesDestroyed_, 1);
    EXPECT_EQ(EventChannel::getInstance()->listenerCount<Score>(), 0u);
}

TEST_F(DirectorTest, AReplacementAskedForInsideAFrameWaitsForTheNextFrame) {
    RefPtr<Scene> next = Scene::create();
    Node* node = addNode(scene_);
    // Switching at once would destroy the node whose callback is still running, which is why the
    // director has to put it off.
    node->scheduleOnce([&](float) { director()->replaceScene(next); }, 0, "leave");
    bool nextUpdatedInItsFirstFrame = false;
    next->scheduleOnce([&](float) { nextUpdatedInItsFirstFrame = true; }, 0, "first");

    HeadlessLoop::runFrames(1);
    EXPECT_EQ(director()->getRunningScene(), scene_);
    HeadlessLoop::runFrames(1);
    EXPECT_EQ(director()->getRunningScene(), next.get());
    EXPECT_TRUE(nextUpdatedInItsFirstFrame);
}

TEST_F(DirectorTest, FadeShowsTheOldSceneThenTheNewOneThroughBlack) {
    runCountedScene();
    RefPtr<Scene> next = Scene::create();
    director()->replaceScene(next, 1.0f);
    // During a fade the running scene is the transition itself, neither the old scene nor the new
    // one.
    auto* fade = dynamic_cast<TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->shownScene(), counted_);
    EXPECT_TRUE(counted_->isRunning());  // the old scene keeps playing while it fades
    EXPECT_EQ(fade->fadeAlpha(), 0);

    // 15 frames are 0.25 s, half of the 0.5 s fade to black, so alpha is about 255 / 2, or 128
    // when rounded.
    HeadlessLoop::runFrames(15);
    EXPECT_NEAR(fade->fadeAlpha(), 128, 1);
    // Frame 29, one short of half way: the old scene must still be alive and the new one not yet
    // entered.
    HeadlessLoop::runFrames(14);
    EXPECT_EQ(scenesDestroyed_, 0);
    EXPECT_FALSE(next->isRunning());

    HeadlessLoop::runFrames(1);  // half way: the old scene goes, the new one enters
    EXPECT_EQ(scenesDestroyed_, 1);
    EXPECT_EQ(nodesDestroyed_, 1);
    EXPECT_TRUE(next->isRunning());
    EXPECT_EQ(fade->shownScene(), next.get());
    EXPECT_EQ(fade->fadeAlpha(), 255);

    HeadlessLoop::runFrames(15);
    EXPECT_NEAR(fade->fadeAlpha(), 128, 1);
    // Frame 59 of 60: the transition is still the running scene, and the next frame hands over to
    // the new one.
    HeadlessLoop::runFrames(14);
    EXPECT_EQ(director()->getRunningScene(), fade);
    HeadlessLoop::runFrames(1);
    EXPECT_EQ(director()->getRunningScene(), next.get());
    EXPECT_TRUE(next->isRunning());
}

TEST_F(DirectorTest, TouchesAreIgnoredDuringAFade) {
    Node* button = addNode(scene_);
    button->setContentSize({1280, 720});
    int touches = 0;
    auto listener = EventListenerTouchOneByOne::create();
    // Counts the touch and returns true, which claims it.
    listener->onTouchBegan = [&](const Touch&) { return ++touches > 0; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    TestDriver driver;

    EXPECT_TRUE(driver.tap(button));
    // The old scene lives until half way through the fade, so button is still a valid target for
    // the second tap.
    director()->replaceScene(Scene::create(), 0.5f);
    EXPECT_FALSE(driver.tap(button));
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, ANewFadeDuringAFadeLeavesNothingRunning) {
    runCountedScene();
    RefPtr<Scene> second = Scene::create(), third = Scene::create();
    director()->replaceScene(second, 1.0f);
    HeadlessLoop::runFrames(40);  // the second scene has entered
    // Without a duration the switch is immediate. It has to end both the unfinished transition and
    // the second scene inside it; the test's own reference keeps that scene alive to be asked.
    director()->replaceScene(third);
    EXPECT_EQ(director()->getRunningScene(), third.get());
    EXPECT_FALSE(second->isRunning());
    EXPECT_EQ(scenesDestroyed_, 1);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    int runs = 0;
    addNode(scene_)->schedule([&](float) { ++runs; }, 0, "tick");
    director()->stopAnimation();
    HeadlessLoop::runFrames(3);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    director()->startAnimation();
    HeadlessLoop::runFrames(3);
    // Exactly 3, not 6: the frames asked for while stopped are not made up later.
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(director()->getTotalFrames(), 3u);
}

class RecordingSink : public FrameSink {
  public:
    void present(Node* scene) override { presented.push_back(scene); }
    std::vector<Node*> presented;
};

TEST_F(DirectorTest, EachFrameRunsTheSchedulerThenTheHooksThenPresents) {
    std::vector<std::string> order;
    RecordingSink sink;
    addNode(scene_)->schedule([&](float) { order.push_back("scheduler"); }, 0, "tick");
    director()->addFrameHook([&] { order.push_back("hook"); });
    director()->setFrameSink(&sink);

    HeadlessLoop::runFrames(2);
    // The second frame shows that a hook stays registered after its first call.
    EXPECT_EQ(order, (std::vector<std::string>{"scheduler", "hook", "scheduler", "hook"}));
    EXPECT_EQ(sink.presented, (std::vector<Node*>{scene_, scene_}));
}

TEST_F(DirectorTest, ResetTearsDownTheSceneAndLeavesHeldNodesSafe) {
    runCountedScene();
    // This reference keeps the node alive after its scene is gone. It is a plain Node, so
    // nodesDestroyed_ counts the listening child alone.
    RefPtr<Node> held = Node::create();
    counted_->addChild(held);
    held->schedule([](float) {}, 0, "tick");
    director()->addFrameHook([] {});

    Director::reset();
    EXPECT_EQ(scenesDestroyed_, 1);
    EXPECT_EQ(nodesDestroyed_, 1);
    EXPECT_FALSE(held->isRunning());
    // This check must come before the next director() call, which makes a new instance; peek only
    // looks.
    EXPECT_EQ(Director::peek(), nullptr);

    // A fresh director knows nothing of the old one.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_FALSE(director()->getScheduler()->isScheduled(held, "tick"));
    held = nullptr;  // destroyed under the new director: must not reach the old one
}

}  // namespace
}  // namespace engine::test
