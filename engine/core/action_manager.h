#pragma once
// Runs the actions of every node, one step per frame. Nodes do not keep their actions: the manager
// does, and a node's destruction removes them. Actions may be added, stopped or their target removed
// from inside a step; a stopped action never steps again.

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // Also forgets the target's pause: a node calls this as it is destroyed.
    void removeAllActionsFromTarget(Node* target);
    // The first running action of the target with the tag (removeActionByTag), or all of them.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    // The target's running actions in the order they were added (to find one by its type).
    std::vector<Action*> getActionsOfTarget(const Node* target) const;
    // A paused target's actions, also those added while it is paused, wait until it is resumed.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One step of every running action, in the order they were added.
    void update(float dt);

  private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
