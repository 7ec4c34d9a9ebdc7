/*
 * Checks which listeners the event dispatcher calls, in what order, and what its dispatch calls
 * return. Listeners hang on nodes and append to one shared log, so comparing the log with a
 * literal list checks both the receivers and their order. A touch is a sequence: the answer to
 * Began decides who gets the later phases under the same touch id. Back key, keyboard and wheel
 * have dispatch calls and listener types of their own. Some tests change nodes or listeners from
 * inside a callback, then check what is still registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "running_scene_fixture.h"

namespace engine::test {
namespace {

class EventsTest : public RunningSceneTest {
  protected:
    EventDispatcher* events() { return director()->getEventDispatcher(); }

    // A listener on the node that logs every phase under the node's name and claims when told to.
    EventListenerTouchOneByOne* listen(Node* node, bool claims = true, bool swallows = false) {
        auto listener = EventListenerTouchOneByOne::create();
        // Captured by value, so the callbacks log the name the node had at registration and do not
        // touch the node later. Name the node before calling listen().
        std::string name = node->getName();
        listener->onTouchBegan = [this, name, claims](const Touch&) {
            log_.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](const Touch&) { log_.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](const Touch&) { log_.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](const Touch&) { log_.push_back(name + ":cancelled"); };
        listener->setSwallowTouches(swallows);
        events()->addEventListenerWithSceneGraphPriority(listener, node);
        // Not owning: the local handle ends here, so the pointer is good only while the dispatcher
        // keeps the listener registered.
        return listener.get();
    }

    // Both helpers default to touch id 1, so a began() and ended() pair without arguments belongs
    // to one touch.
    bool began(int id = 1) { return events()->dispatchTouch(TouchPhase::Began, Touch(id, {1, 1})); }
    bool ended(int id = 1) { return events()->dispatchTouch(TouchPhase::Ended, Touch(id, {1, 1})); }

    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(EventsTest, FrontToBackByGlobalDepthThenDrawingOrder) {
    // Drawing order: front, a_back (negative z: before its parent), a, a_child, c, b; "front" has a
    // higher global depth than all of them.
    Node* front = addNode(scene_, "front");
    front->setGlobalZOrder(5);
    Node* a = addNode(scene_, "a");
    addNode(a, "a_back", -1);
    addNode(a, "a_child");
    addNode(scene_, "b", 2);
    addNode(scene_, "c", 1);
    // Registered in an order that differs from the expected one, so a dispatcher that merely
    // followed registration would fail.
    for (const char* path : {"front", "a", "a/a_back", "a/a_child", "b", "c"})
        listen(scene_->findByPath(path));

    EXPECT_TRUE(began());
    // Once depth 5 has put front first, the rest is the drawing order backwards: b at z 2, c at z
    // 1, then a_child above a and a_back below it.
    EXPECT_EQ(log_, (Log{"front:began", "b:began", "c:began", "a_child:began", "a:began", "a_back:began"}));
}

TEST_F(EventsTest, SwallowingStopsTheBeganOnlyWhenTheTouchIsClaimed) {
    struct Case {
        bool frontClaims;
        bool frontSwallows;
        Log expected;
    };
    // Claimed and swallowed: back hears nothing, not even the end. Claimed only: both hear both
    // phases. Swallowing without a claim has no effect, so back still gets the touch and front is
    // left out of its end.
    for (const Case& c : {Case{true, true, {"front:began", "front:ended"}},
                          Case{true, false, {"front:began", "back:began", "front:ended", "back:ended"}},
                          Case{false, true, {"front:began", "back:began", "back:ended"}}}) {
        // Added first at the same z order, so it is drawn below front and asked after it.
        Node* back = addNode(scene_, "back");
        Node* front = addNode(scene_, "front");
        listen(back);
        listen(front, c.frontClaims, c.frontSwallows);
        began();
        ended();
        EXPECT_EQ(log_, c.expected) << c.frontClaims << c.frontSwallows;
        // Destroys both nodes, and their listeners with them, so the next case starts with just
        // its own pair.
        scene_->removeAllChildren();
        log_.clear();
    }
}

TEST_F(EventsTest, OnlyClaimersFollowTheTouchAndOnlyThatTouch) {
    listen(addNode(scene_, "refuses"), false);
    // Added later and so asked first, yet the touch still travels on to "refuses", because this
    // listener claims without swallowing.
    listen(addNode(scene_, "claims"));
    began(1);
    events()->dispatchTouch(TouchPhase::Moved, Touch(1, {2, 2}));
    EXPECT_FALSE(ended(2));  // never began
    EXPECT_TRUE(events()->dispatchTouch(TouchPhase::Cancelled, Touch(1, {2, 2})));
    EXPECT_FALSE(ended(1));  // already over
    EXPECT_EQ(log_, (Log{"claims:began", "refuses:began", "claims:moved", "claims:cancelled"}));
}

TEST_F(EventsTest, HiddenAndDetachedNodesHearNoTouches) {
    Node* hiddenParent = addNode(scene_, "hidden_parent");
    listen(addNode(hiddenParent, "hidden"));
    // Only the parent is hidden; the child's own flag is untouched, so the test shows that
    // visibility is judged through the ancestors.
    hiddenParent->setVisible(false);
    RefPtr<Node> detached = Node::create();
    detached->setName("detached");
    listen(detached);
    listen(addNode(scene_, "shown"));

    began();
    EXPECT_EQ(log_, (Log{"shown:began"}));
}

TEST_F(EventsTest, ListenersChangedDuringADispatch) {
    Node* back = addNode(scene_, "back");
    Node* middle = addNode(scene_, "middle");
    Node* front = addNode(scene_, "front");
    auto* backListener = listen(back);
    listen(middle);
    auto* frontListener = listen(front);
    // Replaces the callback on an already registered listener, which works because the dispatcher
    // calls through this same listener object.
    frontListener->onTouchBegan = [&](const Touch&) {
        log_.push_back("front:began");
        middle->removeFromParent();  // destroyed, and its listener with it
        events()->removeEventListener(backListener);
        listen(addNode(scene_, "added"));  // from the next touch on
        return true;
    };
    // Removing the node also unregisters the listener whose callback is running, so the dispatcher
    // must keep that listener usable until the callback returns.
    frontListener->onTouchEnded = [&](const Touch&) {
        log_.push_back("front:ended");
        front->removeFromParent();  // its own node, from inside its own callback
    };

    began();
    EXPECT_EQ(log_, (Log{"front:began"}));
    EXPECT_EQ(events()->listenerCount(), 2u);  // front and added
    // Only front claimed touch 1. The added node missed its Began and takes no part in its end,
    // but its listener remains as the one counted next.
    ended();
    EXPECT_EQ(events()->listenerCount(), 1u);
    log_.clear();
    // Id 1 can be used again because the previous touch with that id has ended.
    began();
    EXPECT_EQ(log_, (Log{"added:began"}));
}

TEST_F(EventsTest, BackKeyReachesEveryRunningListenerFrontFirst) {
    auto listenBack = [&](Node* node) {
        auto listener = EventListenerBackKey::create();
        // Reads the name when called, so the node must be alive then; the detached node is kept by
        // a RefPtr for the whole test.
        listener->onBackPressed = [this, node] { log_.push_back(node->getName()); };
        events()->addEventListenerWithSceneGraphPriority(listener, node);
    };
    Node* hidden = addNode(scene_, "hidden");
    hidden->setVisible(false);
    listenBack(hidden);
    listenBack(addNode(scene_, "dialog", 10));
    RefPtr<Node> detached = Node::create();
    listenBack(detached);
    // In front of everything by its z order of 20, yet absent from the log, since a touch listener
    // is not asked about the back key.
    listen(addNode(scene_, "touch_only", 20));

    EXPECT_TRUE(events()->dispatchBackKey());
    EXPECT_EQ(log_, (Log{"dialog", "hidden"}));
}

// The observer hears every touch phase and back key first, whether a listener claims them or not, and
// changes nothing of who gets them.
TEST_F(EventsTest, AnInputObserverHearsEverythingFirstAndTakesNothing) {
    // Writes into the same log as the listeners, which is what lets the test prove that the
    // observer comes before the card.
    struct Recorder : InputObserver {
        explicit Recorder(Log& log) : log(log) {}
        void touched(TouchPhase phase, const Touch&) override {
            log.push_back(phase == TouchPhase::Began ? "observer:began" : "observer:other");
        }
        void backPressed() override { log.push_back("observer:back"); }
        void keyPressed(KeyCode key) override {
            // Logs the numeric value of the enumerator, so the expected strings, such as key16 for
            // F12, change if KeyCode is renumbered.
            log.push_back("observer:key" + std::to_string(static_cast<int>(key)));
        }
        void scrolled(float dy) override { log.push_back("observer:wheel" + std::to_string(int(dy))); }
        Log& log;
    } recorder(log_);
    events()->setInputObserver(&recorder);
    listen(addNode(scene_, "card"), /*claims=*/false);

    EXPECT_FALSE(began());
    // The card refused the Began and is not asked again, so this phase adds only the observer's
    // entry.
    EXPECT_FALSE(ended());
    EXPECT_FALSE(events()->dispatchBackKey());
    EXPECT_FALSE(events()->dispatchKey(KeyCode::F12));
    EXPECT_FALSE(events()->dispatchMouseScroll(-2));
    // The recorder is a local object, so it is detached before it goes out of scope; the next
    // Began then logs the card alone.
    events()->setInputObserver(nullptr);
    EXPECT_FALSE(began(2));
    EXPECT_EQ(log_, (Log{"observer:began", "card:began", "observer:other", "observer:back", "observer:key16",
                         "observer:wheel-2", "card:began"}));
}

// Keys go, like the back key, to every running listener front first, hidden or not (a menu's keys
// work while it is folded away); the wheel only to visible ones, as a touch would. Neither reaches the
// back key's listeners, nor the back key theirs.
TEST_F(EventsTest, KeysAndTheWheelReachTheirOwnListenersFrontFirst) {
    auto listenKeys = [&](Node* node) {
        auto listener = EventListenerKeyboard::create();
        listener->onKeyPressed = [this, node](KeyCode key) {
            log_.push_back(node->getName() + ":key" + std::to_string(static_cast<int>(key)));
        };
        events()->addEventListenerWithSceneGraphPriority(listener, node);
    };
    auto listenWheel = [&](Node* node) {
        auto listener = EventListenerMouse::create();
        listener->onMouseScroll = [this, node](float dy) {
            // std::to_string prints a float with six decimals, hence "wheel-0.500000" for -0.5 in
            // the expected log.
            log_.push_back(node->getName() + ":wheel" + std::to_string(dy));
        };
        events()->addEventListenerWithSceneGraphPriority(listener, node);
    };
    Node* hidden = addNode(scene_, "hidden");
    hidden->setVisible(false);
    Node* map = addNode(scene_, "map");
    Node* dialog = addNode(scene_, "dialog", 10);
    RefPtr<Node> detached = Node::create();
    // The detached node gets both listeners too and must stay silent, as it is not part of the
    // running scene.
    for (Node* node : {hidden, map, dialog, detached.get()}) {
        listenKeys(node);
        listenWheel(node);
    }
    // Shares the map node with a key and a wheel listener, so only the listener's type can keep
    // the three inputs apart.
    auto back = EventListenerBackKey::create();
    back->onBackPressed = [this] { log_.push_back("back"); };
    events()->addEventListenerWithSceneGraphPriority(back, map);

    EXPECT_TRUE(events()->dispatchKey(KeyCode::Right));
    EXPECT_TRUE(events()->dispatchMouseScroll(-0.5f));
    EXPECT_TRUE(events()->dispatchBackKey());
    EXPECT_EQ(log_, (Log{"dialog:key1", "map:key1", "hidden:key1", "dialog:wheel-0.500000",
                         "map:wheel-0.500000", "back"}));
}

TEST_F(EventsTest, AKeyListenerRemovedByAnotherIsNotCalled) {
    Node* front = addNode(scene_, "front", 2);
    Node* back = addNode(scene_, "back", 1);
    auto backListener = EventListenerKeyboard::create();
    backListener->onKeyPressed = [this](KeyCode) { log_.push_back("back"); };
    events()->addEventListenerWithSceneGraphPriority(backListener, back);
    auto frontListener = EventListenerKeyboard::create();
    frontListener->onKeyPressed = [&](KeyCode) {
        log_.push_back("front");
        // Destroys a node whose listener is still due in this dispatch; the dispatcher has to
        // notice the removal before moving on to it.
        back->removeFromParent();  // a key that closes the scene behind it
    };
    events()->addEventListenerWithSceneGraphPriority(frontListener, front);

    EXPECT_TRUE(events()->dispatchKey(KeyCode::Enter));
    EXPECT_EQ(log_, (Log{"front"}));
    // Front's listener is the one left: back's registration went with its node, although the test
    // made that listener itself.
    EXPECT_EQ(events()->listenerCount(), 1u);
}

}  // namespace
}  // namespace engine::test
