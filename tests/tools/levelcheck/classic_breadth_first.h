#pragma once
// The classic tests' yardstick: the fewest steps by plain breadth-first search over every legal step,
// with no bound and no pruning, and random positions to compare the solver and its bound on.

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/base/random.h"
#include "tools/levelcheck/classic_solver.h"

namespace levelcheck {

// nullopt when the state space is larger than `limit` states.
inline std::optional<ClassicSolution> breadthFirst(const ClassicRules& rules, const ClassicState& from,
                                                   size_t limit) {
    std::unordered_map<uint64_t, int> steps{{from.key(), 0}};
    std::deque<ClassicState> queue{from};
    while (!queue.empty()) {
        const ClassicState state = queue.front();
        queue.pop_front();
        const int here = steps[state.key()];
        if (ClassicRules::cleared(state)) return ClassicSolution{true, here, steps.size()};
        rules.forEachMove(state, [&](ClassicMove, const ClassicState& next) {
            if (steps.emplace(next.key(), here + 1).second) queue.push_back(next);
        });
        if (steps.size() > limit) return std::nullopt;
    }
    return ClassicSolution{false, 0, steps.size()};
}

// A position part way through a random deal, reached by random legal steps.
inline ClassicState randomPosition(const ClassicRules& rules, common::Random& random, int steps) {
    ClassicState state = rules.start();
    for (int step = 0; step < steps && !ClassicRules::cleared(state); ++step) {
        std::vector<ClassicState> next;
        rules.forEachMove(state, [&](ClassicMove, const ClassicState& after) { next.push_back(after); });
        if (next.empty()) break;
        state = next[random.below(static_cast<int>(next.size()))];
    }
    return state;
}

}  // namespace levelcheck
