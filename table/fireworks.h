#pragma once
// The fireworks booster on the table: rockets from the bottom left, one pair (or single card) per
// target, fired one target after the other. The rules choose the targets; what a hit takes is the
// table's, through the callbacks it gives.

#include <array>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/sprite.h"
#include "table/rules/boosters.h"

class CardFlights;

class Fireworks {
  public:
    struct Hits {
        std::function<void(int card)> single;            // a single card the fireworks take alone
        std::function<void(rules::CardPair pair)> pair;  // a pair, taken as the player's match
        std::function<void()> done;                      // the last target has been taken
    };
    static constexpr int kRockets = 2 * rules::kFireworkTargetSlots;
    static constexpr int kFirstRocket = 1;
    static constexpr int kSecondRocket = 2;

    // The rockets are children of `layer`, which also runs the firing.
    Fireworks(engine::Node& layer, const CardFlights& cards, Hits hits);

    void start(const rules::FireworkTargets& targets);
    bool isRunning() const { return running_; }
    // Fires at the next target, or ends the fireworks when none is left.
    void fireAtNextTarget();
    // Launches rocket `rocketSlot` at `target`: role 1 is a target's first rocket, role 2 its second.
    void moveToTarget(engine::Vec2 target, int rocketSlot, int role);
    // Each frame: a flying rocket points along its way.
    void turnRockets();

  private:
    struct Rocket {
        engine::Sprite* sprite = nullptr;
        engine::Vec2 lastPosition;
        float angle = 0;
    };

    engine::Vec2 targetPoint(int card) const;
    void launchRocket(int rocketSlot, engine::Vec2 target);
    void burstAt(engine::Vec2 target);
    void landFirstRocket();
    void landSecondRocket();

    engine::Node& layer_;
    const CardFlights& cards_;
    Hits hits_;
    std::array<Rocket, kRockets> rockets_{};
    rules::FireworkTargets targets_;
    int index_ = 0;
    bool running_ = false;
};
