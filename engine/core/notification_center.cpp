#include "engine/core/notification_center.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    // Never destroyed: node destructors that run during process exit still unregister here.
    static auto* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, Callback callback) {
    for (auto& o : observations_) {
        if (!o.removed && o.observer == observer && o.name == name) {
            o.callback = std::move(callback);
            return;
        }
    }
    observations_.push_back({observer, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    for (auto& o : observations_) {
        if (o.observer == observer && o.name == name) o.removed = true;
    }
    sweep();
}

void NotificationCenter::removeAllObservers(const void* observer) {
    bool any = false;
    for (auto& o : observations_) {
        if (o.observer == observer && !o.removed) {
            o.removed = true;
            any = true;
        }
    }
    if (any) sweep();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    if (recorder_) recorder_(name);
    ++posting_;
    // Those added by a callback land past `count` and wait for the next post.
    const size_t count = observations_.size();
    for (size_t i = 0; i < count; ++i) {
        if (observations_[i].removed || observations_[i].name != name) continue;
        Callback callback = observations_[i].callback;  // the list may grow while it runs
        callback(object);
    }
    --posting_;
    sweep();
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return std::ranges::count_if(observations_,
                                 [&](const Observation& o) { return !o.removed && o.name == name; });
}

void NotificationCenter::clear() {
    for (auto& o : observations_) o.removed = true;
    sweep();
}

void NotificationCenter::sweep() {
    if (posting_ > 0) return;
    // The iterator form: clang 14 cannot compile the subrange the ranges form returns.
    auto removed = std::stable_partition(observations_.begin(), observations_.end(),
                                         [](const Observation& o) { return !o.removed; });
    // Destroyed only once the list is whole again: a callback may hold the last reference to a node,
    // whose destructor comes back here to remove its own observations.
    std::vector<Observation> dropped(std::make_move_iterator(removed),
                                     std::make_move_iterator(observations_.end()));
    observations_.erase(removed, observations_.end());
}

}  // namespace engine
