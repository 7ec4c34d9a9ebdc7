#pragma once
// Easings: the inner action runs over the same time, but its progress follows a curve instead of a
// straight line. The curves start at 0 and end at 1 exactly, so the inner action's end stays exact.

#include "engine/core/action.h"

namespace engine {

class ActionEase : public ActionInterval {
  public:
    bool init(ActionInterval* inner);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

  protected:
    // The inner action's progress at the easing's progress t.
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
};

// Slow start: 1 - cos(t * pi / 2).
class EaseSineIn : public ActionEase {
  public:
    static RefPtr<EaseSineIn> create(ActionInterval* inner) { return makeRef<EaseSineIn>(inner); }
    RefPtr<Action> clone() const override { return create(cloneOf(*inner_)); }

  protected:
    float ease(float t) const override;
};

// Slow end: sin(t * pi / 2).
class EaseSineOut : public ActionEase {
  public:
    static RefPtr<EaseSineOut> create(ActionInterval* inner) { return makeRef<EaseSineOut>(inner); }
    RefPtr<Action> clone() const override { return create(cloneOf(*inner_)); }

  protected:
    float ease(float t) const override;
};

// Slow start and end: (1 - cos(t * pi)) / 2.
class EaseSineInOut : public ActionEase {
  public:
    static RefPtr<EaseSineInOut> create(ActionInterval* inner) { return makeRef<EaseSineInOut>(inner); }
    RefPtr<Action> clone() const override { return create(cloneOf(*inner_)); }

  protected:
    float ease(float t) const override;
};

}  // namespace engine
