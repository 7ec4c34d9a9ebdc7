#pragma once
// Actions made of other actions: one after another, side by side, repeated. Each part is started,
// driven to its exact end and stopped exactly once per run, even when one frame spans several
// parts, and a part's callback may stop the whole action or remove its node.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/action.h"

namespace engine {

using FiniteTimeActions = std::vector<RefPtr<FiniteTimeAction>>;

// The parts one after another; its duration is their sum. Zero-length parts happen at their moment.
class Sequence : public ActionInterval {
  public:
    static RefPtr<Sequence> create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    static RefPtr<Sequence> create(FiniteTimeActions actions);
    bool init(FiniteTimeActions actions);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    FiniteTimeActions actions_;
    std::vector<float> ends_;  // when each part ends, from the start of the sequence
    size_t current_ = 0;       // the part that runs now; all before it are done
    bool currentStarted_ = false;
};

// The parts side by side, all starting together; its duration is the longest part's.
class Spawn : public ActionInterval {
  public:
    static RefPtr<Spawn> create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    static RefPtr<Spawn> create(FiniteTimeActions actions);
    bool init(FiniteTimeActions actions);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    FiniteTimeActions actions_;
    std::vector<bool> finished_;
};

// The inner action `times` times in a row; each run starts from the node's state at that moment.
class Repeat : public ActionInterval {
  public:
    static RefPtr<Repeat> create(FiniteTimeAction* inner, unsigned times);
    bool init(FiniteTimeAction* inner, unsigned times);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned completed_ = 0;
};

// The inner action again and again until stopped. Time left over at the end of a run goes to the
// next run, so a repeat keeps its rhythm; a zero-length inner action runs once per frame.
class RepeatForever : public Action {
  public:
    static RefPtr<RepeatForever> create(ActionInterval* inner);
    bool init(ActionInterval* inner);

    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

  private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
