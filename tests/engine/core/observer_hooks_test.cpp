// The hooks through which the scenario runner watches the game: the names of all posted events, and the
// actions a node runs.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/action_manager.h"
#include "engine/core/actions_interval.h"
#include "engine/core/event_channel.h"
#include "running_scene_fixture.h"

namespace engine {
namespace {

struct Coins {
    static constexpr std::string_view kName = "coins";
};
struct Unheard {
    static constexpr std::string_view kName = "nobody listens";
};

TEST(PostRecorder, HearsEveryPostInOrderWhetherListenedToOrNot) {
    EventChannel* channel = EventChannel::getInstance();
    std::vector<PostedEvent> heard;
    int owner = 0;
    bool recordedFirst = false;
    // One recorded event at this moment means the recorder heard the post before the listener did.
    channel->listen<Coins>(&owner, [&] { recordedFirst = heard.size() == 1; });
    channel->setPostRecorder([&](const PostedEvent& posted) { heard.push_back(posted); });
    channel->post(Coins{});
    channel->post(Unheard{});
    // An empty recorder ends the recording, so the next post must leave the count at 2. The
    // recorder refers to a local vector and must not outlive it.
    channel->setPostRecorder(nullptr);
    channel->post(Unheard{});
    // No fixture cleans up here, so the test itself removes the listener, which refers to its
    // locals.
    channel->clear();
    EXPECT_TRUE(recordedFirst);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0] == PostedEvent::of<Coins>() && heard[1] == PostedEvent::of<Unheard>());
    EXPECT_EQ(heard[0].name, "coins");
    EXPECT_EQ(heard[1].name, "nobody listens");
}

using ActionsOfTarget = test::RunningSceneTest;

TEST_F(ActionsOfTarget, ListsTheTargetsRunningActionsInOrder) {
    Node* node = test::addNode(scene_);
    Node* other = test::addNode(scene_);
    // The test holds its own references, so the pointers compared below stay valid after an action
    // has stopped or finished.
    RefPtr<Action> first = MoveBy::create(1, {10, 0});
    RefPtr<Action> stopped = MoveBy::create(1, {0, 10});
    RefPtr<Action> last = DelayTime::create(0.5f);
    node->runAction(first);
    node->runAction(stopped);
    // Runs on another node between the two others and must not show up in this node's list.
    other->runAction(MoveBy::create(1, {1, 1}));
    node->runAction(last);
    node->stopAction(stopped);
    ActionManager* actions = director()->getActionManager();
    EXPECT_EQ(actions->getActionsOfTarget(node), (std::vector<Action*>{first.get(), last.get()}));
    // 0.75 s lies past the 0.5 s delay but short of the 1 s move, so only the move is left.
    HeadlessLoop::advance(0.75);  // the delay is done and gone
    EXPECT_EQ(actions->getActionsOfTarget(node), std::vector<Action*>{first.get()});
}

}  // namespace
}  // namespace engine
