#pragma once
// Actions that happen at once: showing, hiding, calling back and removing the node. In a sequence
// they mark the moments between the timed parts.

#include <functional>

#include "engine/core/action.h"

namespace engine {

class Show : public ActionInstant {
  public:
    static RefPtr<Show> create() { return makeRef<Show>(); }
    bool init() { return true; }
    RefPtr<Action> clone() const override { return create(); }
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    static RefPtr<Hide> create() { return makeRef<Hide>(); }
    bool init() { return true; }
    RefPtr<Action> clone() const override { return create(); }
    void update(float t) override;
};

// Calls a function. The function may stop this action, every action of the node, or remove the node.
class CallFunc : public ActionInstant {
  public:
    static RefPtr<CallFunc> create(std::function<void()> function);
    bool init(std::function<void()> function);
    RefPtr<Action> clone() const override { return create(function_); }
    void update(float t) override;

  private:
    std::function<void()> function_;
};

// Takes the node out of its parent; with cleanup (the default) its actions and callbacks stop too.
class RemoveSelf : public ActionInstant {
  public:
    static RefPtr<RemoveSelf> create(bool cleanup = true) { return makeRef<RemoveSelf>(cleanup); }
    bool init(bool cleanup);
    RefPtr<Action> clone() const override { return create(cleanup_); }
    void update(float t) override;

  private:
    bool cleanup_ = true;
};

}  // namespace engine
