#include "engine/core/event_channel.h"

#include <algorithm>
#include <iterator>

namespace engine {

EventChannel* EventChannel::getInstance() {
    // Never destroyed: node destructors that run during process exit still unregister here.
    static auto* channel = new EventChannel();
    return channel;
}

void EventChannel::add(std::type_index type, const void* owner, ErasedCallback callback) {
    for (Listener& listener : listeners_) {
        if (!listener.removed && listener.owner == owner && listener.type == type) {
            listener.callback = std::move(callback);
            return;
        }
    }
    listeners_.push_back({type, owner, std::move(callback)});
}

void EventChannel::remove(std::type_index type, const void* owner) {
    for (Listener& listener : listeners_) {
        if (listener.owner == owner && listener.type == type) listener.removed = true;
    }
    sweep();
}

void EventChannel::removeListeners(const void* owner) {
    bool any = false;
    for (Listener& listener : listeners_) {
        if (listener.owner == owner && !listener.removed) {
            listener.removed = true;
            any = true;
        }
    }
    if (any) sweep();
}

void EventChannel::dispatch(const PostedEvent& posted, const void* event) {
    if (recorder_) recorder_(posted);
    ++posting_;
    // Those added by a callback land past `count` and wait for the next post.
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
        if (listeners_[i].removed || listeners_[i].type != posted.type) continue;
        ErasedCallback callback = listeners_[i].callback;  // the list may grow while it runs
        callback(event);
    }
    --posting_;
    sweep();
}

size_t EventChannel::count(std::type_index type) const {
    return std::ranges::count_if(
        listeners_, [&](const Listener& listener) { return !listener.removed && listener.type == type; });
}

void EventChannel::clear() {
    for (Listener& listener : listeners_) listener.removed = true;
    sweep();
}

void EventChannel::sweep() {
    if (posting_ > 0) return;
    // The iterator form: clang 14 cannot compile the subrange the ranges form returns.
    auto removed = std::stable_partition(listeners_.begin(), listeners_.end(),
                                         [](const Listener& listener) { return !listener.removed; });
    // Destroyed only once the list is whole again: a callback may hold the last reference to a node,
    // whose destructor comes back here to remove its own listeners.
    std::vector<Listener> dropped(std::make_move_iterator(removed),
                                  std::make_move_iterator(listeners_.end()));
    listeners_.erase(removed, listeners_.end());
}

}  // namespace engine
