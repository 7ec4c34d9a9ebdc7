#pragma once
// Typed events between screens and dialogs that do not own each other. An event is a struct type
// that names itself for the record:
//
//     struct CoinsWon {
//         static constexpr std::string_view kName = "coinsWon";
//         int coins = 0;
//     };
//
// A listener hears the posts of one event type and is held under an owner (usually the node that
// listens), by which it is removed; a node's listeners go with the node. Posting while listeners are
// added or removed (also from inside a callback) is safe: a listener removed during a post is not
// called afterwards, one added during a post hears from the next post on.

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

template <class E>
concept Event = std::is_class_v<E> && requires {
    { E::kName } -> std::convertible_to<std::string_view>;
};

// A post as the post recorder hears it: equal to another of the same event type.
struct PostedEvent {
    std::type_index type;
    std::string_view name;

    template <Event E>
    static PostedEvent of() {
        return {typeid(E), E::kName};
    }
    bool operator==(const PostedEvent& other) const { return type == other.type; }
};

class EventChannel {
  public:
    using PostRecorder = std::function<void(const PostedEvent& posted)>;

    static EventChannel* getInstance();

    // One listener per owner and event type; listening again replaces its callback. The callback
    // takes the event (const E&) or nothing.
    template <Event E, class Callback>
    requires std::invocable<Callback&, const E&> || std::invocable<Callback&>
    void listen(const void* owner, Callback callback) {
        add(typeid(E), owner, [callback = std::move(callback)](const void* event) mutable {
            if constexpr (std::invocable<Callback&, const E&>) {
                callback(*static_cast<const E*>(event));
            } else {
                callback();
            }
        });
    }
    template <Event E>
    void stopListening(const void* owner) {
        remove(typeid(E), owner);
    }
    void removeListeners(const void* owner);

    template <Event E>
    void post(const E& event) {
        dispatch(PostedEvent::of<E>(), &event);
    }
    template <Event E>
    size_t listenerCount() const {
        return count(typeid(E));
    }
    // Removes every listener (a test's clean slate).
    void clear();
    // Hears every post before its listeners do (the scenario runner lists them); an empty recorder
    // stops the recording.
    void setPostRecorder(PostRecorder recorder) { recorder_ = std::move(recorder); }

  private:
    using ErasedCallback = std::function<void(const void* event)>;

    void add(std::type_index type, const void* owner, ErasedCallback callback);
    void remove(std::type_index type, const void* owner);
    void dispatch(const PostedEvent& posted, const void* event);
    size_t count(std::type_index type) const;
    // Drops removed listeners once no post is running.
    void sweep();

    struct Listener {
        std::type_index type;
        const void* owner;
        ErasedCallback callback;
        bool removed = false;
    };
    std::vector<Listener> listeners_;
    int posting_ = 0;
    PostRecorder recorder_;
};

// Posts `event` through the one channel.
template <Event E>
void postEvent(const E& event) {
    EventChannel::getInstance()->post(event);
}

}  // namespace engine
