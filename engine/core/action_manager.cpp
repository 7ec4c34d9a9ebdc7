#include "engine/core/action_manager.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

// One flat list of entries in the order they were added: a frame walks it front to back with no
// lookup. Entries are only marked while a frame runs and swept out after it, so actions can come
// and go from inside a step. Per-target queries scan the list; a few hundred entries make that
// cheaper than keeping an index up to date.
struct ActionManager::Impl {
    struct Entry {
        RefPtr<Action> action;
        Node* target;
        bool paused;
        bool removed = false;
    };

    std::vector<Entry> entries;
    std::unordered_set<const Node*> pausedTargets;
    bool updating = false;

    bool isLive(const Entry& e, const Node* target) const { return !e.removed && e.target == target; }

    Entry* findLive(const Node* target, int tag) {
        for (auto& e : entries) {
            if (isLive(e, target) && e.action->getTag() == tag) return &e;
        }
        return nullptr;
    }

    void remove(Entry& e) {
        if (e.removed) return;
        e.removed = true;
        e.action->stop();
    }

    // Outside a frame, removed entries go at once. The actions are released only after the list is
    // whole again: an action's destruction may destroy a node, which calls back into the manager.
    void sweepUnlessUpdating() {
        if (updating) return;
        std::vector<RefPtr<Action>> released;
        for (auto& e : entries) {
            if (e.removed) released.push_back(std::move(e.action));
        }
        std::erase_if(entries, [](const Entry& e) { return e.removed; });
    }

    // The pause is kept per target, so that actions added to a paused target wait too; each entry
    // carries a copy, so that a frame needs no lookup.
    void setPaused(const Node* target, bool paused) {
        if (paused) {
            pausedTargets.insert(target);
        } else {
            pausedTargets.erase(target);
        }
        for (auto& e : entries) {
            if (e.target == target) e.paused = paused;
        }
    }

    void stepEntry(size_t index, float dt) {
        // The step may stop this action, run new ones or destroy the target: hold both until the
        // step is over, and look the entry up again by index, as the list may have grown.
        RefPtr<Action> action = entries[index].action;
        RefPtr<Node> target(entries[index].target);
        action->step(dt);
        if (!entries[index].removed && action->isDone()) remove(entries[index]);
    }
};

ActionManager::ActionManager() : impl_(new Impl) {}

ActionManager::~ActionManager() {
    // Release the actions while the manager is still whole: their nodes may call back into it.
    std::vector<Impl::Entry> entries;
    entries.swap(impl_->entries);
    entries.clear();
    delete impl_;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    for (auto& e : impl_->entries) {
        if (!e.removed && e.action == action) {
            log("ActionManager: an action runs on one node at a time");
            return;
        }
    }
    if (paused) impl_->pausedTargets.insert(target);
    bool targetPaused = impl_->pausedTargets.contains(target);
    impl_->entries.push_back({action, target, targetPaused});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : impl_->entries) {
        if (!e.removed && e.action == action) impl_->remove(e);
    }
    impl_->sweepUnlessUpdating();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto& e : impl_->entries) {
        if (impl_->isLive(e, target)) impl_->remove(e);
    }
    // The target may be going away; a new node at the same address must start unpaused.
    impl_->pausedTargets.erase(target);
    impl_->sweepUnlessUpdating();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Impl::Entry* e = impl_->findLive(target, tag)) impl_->remove(*e);
    impl_->sweepUnlessUpdating();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (auto& e : impl_->entries) {
        if (impl_->isLive(e, target) && e.action->getTag() == tag) impl_->remove(e);
    }
    impl_->sweepUnlessUpdating();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Impl::Entry* e = impl_->findLive(target, tag);
    return e ? e->action.get() : nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return std::ranges::count_if(impl_->entries,
                                 [&](const Impl::Entry& e) { return impl_->isLive(e, target); });
}

size_t ActionManager::getNumberOfRunningActions() const {
    return std::ranges::count_if(impl_->entries, [](const Impl::Entry& e) { return !e.removed; });
}

std::vector<Action*> ActionManager::getActionsOfTarget(const Node* target) const {
    std::vector<Action*> actions;
    for (const auto& e : impl_->entries) {
        if (impl_->isLive(e, target)) actions.push_back(e.action.get());
    }
    return actions;
}

void ActionManager::pauseTarget(Node* target) {
    impl_->setPaused(target, true);
}

void ActionManager::resumeTarget(Node* target) {
    impl_->setPaused(target, false);
}

void ActionManager::update(float dt) {
    impl_->updating = true;
    // Actions added during this frame wait for the next one.
    size_t count = impl_->entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (!impl_->entries[i].removed && !impl_->entries[i].paused) impl_->stepEntry(i, dt);
    }
    impl_->updating = false;
    impl_->sweepUnlessUpdating();
}

}  // namespace engine
