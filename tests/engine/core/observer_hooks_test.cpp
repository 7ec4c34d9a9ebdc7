// The hooks through which the scenario runner watches the game: the names of all posts, and the
// actions a node runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/action_manager.h"
#include "engine/core/actions_interval.h"
#include "running_scene_fixture.h"

namespace engine {
namespace {

TEST(PostRecorder, HearsEveryPostInOrderWhetherObservedOrNot) {
    NotificationCenter* center = NotificationCenter::getInstance();
    std::vector<std::string> heard;
    int observer = 0;
    bool recordedFirst = false;
    // The handler compares heard with exactly {"coins"} while it is itself running, so
    // recordedFirst turns true only if the recorder was called before the observer.
    center->addObserver(&observer, "coins",
                        [&](Ref*) { recordedFirst = heard == std::vector<std::string>{"coins"}; });
    center->setPostRecorder([&](const std::string& name) { heard.push_back(name); });
    center->postNotification("coins");
    center->postNotification("nobody listens");
    // Passing nullptr takes the recorder out, which the unheard "after" proves. It also has to go
    // because the centre is a singleton that outlives this test, while the recorder holds a
    // reference to the local heard; clear() likewise drops the observer.
    center->setPostRecorder(nullptr);
    center->postNotification("after");
    center->clear();
    EXPECT_TRUE(recordedFirst);
    EXPECT_EQ(heard, (std::vector<std::string>{"coins", "nobody listens"}));
}

using ActionsOfTarget = test::RunningSceneTest;

TEST_F(ActionsOfTarget, ListsTheTargetsRunningActionsInOrder) {
    Node* node = test::addNode(scene_);
    Node* other = test::addNode(scene_);
    RefPtr<Action> first = MoveBy::create(1, {10, 0});
    RefPtr<Action> stopped = MoveBy::create(1, {0, 10});
    RefPtr<Action> last = DelayTime::create(0.5f);
    node->runAction(first);
    node->runAction(stopped);
    // An action on another node, started between those of node, shows that the list is kept apart
    // by target.
    other->runAction(MoveBy::create(1, {1, 1}));
    node->runAction(last);
    // Stopping the middle action checks that the remaining two keep the order in which they were
    // started.
    node->stopAction(stopped);
    ActionManager* actions = director()->getActionManager();
    EXPECT_EQ(actions->getActionsOfTarget(node), (std::vector<Action*>{first.get(), last.get()}));
    // 0.75 s lies past the 0.5 s delay but short of the 1 s move, so the move alone is left.
    HeadlessLoop::advance(0.75);  // the delay is done and gone
    EXPECT_EQ(actions->getActionsOfTarget(node), std::vector<Action*>{first.get()});
}

}  // namespace
}  // namespace engine
