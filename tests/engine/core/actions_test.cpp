/*
 * Runs actions on nodes and checks where they end, what they pass through and when their callbacks
 * fire. Most tests put nodes into a running scene, give them actions with runAction() and step the
 * director's main loop a counted number of times before reading the nodes back. The easing test
 * and the action manager tests at the end drive their objects by hand instead, without the
 * director. The director is shared by the whole process, so the fixture resets it before and after
 * each test. Nodes made by the fixture belong to the scene, so the raw pointers to them end with
 * their removal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/action_manager.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

// Fifteen of these make 0.25 s and thirty make 0.5 s. The tests count on an action ending at
// exactly that frame, although the float sum of the steps may be off by a rounding.
constexpr float kFrame = 1 / 60.f;

// A running scene, stepped frame by frame through the director as the game is.
class ActionsTest : public testing::Test {
  protected:
    void SetUp() override {
        Director::reset();
        scene_ = Scene::create();
        director()->runWithScene(scene_);
        // One loop is spent before the test begins, so that the frames a test counts are steps of
        // its own actions and not the start of the scene.
        director()->mainLoop(kFrame);
    }
    void TearDown() override {
        // The fixture's own reference goes first, so that it does not keep the scene alive beyond
        // the director's reset.
        scene_ = nullptr;
        Director::reset();
    }

    static Director* director() { return Director::getInstance(); }
    static ActionManager* manager() { return director()->getActionManager(); }
    static void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) director()->mainLoop(dt);
    }

    // A node in the running scene, held only by it.
    Node* addNode() {
        RefPtr<Node> node = Node::create();
        scene_->addChild(node);
        // The local reference ends here and the scene's remains, so the pointer is good until the
        // node is removed; after removeAllChildren() it must not be used.
        return node.get();
    }

    RefPtr<Scene> scene_;
};

// --- end values -------------------------------------------------------------------------------------

// Everything an action may change on a node. The defaults are the start state, chosen so that a
// sloppy end (start + (end - start) * t) misses by a rounding.
struct NodeState {
    Vec3 position{0.1f, 0.2f, 5};
    Vec3 scale{1.3f, 0.7f, 2};
    Vec3 rotation{10, 20, 350};
    int opacity = 100;
    Color3B color{10, 200, 250};
    bool visible = true;
    // The comparison is exact, float by float and without a tolerance, so an end value that is off
    // by one rounding fails the test.
    bool operator==(const NodeState&) const = default;

    // of() and applyTo() must cover the same fields. One that is read but never applied would
    // compare against whatever a new node happens to have, and one left out of here would never be
    // checked.
    static NodeState of(const Node& n) {
        NodeState s;
        s.position = n.getPosition3D();
        s.scale = {n.getScaleX(), n.getScaleY(), n.getScaleZ()};
        s.rotation = n.getRotation3D();
        s.opacity = n.getOpacity();
        s.color = n.getColor();
        s.visible = n.isVisible();
        return s;
    }
    void applyTo(Node& n) const {
        n.setPosition3D(position);
        n.setScale3D(scale);
        n.setRotation3D(rotation);
        // Opacity is kept as an int and narrowed here, so a state has to stay within 0 to 255.
        n.setOpacity(static_cast<uint8_t>(opacity));
        n.setColor(color);
        n.setVisible(visible);
    }
};

std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& out, const NodeState& s) {
    // Nine significant digits tell any two different floats apart, so a failure message shows even
    // a miss by one rounding. The casts make the colour parts print as numbers.
    return out << std::setprecision(9) << "position " << s.position << " scale " << s.scale << " rotation "
               << s.rotation << " opacity " << s.opacity << " colour " << int(s.color.r) << ','
               << int(s.color.g) << ',' << int(s.color.b) << (s.visible ? " visible" : " hidden");
}

struct EndCase {
    const char* name;
    RefPtr<FiniteTimeAction> action;  // 0.25 s long, or instant
    NodeState end;
};

// Each call builds new actions, because an action keeps the state of its run and every stepping
// needs a fresh set.
std::vector<EndCase> endCases() {
    // The two halves add up to the 0.25 s of the other timed cases. The first goes to a far place,
    // (9, 9), of which nothing may be left at the end.
    auto twoMoves =
        Sequence::create({MoveTo::create(0.125f, Vec2{9, 9}), MoveTo::create(0.125f, Vec2{0.7f, 0.3f})});
    // A case names just the fields its action changes; the others keep the start values, so it
    // also checks that nothing else was touched. Relative ends are written as sums such as 0.1f +
    // 0.6f, because that rounds like start plus change and may differ from 0.7f. TintBy starts at
    // (10, 200, 250): 10 - 20 is held at 0, 200 + 30 gives 230, and 250 + 10 is held at 255.
    // RotateBy is not wrapped: from 350 it ends at 350.3.
    return {
        {"MoveTo 2D", MoveTo::create(0.25f, Vec2{0.7f, 0.3f}), {.position = {0.7f, 0.3f, 5}}},
        {"MoveTo 3D", MoveTo::create(0.25f, Vec3{0.7f, 0.3f, -0.9f}), {.position = {0.7f, 0.3f, -0.9f}}},
        {"MoveBy 2D", MoveBy::create(0.25f, Vec2{0.6f, -0.3f}), {.position = {0.1f + 0.6f, 0.2f - 0.3f, 5}}},
        {"MoveBy 3D",
         MoveBy::create(0.25f, Vec3{0.6f, -0.3f, 0.3f}),
         {.position = {0.1f + 0.6f, 0.2f - 0.3f, 5 + 0.3f}}},
        {"JumpTo", JumpTo::create(0.25f, {0.7f, 0.3f}, 40, 3), {.position = {0.7f, 0.3f, 5}}},
        {"JumpBy", JumpBy::create(0.25f, {0.6f, -0.3f}, 40, 2), {.position = {0.1f + 0.6f, 0.2f - 0.3f, 5}}},
        {"BezierTo", BezierTo::create(0.25f, {{3, 9}, {-4, 2}, {0.7f, 0.3f}}), {.position = {0.7f, 0.3f, 5}}},
        {"BezierBy",
         BezierBy::create(0.25f, {{3, 9}, {-4, 2}, {0.6f, -0.3f}}),
         {.position = {0.1f + 0.6f, 0.2f - 0.3f, 5}}},
        {"ScaleTo uniform", ScaleTo::create(0.25f, 0.3f), {.scale = {0.3f, 0.3f, 0.3f}}},
        {"ScaleTo x/y keeps z", ScaleTo::create(0.25f, 0.3f, 1.1f), {.scale = {0.3f, 1.1f, 2}}},
        {"ScaleBy uniform", ScaleBy::create(0.25f, 0.3f), {.scale = {1.3f * 0.3f, 0.7f * 0.3f, 2 * 0.3f}}},
        {"ScaleBy x/y keeps z", ScaleBy::create(0.25f, 0.3f, 3), {.scale = {1.3f * 0.3f, 0.7f * 3, 2}}},
        {"RotateTo 2D", RotateTo::create(0.25f, 10.3f), {.rotation = {10, 20, 10.3f}}},
        {"RotateTo 3D",
         RotateTo::create(0.25f, Vec3{-170.1f, 0.3f, 10.3f}),
         {.rotation = {-170.1f, 0.3f, 10.3f}}},
        {"RotateBy 2D", RotateBy::create(0.25f, 0.3f), {.rotation = {10, 20, 350 + 0.3f}}},
        {"RotateBy 3D",
         RotateBy::create(0.25f, Vec3{180, -0.3f, 0.3f}),
         {.rotation = {190, 20 - 0.3f, 350 + 0.3f}}},
        {"FadeTo", FadeTo::create(0.25f, 33), {.opacity = 33}},
        {"FadeIn", FadeIn::create(0.25f), {.opacity = 255}},
        {"FadeOut", FadeOut::create(0.25f), {.opacity = 0}},
        {"TintTo", TintTo::create(0.25f, 1, 2, 3), {.color = {1, 2, 3}}},
        {"TintBy holds within 0..255", TintBy::create(0.25f, -20, 30, 10), {.color = {0, 230, 255}}},
        {"Hide", Hide::create(), {.visible = false}},
        {"DelayTime", DelayTime::create(0.25f), {}},
        {"Sequence ends on its last part", twoMoves, {.position = {0.7f, 0.3f, 5}}},
        {"eased move",
         EaseSineInOut::create(MoveTo::create(0.25f, Vec2{0.7f, 0.3f})),
         {.position = {0.7f, 0.3f, 5}}},
    };
}

// Frames of 1/60 s (a 0.25 s action takes 15), a frame that lands past the end, and one huge frame.
struct Stepping {
    const char* name;
    float dt;
    int framesToEnd;
};
// With 0.1 s frames the second ends at 0.2 s, short of 0.25 s, and the third at 0.3 s, so the last
// step overshoots by 0.05 s.
constexpr Stepping kSteppings[] = {
    {"1/60 s frames", kFrame, 15}, {"0.1 s frames", 0.1f, 3}, {"one 10 s frame", 10, 1}};

TEST_F(ActionsTest, EveryActionEndsOnItsExactValueAtItsLastFrame) {
    for (const Stepping& stepping : kSteppings) {
        for (const EndCase& c : endCases()) {
            SCOPED_TRACE(std::string(c.name) + ", " + stepping.name);
            ASSERT_TRUE(c.action);
            Node* original = addNode();
            Node* copy = addNode();
            NodeState{}.applyTo(*original);
            NodeState{}.applyTo(*copy);
            original->runAction(c.action);
            // The copy is taken after the original was given to its node, so clone() must yield an
            // action that starts afresh on a node of its own.
            copy->runAction(c.action->clone());

            // All frames but the last. For the single huge frame this is none at all, which is why
            // the check below leaves that stepping out; it also leaves out instant actions, which
            // may end in the first frame.
            frames(stepping.framesToEnd - 1, stepping.dt);
            if (c.action->getDuration() > 0 && stepping.framesToEnd > 1) {
                EXPECT_EQ(original->getNumberOfRunningActions(), 1u) << "ended early";
            }
            frames(1, stepping.dt);
            EXPECT_EQ(original->getNumberOfRunningActions(), 0u);
            EXPECT_EQ(copy->getNumberOfRunningActions(), 0u);
            EXPECT_EQ(NodeState::of(*original), c.end);
            EXPECT_EQ(NodeState::of(*copy), c.end);
            scene_->removeAllChildren();
        }
    }
}

// --- ways and curves ----------------------------------------------------------------------------------

TEST_F(ActionsTest, RotateToTurnsTheShortWay) {
    struct Case {
        float from, to, halfway;
    };
    // From 350 to 10 the short way is 20 degrees upwards, with 360 halfway, which looks like 0.
    // From 0 to 270 it is 90 degrees downwards, with -45 halfway. From 720 the whole turns do not
    // count, so 90 is reached by way of 45. From -90 to 90 both ways are equally long, and the
    // turn goes upwards through 0, not downwards through -180.
    const Case cases[] = {{350, 10, 0}, {10, 350, 0}, {0, 270, -45}, {720, 90, 45}, {-90, 90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        Node* node = addNode();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(0.5f, c.to));
        frames(15);
        // Halfway the short way; any whole turns apart look the same.
        EXPECT_NEAR(std::remainder(node->getRotation() - c.halfway, 360.0f), 0, 1e-3);
        frames(15);
        // The end is the requested angle itself: a turn from 350 to 10 may pass 360 on its way,
        // but it ends at 10, not at 370.
        EXPECT_EQ(node->getRotation(), c.to);
    }
}

TEST_F(ActionsTest, PathsPassThroughTheirMiddle) {
    struct Case {
        const char* name;
        RefPtr<FiniteTimeAction> action;  // 1 s long, from (10, 10)
        Vec2 halfway;
    };
    // All start at (10, 10). One hop of height 50 is at its top halfway, 10 + 50 = 60, while of
    // two hops the first has just landed, at 10. A cubic curve's middle is (start + 3 * first + 3
    // * second + end) / 8: for BezierBy x is (0 + 0 + 300 + 100) / 8 = 50 and y is (0 + 300 + 300
    // + 0) / 8 = 75, so (60, 85). BezierTo names the same points as absolute places and must give
    // the same middle.
    const Case cases[] = {
        {"MoveBy", MoveBy::create(1, Vec2{100, -40}), {60, -10}},
        {"JumpBy hop top", JumpBy::create(1, {100, 0}, 50, 1), {60, 60}},
        {"JumpBy between two hops", JumpBy::create(1, {100, 0}, 50, 2), {60, 10}},
        {"BezierBy", BezierBy::create(1, {{0, 100}, {100, 100}, {100, 0}}), {60, 85}},
        {"BezierTo", BezierTo::create(1, {{10, 110}, {110, 110}, {110, 10}}), {60, 85}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->setPosition(10, 10);
        node->runAction(c.action);
        frames(30);
        EXPECT_NEAR(node->getPositionX(), c.halfway.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.halfway.y, 1e-3);
    }
}

TEST_F(ActionsTest, SineEasingsFollowTheirCurves) {
    struct Case {
        const char* name;
        RefPtr<ActionInterval> eased;  // a move from x = 0 to 1
        float halfway;
    };
    // Each easing wraps an inner move of its own, so the cases share no state.
    auto move = [] { return MoveBy::create(1, Vec2{1, 0}); };
    // At half time the eased share is 1 - cos(45°) = 0.2929 for the way in, sin(45°) = 0.7071 for
    // the way out, and (1 - cos(90°)) / 2 = 0.5 for both together.
    const Case cases[] = {
        {"in", EaseSineIn::create(move()), 0.29289322f},
        {"out", EaseSineOut::create(move()), 0.70710678f},
        {"in-out", EaseSineInOut::create(move()), 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node = Node::create();
        // The action is driven by hand on a node outside any scene: startWithTarget() has to come
        // before the first update(), and update() takes the share of the time that has passed, 0
        // to 1, not seconds.
        c.eased->startWithTarget(node);
        c.eased->update(0);
        EXPECT_EQ(node->getPositionX(), 0);
        c.eased->update(0.5f);
        EXPECT_FLOAT_EQ(node->getPositionX(), c.halfway);
        c.eased->update(1);
        EXPECT_EQ(node->getPositionX(), 1);
    }
}

// --- composites ---------------------------------------------------------------------------------------

// Records the callbacks of a sequence with zero-length parts at its start, middle and end.
class SequenceTimingTest : public ActionsTest {
  protected:
    RefPtr<CallFunc> mark(char name) {
        // The frame number is read when the callback fires, not when it is made, so a mark holds
        // the frame in which its part was reached.
        return CallFunc::create([this, name] { marks_.push_back({name, frame_}); });
    }
    void run(int count, float dt) {
        // The member itself is the loop counter and is set before each step, so callbacks inside
        // the step see the frame they run in, counted from 1.
        for (frame_ = 1; frame_ <= count; ++frame_) director()->mainLoop(dt);
    }

    struct Mark {
        char name;
        int frame;
        bool operator==(const Mark&) const = default;
    };
    std::vector<Mark> marks_;
    int frame_ = 0;
};

TEST_F(SequenceTimingTest, ZeroLengthPartsHappenOnceAtTheirMoment) {
    struct Case {
        const char* name;
        float dt;
        int frames;
        std::vector<Mark> expected;
    };
    // The moves end at 0.25 s and 0.5 s. With 0.2 s frames the first reaches 0.2 s and fires just
    // the opening callback; the second, at 0.4 s, passes 0.25 s and fires the next two; the third,
    // at 0.6 s, fires the last two. The first and last cases run more frames than needed, so a
    // callback that fired again after the end would show as an extra mark.
    const Case cases[] = {
        {"1/60 s frames", kFrame, 40, {{'a', 1}, {'b', 15}, {'c', 15}, {'d', 30}, {'e', 30}}},
        {"frames spanning several parts", 0.2f, 3, {{'a', 1}, {'b', 2}, {'c', 2}, {'d', 3}, {'e', 3}}},
        {"one frame for all of it", 10, 2, {{'a', 1}, {'b', 1}, {'c', 1}, {'d', 1}, {'e', 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through all cases, so the marks of the previous one have to go.
        marks_.clear();
        Node* node = addNode();
        node->runAction(Sequence::create({mark('a'), MoveBy::create(0.25f, Vec2{1, 0}), mark('b'), mark('c'),
                                          Sequence::create({DelayTime::create(0.25f)}), mark('d'),
                                          Sequence::create({mark('e')})}));
        run(c.frames, c.dt);
        EXPECT_EQ(marks_, c.expected);
        // The move must reach its full way even when the step that ends it goes straight on to
        // later parts.
        EXPECT_EQ(node->getPositionX(), 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, CompositeDurations) {
    auto move = [](float seconds) { return MoveBy::create(seconds, Vec2{1, 0}); };
    // A sequence adds up its parts, with a callback counting for nothing: 0.5 + 0 + 0.25 = 0.75. A
    // spawn lasts as long as its longest part, 2 s; a repeat multiplies, 3 * 0.5 = 1.5; an easing
    // changes the pace but not the length.
    EXPECT_FLOAT_EQ(Sequence::create({move(0.5f), CallFunc::create([] {}), move(0.25f)})->getDuration(),
                    0.75f);
    EXPECT_FLOAT_EQ(Sequence::create({Sequence::create({move(0.5f)}), move(1)})->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(Spawn::create({move(0.5f), move(2), move(1)})->getDuration(), 2);
    EXPECT_FLOAT_EQ(Repeat::create(move(0.5f), 3)->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(EaseSineIn::create(move(0.5f))->getDuration(), 0.5f);
}

TEST_F(ActionsTest, MissingPartsMakeNoAction) {
    // Creation answers with a null pointer when there is nothing to run or when a single part is
    // missing, so the mistake shows at the create() call and not in the middle of a run.
    EXPECT_FALSE(Sequence::create(FiniteTimeActions{}));
    EXPECT_FALSE(Sequence::create({DelayTime::create(1), nullptr}));
    EXPECT_FALSE(Spawn::create({nullptr}));
    EXPECT_FALSE(Repeat::create(nullptr, 2));
    EXPECT_FALSE(RepeatForever::create(nullptr));
    EXPECT_FALSE(Speed::create(nullptr, 2));
    EXPECT_FALSE(EaseSineOut::create(nullptr));
    EXPECT_FALSE(CallFunc::create(nullptr));
}

TEST_F(ActionsTest, SpawnRunsPartsSideBySideUntilTheLongestEnds) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Spawn::create(
        {MoveTo::create(0.25f, Vec2{5, 5}), FadeTo::create(0.5f, 0), CallFunc::create([&] { ++calls; })}));
    frames(15);
    EXPECT_EQ(node->getPosition(), (Vec2{5, 5}));
    // Halfway from 255 to 0 is 127.5, so either neighbouring whole number will do.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    // The spawn counts as one action, and it is still there for the fade although the move and the
    // callback are finished.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(15);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, RepeatRunsExactlyItsCountWhateverTheFrameLength) {
    struct Case {
        unsigned times;
        float dt;
        int frames;
    };
    // A run lasts 0.1 s: frames shorter than a run, spanning two and a half runs, and all at once.
    const Case cases[] = {{4, kFrame, 30}, {5, 0.25f, 3}, {7, 10, 1}, {1, kFrame, 10}, {0, kFrame, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.times << " times, dt " << c.dt);
        Node* node = addNode();
        int calls = 0;
        auto run = Sequence::create({MoveBy::create(0.1f, Vec2{1, 0}), CallFunc::create([&] { ++calls; })});
        node->runAction(Repeat::create(run, c.times));
        frames(c.frames, c.dt);
        EXPECT_EQ(calls, static_cast<int>(c.times));
        // Each run moves on from where the last one stopped, so the position counts the runs as
        // well. A run cut short, or started once too often, would show here.
        EXPECT_EQ(node->getPositionX(), static_cast<float>(c.times));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, RepeatOfAZeroLengthActionRunsEveryTimeInOneStep) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    // The runs take no time, so waiting a frame between them would be wrong: all three belong to
    // this one step.
    frames(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionsTest, RepeatForeverKeepsItsRhythm) {
    struct Case {
        float dt;
        int frames;
        int runs;
    };
    // 60 frames make 1 s and ten runs; 59 frames fall just short of the tenth. One frame of 0.35 s
    // holds three runs. Five frames of 0.25 s make 1.25 s and twelve runs: time left over in a
    // frame has to carry into the next, since two runs per frame would give only ten.
    const Case cases[] = {{kFrame, 60, 10}, {kFrame, 59, 9}, {0.35f, 1, 3}, {0.25f, 5, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.dt);
        Node* node = addNode();
        int runs = 0;
        node->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++runs; })})));
        frames(c.frames, c.dt);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        // The action has no end of its own, and its callback counts into a variable of this loop
        // pass. Left running, it would write to that variable in the next case, after it is gone.
        node->stopAllActions();
    }
}

TEST_F(ActionsTest, RepeatForeverOfAZeroLengthActionRunsOncePerFrame) {
    Node* node = addNode();
    int runs = 0;
    // The repeated part uses up no time, so repeating until the frame's time is spent would never
    // finish; it runs once per frame instead.
    node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++runs; })})));
    frames(3);
    EXPECT_EQ(runs, 3);
}

TEST_F(ActionsTest, SpeedScalesTheInnerTime) {
    struct Case {
        float speed;
        int framesToEnd;
    };
    // The inner move is 1 s long. At speed 2 it takes 0.5 s, which is 30 frames; at speed 0.5 it
    // takes 2 s, which is 120.
    for (Case c : {Case{2, 30}, Case{0.5f, 120}}) {
        SCOPED_TRACE(c.speed);
        Node* node = addNode();
        // The test keeps a reference of its own, because isDone() is asked after the manager has
        // let go of the finished action.
        RefPtr<Speed> speed = Speed::create(MoveBy::create(1, Vec2{60, 0}), c.speed);
        node->runAction(speed);
        frames(c.framesToEnd / 2);
        EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
        frames(c.framesToEnd / 2);
        EXPECT_EQ(node->getPositionX(), 60);
        EXPECT_TRUE(speed->isDone());
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// --- removal from inside a step -----------------------------------------------------------------------

// A callback in the middle of a sequence does something drastic to its own node. Nothing may touch
// freed memory (the sanitizers watch); a stopped sequence runs no further part. Without cleanup
// nothing stops it: the parts due at the same moment still run on the node before it goes.
TEST_F(ActionsTest, CallbackMayStopOrRemoveItsOwnNode) {
    struct Case {
        const char* name;
        std::function<void(Node*, Action* sequence)> drastic;
        bool restRuns;
    };
    const Case cases[] = {
        {"stops all actions of its node", [](Node* n, Action*) { n->stopAllActions(); }, false},
        {"stops its own sequence", [](Node* n, Action* sequence) { n->stopAction(sequence); }, false},
        {"removes its node", [](Node* n, Action*) { n->removeFromParent(); }, false},
        {"removes its node without cleanup", [](Node* n, Action*) { n->removeFromParentAndCleanup(false); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        Node* bystander = addNode();
        bool restRan = false;
        // The callback needs a pointer to the sequence that contains it, which exists only after
        // create(). The lambda captures this variable by reference and so sees the value assigned
        // below.
        Action* sequence = nullptr;
        RefPtr<Sequence> made =
            Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { c.drastic(node, sequence); }),
                              CallFunc::create([&] { restRan = true; }), MoveBy::create(0.1f, Vec2{1, 0})});
        sequence = made.get();
        node->runAction(made);
        // The test gives up its reference, so stopping the sequence from inside its own callback
        // can really release it while that callback is running. Had the test kept one, this case
        // would not be tried at all.
        made = nullptr;
        // A second, endless action on the same node means that the node still has something to
        // step after the sequence, in the very frame in which the callback strikes.
        node->runAction(RepeatForever::create(RotateBy::create(1, 90.0f)));
        bystander->runAction(MoveBy::create(1, Vec2{60, 0}));
        frames(20);
        EXPECT_EQ(restRan, c.restRuns);
        // The bystander moves 60 per second, so 20 frames bring it to 20. A step skipped or
        // doubled because another node's actions vanished would change that.
        EXPECT_FLOAT_EQ(bystander->getPositionX(), 20);
        scene_->removeAllChildren();
    }
}

TEST_F(ActionsTest, RemoveSelfTakesTheNodeOutAtTheEnd) {
    Node* node = addNode();
    // The move is over at frame 15 and the removal takes no time, so both fall into that frame:
    // after 14 frames the node is still a child, after one more it is gone.
    node->runAction(Sequence::create({MoveBy::create(0.25f, Vec2{1, 0}), RemoveSelf::create()}));
    frames(14);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    frames(1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RelativeMovesAddUp) {
    Node* node = addNode();
    node->setPosition(0.1f, 0.2f);
    // Three relative actions move one node at the same time, so each has to add its own change to
    // wherever the node is. Writing its start plus its share instead would wipe out the others'
    // part.
    node->runAction(MoveBy::create(0.5f, Vec2{60, 0}));
    node->runAction(JumpBy::create(0.25f, {0, 30}, 10, 2));
    node->runAction(BezierBy::create(0.25f, {{5, 5}, {-5, 5}, {0, -20}}));
    frames(15);
    // After 0.25 s the hops have landed and the curve has come to its end, so what is left in y is
    // 30 - 20 on top of 0.2. The plain move goes on in x alone.
    EXPECT_FLOAT_EQ(node->getPositionY(), 0.2f + 30 - 20);
    frames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.1f + 60);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0.2f + 30 - 20);
}

TEST_F(ActionsTest, MoveToGoesToItsPlaceThoughOtherMovesRun) {
    Node* node = addNode();
    node->runAction(MoveBy::create(0.5f, Vec2{60, 60}));
    // The relative move was added first and is still only halfway when this one ends. Its changes
    // must not shift the place reached: the comparison is exact and is made at the very frame the
    // absolute move finishes.
    node->runAction(MoveTo::create(0.25f, Vec2{0.7f, 0.3f}));
    frames(15);
    EXPECT_EQ(node->getPosition(), (Vec2{0.7f, 0.3f}));
}

// The second node's action comes later in the same frame than the callback that ends it.
TEST_F(ActionsTest, ActionsEndedByAnEarlierCallbackDoNotStep) {
    struct Case {
        const char* name;
        std::function<void(Scene*, Node* second)> end;
    };
    const Case cases[] = {
        {"its actions stopped", [](Scene*, Node* second) { second->stopAllActions(); }},
        {"its node destroyed", [](Scene*, Node* second) { second->removeFromParent(); }},
        {"the whole tree destroyed", [](Scene* scene, Node*) { scene->removeAllChildren(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* first = addNode();
        Node* second = addNode();
        bool secondRan = false;
        // Actions step in the order they were added, so this callback runs before the second
        // node's action has its turn. In the last case it also destroys its own node while it is
        // being run.
        first->runAction(CallFunc::create([&] { c.end(scene_, second); }));
        second->runAction(CallFunc::create([&] { secondRan = true; }));
        frames(1);
        EXPECT_FALSE(secondRan);
        EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
        scene_->removeAllChildren();
    }
}

TEST_F(ActionsTest, ActionsAddedInsideAStepStartNextFrame) {
    Node* node = addNode();
    node->runAction(CallFunc::create([&] { node->runAction(MoveBy::create(1, Vec2{60, 0})); }));
    // The new move already counts as running but has not been stepped, so the node is still at 0;
    // the following frame moves it by 60 / 60 = 1.
    frames(1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);
}

// --- pausing ------------------------------------------------------------------------------------------

TEST_F(ActionsTest, PausedNodeKeepsItsActionsWaiting) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, Vec2{60, 0}));
    frames(10);
    node->pause();
    // An action added during the pause has to wait like the one already there. After ten frames
    // paused and ten resumed, x has had twenty frames of movement and y ten.
    node->runAction(MoveBy::create(1, Vec2{0, 60}));
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(node->getPositionY(), 0);
    node->resume();
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    EXPECT_FLOAT_EQ(node->getPositionY(), 10);
}

TEST_F(ActionsTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    // The reference is needed here because the node is outside the scene at first and again later,
    // when no parent holds it.
    RefPtr<Node> node = Node::create();
    node->runAction(MoveBy::create(1, Vec2{60, 0}));
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0);
    scene_->addChild(node);
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    // Without cleanup the actions stay with the node and merely wait, so after re-entering the
    // move goes on from 10 to 20. With cleanup they would be stopped.
    node->removeFromParentAndCleanup(false);
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    scene_->addChild(node);
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
}

// --- tags and counts ----------------------------------------------------------------------------------

class ActionTagsTest : public ActionsTest {
  protected:
    void SetUp() override {
        ActionsTest::SetUp();
        node_ = addNode();
        other_ = addNode();
        // Tag 1 is given three times with another tag in between, so "the first with the tag",
        // "the next one" and "all of them" lead to different results. The other node gets the same
        // tag to show that a call on one node leaves the other alone.
        for (int tag : {1, 2, 1, 1}) tagged_.push_back(runTagged(node_, tag));
        runTagged(other_, 1);
    }
    Action* runTagged(Node* node, int tag) {
        // The actions are endless, so the counts in these tests change through stopping and never
        // because one has run out.
        RefPtr<Action> action = RepeatForever::create(RotateBy::create(1, 90.0f));
        action->setTag(tag);
        return node->runAction(action);
    }
    Node* node_ = nullptr;
    Node* other_ = nullptr;
    // These pointers own nothing. Once an action has been stopped, its entry may be compared but
    // not followed.
    std::vector<Action*> tagged_;
};

TEST_F(ActionTagsTest, FindsTheFirstActionWithTheTag) {
    EXPECT_EQ(node_->getActionByTag(1), tagged_[0]);
    EXPECT_EQ(node_->getActionByTag(2), tagged_[1]);
    EXPECT_EQ(node_->getActionByTag(3), nullptr);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 4u);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 5u);
}

TEST_F(ActionTagsTest, StopByTagStopsTheFirstOnly) {
    node_->stopActionByTag(1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 3u);
    // With the first one gone, the search skips tag 2 and finds the third action that was added.
    EXPECT_EQ(node_->getActionByTag(1), tagged_[2]);
    EXPECT_EQ(other_->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTagsTest, StopAllByTagLeavesOtherTagsAndNodes) {
    node_->stopAllActionsByTag(1);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node_->getActionByTag(1), nullptr);
    EXPECT_EQ(node_->getActionByTag(2), tagged_[1]);
    EXPECT_EQ(other_->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTagsTest, StopsAreSeenAtOnceFromInsideAStep) {
    // Both start values differ from what is expected, so the test also fails if the callback never
    // runs.
    size_t seen = 99;
    Action* found = tagged_[0];
    // The callback belongs to the other node and runs while the manager is in the middle of a
    // step. The stopped actions must be missing from the count and the search right away, not only
    // after the step has ended.
    other_->runAction(CallFunc::create([&] {
        node_->stopAllActionsByTag(1);
        seen = node_->getNumberOfRunningActions();
        found = node_->getActionByTag(1);
    }));
    frames(1);
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(found, nullptr);
}

// --- the manager on its own ---------------------------------------------------------------------------

TEST(ActionManagerTest, StepsActionsInTheOrderTheyWereAdded) {
    RefPtr<Node> a = Node::create(), b = Node::create();
    std::string order;
    ActionManager manager;
    auto record = [&](char c) { return CallFunc::create([&order, c] { order += c; }); };
    manager.addAction(record('1'), a, false);
    manager.addAction(record('2'), b, false);
    // Going back to the first node tells the order of adding from an order by node, which would
    // give "132".
    manager.addAction(record('3'), a, false);
    manager.update(kFrame);
    EXPECT_EQ(order, "123");
    EXPECT_EQ(manager.getNumberOfRunningActions(), 0u);
}

TEST(ActionManagerTest, AnActionRunsOnOneNodeAtATime) {
    RefPtr<Node> a = Node::create(), b = Node::create();
    ActionManager manager;
    RefPtr<Action> move = MoveBy::create(1, Vec2{60, 0});
    manager.addAction(move, a, false);
    // The action already runs on the first node, so adding it to a second one changes nothing: its
    // target stays and the second node gets no action.
    manager.addAction(move, b, false);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(a), 1u);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(b), 0u);
    EXPECT_EQ(move->getTarget(), a.get());
}

TEST(ActionManagerTest, PauseHoldsForActionsAddedLater) {
    RefPtr<Node> node = Node::create();
    ActionManager manager;
    // The node has no action yet when it is paused, so the manager must remember the pause by node
    // and apply it to what is added later.
    manager.pauseTarget(node);
    manager.addAction(MoveBy::create(1, Vec2{60, 0}), node, false);
    manager.update(0.5f);
    EXPECT_EQ(node->getPositionX(), 0);
    manager.resumeTarget(node);
    manager.update(0.5f);
    // The half second spent paused is not made up for: only the second update counts, which is
    // half of 60.
    EXPECT_EQ(node->getPositionX(), 30);
}

}  // namespace
