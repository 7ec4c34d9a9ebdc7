#pragma once
// Named notifications between screens and dialogs that do not own each other. Posting while
// observers are added or removed (also from inside a callback) is safe: an observer removed during a
// post is not called afterwards, one added during a post is called from the next post on.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
  public:
    using Callback = std::function<void(Ref* object)>;
    using PostRecorder = std::function<void(const std::string& name)>;

    static NotificationCenter* getInstance();

    // One observation per observer and name; adding the same pair again replaces its callback.
    void addObserver(const void* observer, const std::string& name, Callback callback);
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount(const std::string& name) const;
    void clear();
    // Hears the name of every post before its observers do (the scenario runner lists them); an
    // empty recorder stops the recording.
    void setPostRecorder(PostRecorder recorder) { recorder_ = std::move(recorder); }

  private:
    // Drops removed observations once no post is running.
    void sweep();

    struct Observation {
        const void* observer;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<Observation> observations_;
    int posting_ = 0;
    PostRecorder recorder_;
};

}  // namespace engine
