/*
 * Drives the frame: systems run first, then per-frame node updates, then timers. Entries refer to
 * nodes by plain pointer and are not dropped on the spot while a frame runs; they are flagged as
 * removed, and a sweep at the end of the frame erases them. Timers scheduled during a frame
 * collect in a pending list that the same sweep appends to the main one. Pausing is kept apart
 * from the entries, as a set of targets checked just before a run.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

void Scheduler::update(float dt) {
    // While this is set, the methods below only flag entries. Erasing in mid-loop would shift the
    // indices and leave the counts taken below too large.
    updating_ = true;
    for (auto& system : systems_) system(dt);

    // Index loops: callbacks may append entries, which then wait for the next frame.
    size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        if (updates_[i].removed || isTargetPaused(updates_[i].target)) continue;
        RefPtr<Node> keepAlive(updates_[i].target);  // the update may remove its own node
        keepAlive->update(dt);
    }
    size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        if (timers_[i].removed || isTargetPaused(timers_[i].target)) continue;
        // Holds the node until its timer callback has returned, even if the callback takes it out
        // of the tree.
        RefPtr<Node> keepAlive(timers_[i].target);
        runTimer(timers_[i], dt);
    }
    updating_ = false;
    sweep();
}

// Runs the callback at most once per frame and carries the excess time over. With an interval of
// 0.5 and a frame of 1.2, it runs once, keeps 0.7 and is due again on the next frame.
void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (!timer.delayDone) {
        if (timer.elapsed < timer.delay) return;
        timer.elapsed -= timer.delay;
        timer.delayDone = true;
        // The first run comes at the end of the delay; the interval counts from there.
        ++timer.timesRun;
        // Flagged before the callback runs, so the callback already sees a finished timer as
        // unscheduled. With a repeat of 0, the first run makes timesRun 1, which exceeds 0 and
        // ends the timer.
        if (timer.repeat != Node::kRepeatForever && timer.timesRun > timer.repeat) timer.removed = true;
        Callback callback = timer.callback;  // the entry may be replaced from inside the callback
        callback(timer.delay);
        return;
    }
    if (timer.elapsed < timer.interval) return;
    float ran = timer.elapsed;
    // A zero interval is due on every unpaused frame. It keeps no remainder, and its callback gets
    // the time that really passed instead of the interval.
    timer.elapsed = timer.interval > 0 ? timer.elapsed - timer.interval : 0;
    ++timer.timesRun;
    if (timer.repeat != Node::kRepeatForever && timer.timesRun > timer.repeat) timer.removed = true;
    Callback callback = timer.callback;
    callback(timer.interval > 0 ? timer.interval : ran);
}

void Scheduler::sweep() {
    std::erase_if(updates_, [](const UpdateEntry& e) { return e.removed; });
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    // Pending timers flagged during the frame move over too; update() skips them by their flag and
    // the next sweep erases them.
    for (auto& t : pendingTimers_) timers_.push_back(std::move(t));
    pendingTimers_.clear();
}

void Scheduler::scheduleUpdate(Node* target) {
    for (auto& e : updates_) {
        // A flagged entry does not count: a node unscheduled and scheduled again within one frame
        // gets a new entry at the end of the order.
        if (e.target == target && !e.removed) return;
    }
    updates_.push_back({target});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto& e : updates_) {
        if (e.target == target) e.removed = true;
    }
    if (!updating_) sweep();
}

// At most one live timer exists per target and key, so the first match is the one. The pointer
// holds only until the next sweep or append to its list.
Scheduler::Timer* Scheduler::findTimer(const Node* target, const std::string& key) {
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& t : *list) {
            if (t.target == target && t.key == key && !t.removed) return &t;
        }
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const Node* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->findTimer(target, key);
}

void Scheduler::schedule(Node* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay) {
    if (Timer* existing = findTimer(target, key)) {
        existing->removed = true;  // replaced by a fresh timer that starts counting now
    }
    Timer timer{target, key, std::move(callback), std::max(0.0f, interval), repeat, std::max(0.0f, delay)};
    // A zero delay means the first run comes after one interval, as with any repeating timer.
    if (timer.delay == 0) timer.delayDone = true;
    // Appending to timers_ here could reallocate it while runTimer() holds a reference into it.
    if (updating_) {
        pendingTimers_.push_back(std::move(timer));
    } else {
        sweep();
        timers_.push_back(std::move(timer));
    }
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = findTimer(target, key)) t->removed = true;
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& e : updates_) {
        if (e.target == target) e.removed = true;
    }
    for (auto* list : {&timers_, &pendingTimers_}) {
        for (auto& t : *list) {
            if (t.target == target) t.removed = true;
        }
    }
    // Forgets the pause as well, so whatever is scheduled for this target later starts unpaused.
    paused_.erase(target);
    if (!updating_) sweep();
}

void Scheduler::pauseTarget(Node* target) {
    paused_.insert(target);
}

void Scheduler::resumeTarget(Node* target) {
    paused_.erase(target);
}

bool Scheduler::isTargetPaused(const Node* target) const {
    return paused_.contains(target);
}

}  // namespace engine
