#pragma once
// The fewest steps that clear the pyramid of a classic deal (see classic_rules.h for what a step
// is), or the proof that no sequence of steps does.

#include <cstddef>

#include "tools/levelcheck/classic_deck.h"
#include "tools/levelcheck/classic_rules.h"

namespace levelcheck {

struct ClassicSolution {
    bool solvable = false;
    int steps = 0;  // the fewest, when solvable
    std::size_t states =
        0;  // states the search reached (or walked, past the ceiling), to see what a deal costs
};

// The search keeps at most this many states in memory, about 270 MB with its queue. A deal that needs more is
// solved again by a search that keeps no more than that, just as exact but slower.
constexpr std::size_t kClassicMaxStates = std::size_t{1} << 23;

ClassicSolution solveClassic(const ClassicDeck& deck);
// From any state of the deal's rules, e.g. part way through a game.
ClassicSolution solveClassic(const ClassicRules& rules, const ClassicState& from,
                             std::size_t maxStates = kClassicMaxStates);

}  // namespace levelcheck
