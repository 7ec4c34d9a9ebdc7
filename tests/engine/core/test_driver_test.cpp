/*
 * Acts on a running scene as a player would, through taps, keys and the wheel, and checks what the
 * listeners get. Listeners are tied to nodes of the fixture's scene and note what they hear in
 * local vectors, which are compared after the driver has acted. The driver's boolean results
 * matter as much: they are false where the node was not found or nobody listened. The last tests
 * step the virtual clock and count whole frames.
 */
#include "engine/core/test_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "running_scene_fixture.h"

namespace engine::test {
namespace {

using TestDriverTest = RunningSceneTest;

TEST_F(TestDriverTest, TapBeginsAndEndsAtTheCentreOfTheNode) {
    Node* panel = addNode(scene_, "panel");
    panel->setPosition(100, 100);
    Node* button = addNode(panel, "button");
    button->setContentSize({40, 20});
    button->setScale(2);
    // The button's corner lands at (100 + 50, 100 + 10) and its 40 x 20 size doubles to 80 x 40,
    // so its centre is (150 + 40, 110 + 20) = (190, 130).
    button->setPosition(50, 10);
    std::vector<Vec2> touched;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](const Touch& t) {
        touched.push_back(t.getLocation());
        return true;
    };
    listener->onTouchEnded = [&](const Touch& t) { touched.push_back(t.getLocation()); };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);

    TestDriver driver;
    ASSERT_EQ(driver.find("panel/button"), button);
    EXPECT_TRUE(driver.tap(driver.find("*/button")));
    // The box spans (150, 110) to (230, 150).
    EXPECT_EQ(touched, (std::vector<Vec2>{{190, 130}, {190, 130}}));

    // A path that matches nothing yields null, and tap() must accept that: it returns false and
    // sends no touch, so the count stays at 2.
    EXPECT_FALSE(driver.tap(driver.find("panel/missing")));
    EXPECT_EQ(touched.size(), 2u);
    EXPECT_FALSE(driver.pressBack());  // nobody listens for the key
}

TEST_F(TestDriverTest, KeysAndTheWheelReachTheirListeners) {
    Node* map = addNode(scene_, "map");
    std::vector<std::string> heard;
    auto keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](KeyCode key) { heard.push_back(key == KeyCode::F12 ? "f12" : "other"); };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, map);
    TestDriver driver;
    // The key listener already present does not count for the wheel: the result depends on the
    // kind of input.
    EXPECT_FALSE(driver.scroll(1));  // nobody listens for the wheel yet
    auto wheel = EventListenerMouse::create();
    wheel->onMouseScroll = [&](float dy) { heard.push_back("wheel " + std::to_string(int(dy))); };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(wheel, map);

    EXPECT_TRUE(driver.pressKey(KeyCode::F12));
    EXPECT_TRUE(driver.scroll(-3));
    EXPECT_EQ(heard, (std::vector<std::string>{"f12", "wheel -3"}));
}

TEST_F(TestDriverTest, FindWithoutARunningSceneFindsNothing) {
    // Undoes the scene that SetUp started, so find() has no root to search from and must return
    // null.
    Director::reset();
    EXPECT_EQ(TestDriver().find("panel"), nullptr);
}

TEST_F(TestDriverTest, AdvanceRunsWholeFramesOfTheVirtualClock) {
    struct Case {
        double seconds;
        uint64_t frames;
    };
    // Seconds are rounded to the nearest frame: 0.024 x 60 = 1.44 gives 1, and 0.025 x 60 = 1.5
    // gives 2. A negative time runs nothing.
    for (auto [seconds, frames] : {Case{1.0, 60}, Case{0.024, 1}, Case{0.025, 2}, Case{0, 0}, Case{-1, 0}}) {
        uint64_t before = director()->getTotalFrames();
        TestDriver().advance(seconds);
        EXPECT_EQ(director()->getTotalFrames() - before, frames) << seconds;
    }
}

TEST_F(TestDriverTest, RunUntilStopsWhenThePredicateHoldsOrTimeIsUp) {
    EXPECT_TRUE(HeadlessLoop::runUntil([] { return Director::getInstance()->getTotalFrames() == 10; }, 1));
    EXPECT_EQ(director()->getTotalFrames(), 10u);
    // A predicate that stays false uses up the whole limit: 0.5 s is 30 frames, added to the 10
    // already run.
    EXPECT_FALSE(HeadlessLoop::runUntil([] { return false; }, 0.5));
    EXPECT_EQ(director()->getTotalFrames(), 40u);
}

}  // namespace
}  // namespace engine::test
