/*
 * Checks when the timers and per-frame updates of nodes run: their order within a frame, delays,
 * repeats, unscheduling and pausing. The tests schedule callbacks that write to local counters or
 * logs, step the loop by a known number of frames and compare what was written. The expected
 * numbers rest on 60 frames to a second, so a change of frame rate would shift them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "running_scene_fixture.h"

namespace engine::test {
namespace {

using SchedulerTest = RunningSceneTest;

// Records its per-frame updates into a shared log.
class UpdatingNode : public Node {
  public:
    // The log is borrowed, not owned. The scene may still hold the node after the test body has
    // ended, so no frame may run once the caller's vector is gone.
    static RefPtr<UpdatingNode> create(std::vector<std::string>* log) {
        auto node = makeRef<UpdatingNode>();
        node->log_ = log;
        return node;
    }
    void update(float) override { log_->push_back(getName()); }

  private:
    std::vector<std::string>* log_ = nullptr;
};

TEST_F(SchedulerTest, UpdatesRunInScheduleOrderBeforeTimers) {
    std::vector<std::string> log;
    RefPtr<UpdatingNode> first = UpdatingNode::create(&log), second = UpdatingNode::create(&log);
    first->setName("first");
    second->setName("second");
    scene_->addChild(second);
    scene_->addChild(first);
    // Interval 0 means once per frame. The timer is scheduled before either update and still comes
    // last in both frames, so updates precede timers whatever the order of the calls.
    first->schedule([&](float) { log.push_back("timer"); }, 0, "timer");
    second->scheduleUpdate();
    first->scheduleUpdate();

    HeadlessLoop::runFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first", "timer", "second", "first", "timer"}));
}

TEST_F(SchedulerTest, DelayIntervalAndRepeatFollowTheTimeScale) {
    Node* node = addNode(scene_);
    std::vector<uint64_t> frames;
    std::vector<float> deltas;
    node->schedule(
        [&](float dt) {
            frames.push_back(director()->getTotalFrames());
            deltas.push_back(dt);
        },
        0.5f, 2, 1.0f, "timer");
    // Set after scheduling, so the scale must act on timers that already exist. A frame now
    // carries 1/30 s: the 1 s delay ends in the 30th frame, number 29, and 0.5 s more takes 15
    // frames, giving 44 and 59.
    director()->setTimeScale(2);

    HeadlessLoop::advance(2);
    // Game time runs twice as fast: the delay of 1 s ends after 30 frames, then every 15 frames,
    // three runs in all (the first and two repeats). Frame numbers count from zero.
    EXPECT_EQ(frames, (std::vector<uint64_t>{29, 44, 59}));
    // The callback receives the game time since its previous run, or since scheduling for the
    // first one, not the length of a single frame.
    EXPECT_FLOAT_EQ(deltas[0], 1.0f);
    EXPECT_FLOAT_EQ(deltas[1], 0.5f);
    EXPECT_FALSE(node->isScheduled("timer"));
}

TEST_F(SchedulerTest, ScheduleOnceRunsOnceAfterItsDelay) {
    Node* node = addNode(scene_);
    int runs = 0;
    node->scheduleOnce([&](float) { ++runs; }, 0.25f, "once");
    // 0.25 s is 15 frames: 14 pass without a run and the 15th brings it.
    HeadlessLoop::runFrames(14);
    EXPECT_EQ(runs, 0);
    HeadlessLoop::runFrames(1);
    EXPECT_EQ(runs, 1);
    HeadlessLoop::advance(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(SchedulerTest, UnschedulingFromInsideACallback) {
    Node* node = addNode(scene_);
    int selfRuns = 0, victimRuns = 0;
    node->schedule(
        [&](float) {
            if (++selfRuns == 2) node->unschedule("self");
        },
        0, "self");
    node->schedule(
        [&](float) {
            ++victimRuns;
            node->unschedule("victim");  // stops a later timer of this same frame
        },
        0, "killer");
    // Scheduled after the killer, so in the first frame the killer runs first and removes this
    // timer before its turn. Had it run even once, the count would be at least 6.
    node->schedule([&](float) { ++victimRuns; }, 0, "victim");

    HeadlessLoop::runFrames(5);
    EXPECT_EQ(selfRuns, 2);
    EXPECT_EQ(victimRuns, 5);  // the killer's own runs only
}

TEST_F(SchedulerTest, ANodeOutsideTheRunningSceneIsPaused) {
    RefPtr<Node> node = Node::create();
    int runs = 0;
    node->schedule([&](float) { ++runs; }, 0, "tick");
    HeadlessLoop::runFrames(3);
    EXPECT_EQ(runs, 0);

    // Joining the running scene is what sets the timer going. The three frames spent outside are
    // not made up for: the count starts from 0.
    scene_->addChild(node);
    HeadlessLoop::runFrames(3);
    EXPECT_EQ(runs, 3);

    node->removeFromParentAndCleanup(false);  // leaves (onExit) but keeps its timers
    HeadlessLoop::runFrames(3);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(node->isScheduled("tick"));

    scene_->addChild(node);
    HeadlessLoop::runFrames(1);
    EXPECT_EQ(runs, 4);

    // The two paused frames are lost rather than caught up, so the count goes from 4 to 5.
    node->pause();
    HeadlessLoop::runFrames(2);
    node->resume();
    HeadlessLoop::runFrames(1);
    EXPECT_EQ(runs, 5);

    node->removeFromParent();  // with cleanup: gone for good
    scene_->addChild(node);
    HeadlessLoop::runFrames(2);
    EXPECT_EQ(runs, 5);
}

}  // namespace
}  // namespace engine::test
