#pragma once
// What the in-game boosters did, and the two small rules they lean on. The boosters themselves are
// Table members (boosters.cpp): the shuffle deals new values to every card in play, the joker adds a
// card on top of the waste, the fireworks choose up to five targets that the caller then fires.

#include <array>
#include <vector>

#include "table/rules/geometry.h"
#include "table/rules/results.h"

namespace rules {

// A shuffle. Every card on the table or in a pile took part: it lies face down now, the open piles
// are back in the stock, and its waiting bonus is gone.
struct ShuffleResult {
    std::array<int, 2> dropped{-1, -1};  // selections put down
    std::vector<int> cards;              // the cards that took part, in card order
    // Per card of `cards`, its two offsets (0 to 60) in the heap the cards are swept into first. They
    // are drawn before the new values, from the same source, so a seeded game replays exactly.
    std::vector<std::array<int, 2>> scatter;
    std::vector<int> bonusesCleared;  // cards whose bonus label or coin icon must go
    // The last plain table card and the first plain pile card, dealt values of one rank so that a
    // pair is sure to come; -1 when no such pairing was made.
    CardPair pairedCards;
};

// The joker booster's card, now on top of the waste.
struct JokerResult {
    std::array<int, 2> dropped{-1, -1};
    int joker = -1;
};

inline constexpr int kFireworkTargetSlots = 5;

// What the fireworks fire at, in firing order: pairs, or single cards (second -1) when the table
// offers no pair at all.
struct FireworkTargets {
    std::array<CardPair, kFireworkTargetSlots> targets;
    int count = 0;
    bool singles = false;
};

// The rotation (degrees, clockwise, 0 pointing up) of a rocket that moved by `motion` since the last
// frame. A rocket at rest (waiting to burst) keeps `lastAngle`.
float rocketAngle(Vec2 motion, float lastAngle);

}  // namespace rules
