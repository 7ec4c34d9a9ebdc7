/*
 * Drives one animated scene file through the loader, the director and the timeline, and checks
 * poses, events and callbacks by frame number. The fixture builds a node tree and a timeline from
 * the same file, ties them together with runAction, and records events and last-frame calls in
 * members the tests compare. Time passes either in single frames of a sixtieth of a second through
 * HeadlessLoop, or in one large step through the director's mainLoop, and both have to give the
 * same order of events.
 */
#include "engine/studio/action_timeline.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/headless_loop.h"
#include "engine/core/scene.h"
#include "tests/engine/studio/scene_files.h"

namespace engine {
namespace {

// The events stand out of frame order and two share frame 30, so the tests can show that they fire
// by frame, and in file order within a frame. The button's rotation starts only at frame 10, which
// gives the pose test a stretch before a first keyframe.
constexpr const char* kAnimatedDialog = R"({
  "root": {"children": [{"name": "action_node", "children": [{"name": "btn_close"}]}]},
  "timeline": {
    "duration": 120,
    "animations": {"open": [0, 30], "idle": [30, 60], "close": [90, 110]},
    "events": [[110, "closed"], [0, "start"], [10, "ten"], [30, "opened"], [30, "also at 30"]],
    "tracks": {
      "action_node": {
        "position": [[0, [0, 0]], [30, [300, 150]]],
        "scale": [[0, 0.1], [30, 0.3]],
        "opacity": [[0, 0], [30, 255]],
        "visible": [[0, false], [1, true], [110, false]]
      },
      "action_node/btn_close": {
        "rotation": [[10, 0], [20, 90]],
        "color": [[0, [0, 0, 0]], [30, [255, 128, 3]]]
      }
    }
  }
})";

using Event = std::pair<std::string, int>;

class ActionTimelineTest : public SceneFilesTest {
  protected:
    // The base SetUp comes first: it makes the directory writeFile needs and resets the director
    // that then runs the scene. The asserts stop before a null root is used, and googletest skips
    // the test body after a fatal failure here.
    void SetUp() override {
        SceneFilesTest::SetUp();
        writeFile("layer_dialog.csb", kAnimatedDialog);
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        root_ = CSLoader::createNode("layer_dialog.csb");
        timeline_ = CSLoader::createTimeline("layer_dialog.csb");
        ASSERT_TRUE(root_);
        ASSERT_TRUE(timeline_);
        scene_->addChild(root_);
        root_->runAction(timeline_);
        actionNode_ = root_->findByPath("action_node");
        closeButton_ = root_->findByPath("action_node/btn_close");
        timeline_->setFrameEventCallFunc(
            [this](const std::string& name, int frame) { events_.emplace_back(name, frame); });
        timeline_->setLastFrameCallFunc([this] { ++lastFrameCalls_; });
    }

    RefPtr<Scene> scene_;
    RefPtr<Node> root_;
    RefPtr<ActionTimeline> timeline_;
    // Plain pointers into the tree that root_ holds; a test that lets go of root_ has to clear
    // them too.
    Node* actionNode_ = nullptr;
    Node* closeButton_ = nullptr;
    std::vector<Event> events_;
    int lastFrameCalls_ = 0;
};

struct PoseCase {
    int frame;
    Vec2 position;
    float scale;
    uint8_t opacity;
    bool visible;
    float buttonRotation;
    Color3B buttonColor;
};

TEST_F(ActionTimelineTest, PosesMeetKeyframesExactlyAndBlendLinearlyBetween) {
    // Values blend by the share of the way between keyframes: frame 5 of 30 gives 300 * 5 / 30 =
    // 50 for x, and 255 * 5 / 30 = 42.5 for opacity, which rounds to 43. Colour channels round
    // alike, 128 / 6 = 21.3 to 21 and 3 / 6 = 0.5 to 1. Visibility does not blend: it holds a
    // keyframe's value until the next, so it is still on at 109 and off at 110.
    const PoseCase cases[] = {
        {0, {0, 0}, 0.1f, 0, false, 0, {0, 0, 0}},
        {5, {50, 25}, 0.1f + 0.2f / 6, 43, true, 0, {43, 21, 1}},  // before the button's first keyframe
        {15, {150, 75}, 0.2f, 128, true, 45, {128, 64, 2}},
        {20, {200, 100}, 0.1f + 0.4f / 3, 170, true, 90, {170, 85, 2}},
        {30, {300, 150}, 0.3f, 255, true, 90, {255, 128, 3}},
        {109, {300, 150}, 0.3f, 255, true, 90, {255, 128, 3}},
        {110, {300, 150}, 0.3f, 255, false, 90, {255, 128, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        timeline_->gotoFrameAndPause(c.frame);
        EXPECT_EQ(timeline_->getCurrentFrame(), c.frame);
        EXPECT_FLOAT_EQ(actionNode_->getPositionX(), c.position.x);
        EXPECT_FLOAT_EQ(actionNode_->getPositionY(), c.position.y);
        EXPECT_FLOAT_EQ(actionNode_->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(actionNode_->getScaleY(), c.scale);
        EXPECT_EQ(actionNode_->getOpacity(), c.opacity);
        EXPECT_EQ(actionNode_->isVisible(), c.visible);
        EXPECT_FLOAT_EQ(closeButton_->getRotation(), c.buttonRotation);
        EXPECT_EQ(closeButton_->getColor(), c.buttonColor);
    }
    // On a keyframe the value is the keyframe's own, bit for bit, not a blend that rounds near it.
    timeline_->gotoFrameAndPause(30);
    EXPECT_EQ(actionNode_->getScaleX(), 0.3f);
    EXPECT_EQ(actionNode_->getPosition(), Vec2(300, 150));
}

TEST_F(ActionTimelineTest, ARangePlaysOnceAtSixtyFramesASecondAndStopsOnItsEnd) {
    ASSERT_TRUE(timeline_->play("open", false));
    EXPECT_EQ(timeline_->getCurrentFrame(), 0);
    HeadlessLoop::runFrames(10);
    EXPECT_EQ(timeline_->getCurrentFrame(), 10);
    EXPECT_TRUE(timeline_->isPlaying());
    EXPECT_EQ(lastFrameCalls_, 0);

    HeadlessLoop::runFrames(20);
    EXPECT_EQ(timeline_->getCurrentFrame(), 30);
    EXPECT_FALSE(timeline_->isPlaying());
    EXPECT_EQ(lastFrameCalls_, 1);
    EXPECT_EQ(actionNode_->getPosition(), Vec2(300, 150));

    HeadlessLoop::runFrames(30);
    EXPECT_EQ(timeline_->getCurrentFrame(), 30);
    EXPECT_EQ(lastFrameCalls_, 1);
    EXPECT_EQ(events_, (std::vector<Event>{{"start", 0}, {"ten", 10}, {"opened", 30}, {"also at 30", 30}}));
}

TEST_F(ActionTimelineTest, ALoopWrapsToItsStartAndCallsTheLastFrameOncePerRound) {
    timeline_->gotoFrameAndPlay(30, 60, true);
    HeadlessLoop::runFrames(30);
    EXPECT_EQ(timeline_->getCurrentFrame(), 60);
    EXPECT_EQ(lastFrameCalls_, 1);
    // The wrap from the end back to the start takes a frame of its own, so a round of the range 30
    // to 60 lasts 31 frames.
    HeadlessLoop::runFrames(1);
    EXPECT_EQ(timeline_->getCurrentFrame(), 30);
    HeadlessLoop::runFrames(30);
    EXPECT_EQ(timeline_->getCurrentFrame(), 60);
    EXPECT_EQ(lastFrameCalls_, 2);
    EXPECT_TRUE(timeline_->isPlaying());
}

TEST_F(ActionTimelineTest, ABigStepFiresEveryEventPassedOnceAndInOrder) {
    timeline_->gotoFrameAndPlay(0, 110, false);
    // Five seconds are 300 frames, far past the range, yet the timeline stops on 110 and the
    // events in between still fire.
    Director::getInstance()->mainLoop(5.0f);
    EXPECT_EQ(events_, (std::vector<Event>{
                           {"start", 0}, {"ten", 10}, {"opened", 30}, {"also at 30", 30}, {"closed", 110}}));
    EXPECT_EQ(lastFrameCalls_, 1);
    EXPECT_EQ(timeline_->getCurrentFrame(), 110);
    EXPECT_FALSE(actionNode_->isVisible());
}

TEST_F(ActionTimelineTest, ABigStepThroughALoopFiresTheEventsOfEveryRound) {
    timeline_->gotoFrameAndPlay(0, 30, true);
    // 61 frames are 30 to reach the end, 1 to wrap to frame 0 and 30 to reach the end again, hence
    // two last-frame calls.
    Director::getInstance()->mainLoop(61.0f / 60);
    const std::vector<Event> round = {{"ten", 10}, {"opened", 30}, {"also at 30", 30}, {"start", 0}};
    // The start event fires as the play begins and again at the wrap. The second round stops on
    // frame 30 before wrapping, so the last entry of round is left off.
    std::vector<Event> expected = {{"start", 0}};
    expected.insert(expected.end(), round.begin(), round.end());
    expected.insert(expected.end(), round.begin(), round.end() - 1);
    EXPECT_EQ(events_, expected);
    EXPECT_EQ(lastFrameCalls_, 2);
    EXPECT_EQ(timeline_->getCurrentFrame(), 30);
}

TEST_F(ActionTimelineTest, JumpingToAFramePausesThereWithoutEvents) {
    timeline_->play("open", false);
    HeadlessLoop::runFrames(5);
    timeline_->gotoFrameAndPause(15);
    HeadlessLoop::runFrames(20);
    EXPECT_EQ(timeline_->getCurrentFrame(), 15);
    EXPECT_FALSE(timeline_->isPlaying());
    EXPECT_EQ(actionNode_->getPosition(), Vec2(150, 75));

    // Drops what was recorded before the resume. The range of the earlier play still holds: 15
    // frames on from 15 its end is reached and the callback comes.
    events_.clear();
    timeline_->resume();
    HeadlessLoop::runFrames(15);
    EXPECT_EQ(timeline_->getCurrentFrame(), 30);
    EXPECT_EQ(events_, (std::vector<Event>{{"opened", 30}, {"also at 30", 30}}));
    EXPECT_EQ(lastFrameCalls_, 1);
}

TEST_F(ActionTimelineTest, PauseHoldsThePlayAndResumeGoesOn) {
    timeline_->play("idle", true);
    HeadlessLoop::runFrames(4);
    timeline_->pause();
    HeadlessLoop::runFrames(10);
    EXPECT_EQ(timeline_->getCurrentFrame(), 34);
    timeline_->resume();
    HeadlessLoop::runFrames(4);
    EXPECT_EQ(timeline_->getCurrentFrame(), 38);
}

TEST_F(ActionTimelineTest, FollowsTheDirectorTimeScale) {
    Director::getInstance()->setTimeScale(0.5f);
    timeline_->play("open", false);
    // At half speed 20 frames count as 10.
    HeadlessLoop::runFrames(20);
    EXPECT_EQ(timeline_->getCurrentFrame(), 10);
}

TEST_F(ActionTimelineTest, ACallbackSeesItsFramesPoseAndMayStartTheNextPlay) {
    Vec2 positionAtEnd;
    timeline_->setLastFrameCallFunc([&] {
        // The callback also runs when close ends, on frame 110. Without this guard it would start
        // close again each time.
        if (timeline_->getEndFrame() != 30) return;
        positionAtEnd = actionNode_->getPosition();
        timeline_->play("close", false);
    });
    timeline_->play("open", false);
    Director::getInstance()->mainLoop(2.0f);  // the rest of this step belongs to the old play
    EXPECT_EQ(positionAtEnd, Vec2(300, 150));
    // The step holds 120 frames and open uses 30 of them; the other 90 do not carry over, so close
    // stands on its first frame.
    EXPECT_EQ(timeline_->getCurrentFrame(), 90);
    EXPECT_TRUE(timeline_->isPlaying());
    HeadlessLoop::runFrames(20);
    EXPECT_EQ(timeline_->getCurrentFrame(), 110);
    EXPECT_EQ(events_.back(), Event("closed", 110));
}

TEST_F(ActionTimelineTest, AnUnknownAnimationOrRangeChangesNothing) {
    timeline_->gotoFrameAndPause(15);
    // Both refusals are logged and leave the pause on frame 15 as it was; the second asks for an
    // end before its start.
    std::string log = logOf([&] {
        EXPECT_FALSE(timeline_->play("shake", false));
        timeline_->gotoFrameAndPlay(40, 20, false);
    });
    EXPECT_EQ(log, "timeline: no animation \"shake\"\ntimeline: cannot play from frame 40 to frame 20\n");
    EXPECT_EQ(timeline_->getCurrentFrame(), 15);
    EXPECT_FALSE(timeline_->isPlaying());
}

TEST_F(ActionTimelineTest, APlayWithoutEndRunsToTheLastFrame) {
    // The overload without an end frame takes the duration, 120, so only 20 of the 30 frames below
    // move it.
    timeline_->gotoFrameAndPlay(100, false);
    EXPECT_EQ(timeline_->getEndFrame(), 120);
    HeadlessLoop::runFrames(30);
    EXPECT_EQ(timeline_->getCurrentFrame(), 120);
    EXPECT_EQ(lastFrameCalls_, 1);
}

TEST_F(ActionTimelineTest, ATimelineKeptAfterItsTreeIsGoneTouchesNoNode) {
    timeline_->play("open", true);
    root_->removeFromParent();
    // Cleared along with root_, since the nodes go with the tree; timeline_ holds its own
    // reference and outlives them.
    actionNode_ = closeButton_ = nullptr;
    root_ = nullptr;
    timeline_->gotoFrameAndPause(20);  // the sanitizer reports any touch of a freed node
    HeadlessLoop::runFrames(5);
    EXPECT_EQ(timeline_->getCurrentFrame(), 20);
}

TEST_F(ActionTimelineTest, EachTimelineOfAFileIsFreshAndIndependent) {
    timeline_->gotoFrameAndPause(30);
    RefPtr<ActionTimeline> other = CSLoader::createTimeline("layer_dialog.csb");
    // A new timeline starts at frame 0 although the one on the first tree stands on 30: the two
    // share the file, not the position in it.
    EXPECT_EQ(other->getCurrentFrame(), 0);
    EXPECT_FALSE(other->isPlaying());
    EXPECT_EQ(other->getDuration(), 120);
    EXPECT_TRUE(other->hasAnimation("close"));

    // A second tree of the file gets its own pose from its own timeline.
    RefPtr<Node> second = CSLoader::createNode("layer_dialog.csb");
    scene_->addChild(second);
    second->runAction(other);
    other->gotoFrameAndPause(15);
    EXPECT_EQ(second->findByPath("action_node")->getPosition(), Vec2(150, 75));
    EXPECT_EQ(actionNode_->getPosition(), Vec2(300, 150));
}

}  // namespace
}  // namespace engine
