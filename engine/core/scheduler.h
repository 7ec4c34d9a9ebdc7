#pragma once
// Per-frame updates and timed callbacks of nodes. Adding or removing entries from inside a callback
// is safe: a removed entry never runs again, an added one runs from the next frame on.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Node;

class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    // Runs one frame of `dt` seconds (already multiplied by the time scale): every unpaused
    // per-frame update in the order it was scheduled, then the timers in the order they were added.
    void update(float dt);

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    // A repeat of Node::kRepeatForever never ends; otherwise the callback runs repeat + 1 times.
    // Scheduling an existing key of the same target replaces its interval, repeat and delay.
    void schedule(Node* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                  float delay);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Drops the per-frame update and all timers of the target.
    void unscheduleAll(Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Systems that must run every frame before any node (the action manager): by order of adding.
    void addSystemUpdate(Callback callback) { systems_.push_back(std::move(callback)); }
    void clearSystemUpdates() { systems_.clear(); }

  private:
    struct Timer {
        Node* target;
        std::string key;
        Callback callback;
        float interval;
        unsigned repeat;
        float delay;
        float elapsed = 0;
        unsigned timesRun = 0;
        bool delayDone = false;
        bool removed = false;
    };
    struct UpdateEntry {
        Node* target;
        bool removed = false;
    };

    Timer* findTimer(const Node* target, const std::string& key);
    const Timer* findTimer(const Node* target, const std::string& key) const;
    void runTimer(Timer& timer, float dt);
    void sweep();

    std::vector<Callback> systems_;
    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    std::vector<Timer> pendingTimers_;
    std::unordered_set<const Node*> paused_;
    bool updating_ = false;
};

}  // namespace engine
