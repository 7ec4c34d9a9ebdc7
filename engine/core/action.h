#pragma once
// Actions change a node over time: the action manager steps each running action once per frame until
// it is done. Finite actions are driven by their progress t in [0, 1]; every one of them is handed
// t = 1 exactly once, on its last step, so that it ends on its exact end value however far the last
// frame overshoots. Composite actions (sequences, repeats, easings) drive their parts the same way.
//
// An action runs on one node at a time. Actions are created by their static create(...), which gives
// back null when the arguments cannot make an action (a missing part, for instance).

#include "engine/core/ref.h"

namespace engine {

class Node;

class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    // A fresh, unstarted copy, to run the same action on another node.
    virtual RefPtr<Action> clone() const = 0;
    // Binds the action to its node and starts it from the beginning.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances the action by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Ends the action where it is; a stopped action has no target. Composites check for that after
    // each part, because a part's callback may stop the whole action.
    virtual void stop() { target_ = nullptr; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;

  private:
    int tag_ = kInvalidTag;
};

// clone() of a concrete action, typed as that action.
template <class T>
RefPtr<T> cloneOf(const T& action) {
    return RefPtr<T>(static_cast<T*>(action.clone().get()));
}

// An action of known length, driven by its progress.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    // Shows the state at progress t: 0 is the start, 1 the exact end.
    virtual void update(float t) = 0;

  protected:
    void setDuration(float seconds) { duration_ = seconds; }

  private:
    float duration_ = 0;
};

// An action that takes time: its progress is the elapsed time over the duration. A zero-length
// interval completes on its first step.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    float getElapsed() const { return static_cast<float>(elapsed_); }

  private:
    // Frame times add up in double: 60 float steps of 1/60 fall short of one second.
    double elapsed_ = 0;
    bool done_ = false;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  private:
    bool done_ = false;
};

// Runs another action faster (speed > 1) or slower: the inner action sees every dt times the speed.
class Speed : public Action {
  public:
    static RefPtr<Speed> create(Action* inner, float speed);
    bool init(Action* inner, float speed);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return inner_->isDone(); }
    void stop() override;

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

  private:
    RefPtr<Action> inner_;
    float speed_ = 1;
};

}  // namespace engine
