#pragma once
// The events a test saw posted (through engine::EventChannel's post recorder): compared by type,
// printed by the names the scenario runner reports them by.

#include <algorithm>
#include <ostream>
#include <vector>

#include "common/events.h"
#include "engine/core/event_channel.h"

namespace engine {
inline void PrintTo(const PostedEvent& posted, std::ostream* out) {
    *out << posted.name;
}
}  // namespace engine

using PostedEvents = std::vector<engine::PostedEvent>;

// The posts of E..., in this order.
template <engine::Event... E>
PostedEvents postsOf() {
    return {engine::PostedEvent::of<E>()...};
}

// Posts an E (a function for a table of cases).
template <engine::Event E>
void post() {
    engine::postEvent(E{});
}

// How many of `posted` are an E.
template <engine::Event E>
int postsOfType(const PostedEvents& posted) {
    return static_cast<int>(std::ranges::count(posted, engine::PostedEvent::of<E>()));
}

// Records every post into `posted` while it lives.
class PostRecording {
  public:
    explicit PostRecording(PostedEvents& posted) {
        engine::EventChannel::getInstance()->setPostRecorder(
            [&posted](const engine::PostedEvent& event) { posted.push_back(event); });
    }
    ~PostRecording() { engine::EventChannel::getInstance()->setPostRecorder(nullptr); }
    PostRecording(const PostRecording&) = delete;
    PostRecording& operator=(const PostRecording&) = delete;
};
