#pragma once
// The fewest steps that clear the pyramid of a classic deal (see classic_rules.h for what a step
// is), or the proof that no sequence of steps does.

#include <cstddef>

#include "tools/levelcheck/classic_deck.h"
#include "tools/levelcheck/classic_rules.h"

namespace levelcheck {

struct ClassicSolution {
    bool solvable = false;
    int steps = 0;           // the fewest, when solvable
    std::size_t states = 0;  // distinct states the search reached, to see what a deal costs
};

ClassicSolution solveClassic(const ClassicDeck& deck);
// From any state of the deal's rules, e.g. part way through a game.
ClassicSolution solveClassic(const ClassicRules& rules, const ClassicState& from);

}  // namespace levelcheck
