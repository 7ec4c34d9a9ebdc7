#include "tools/levelcheck/classic_solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/levelcheck/classic_bound.h"

// A* over the states of classic_rules.h, every step costing one, guided by ClassicBound. The queue
// holds states by fewest steps so far plus bound. Since the bound never overstates, the first
// cleared pyramid to leave the queue is reached in the fewest steps; a state found again in fewer
// steps is queued again, and never below the queue's current place, which keeps that true even
// where the bound falls by more than one in a step. When the queue runs dry, every state reachable
// from the deal has been seen, apart from those the bound proves dead and those the dominance rules
// of successors() set aside, and the deal is unsolvable.

namespace levelcheck {
namespace {

// Per state key: the fewest steps found so far and whether the state was expanded with them.
// Open addressing with linear probing.
class StateTable {
  public:
    StateTable() { resize(1 << 12); }

    // Records the steps for the key unless it is known with as few; says whether it recorded.
    bool improve(uint64_t key, int steps) {
        size_t slot = find(key);
        if (keys_[slot] == key) {
            if (steps_[slot] <= steps) return false;
        } else {
            if ((size_ + 1) * 2 > keys_.size()) {
                resize(keys_.size() * 2);
                slot = find(key);
            }
            keys_[slot] = key;
            ++size_;
        }
        steps_[slot] = static_cast<uint8_t>(steps);
        expanded_[slot] = false;
        return true;
    }

    bool reachedWithin(uint64_t key, int steps) const {
        const size_t slot = find(key);
        return keys_[slot] == key && steps_[slot] <= steps;
    }

    // The steps of a recorded key, once: nullopt when it was already expanded with them.
    std::optional<int> expand(uint64_t key) {
        const size_t slot = find(key);
        if (expanded_[slot]) return std::nullopt;
        expanded_[slot] = true;
        return steps_[slot];
    }

    size_t size() const { return size_; }

  private:
    // No state key has its top bit set.
    static constexpr uint64_t kEmpty = ~uint64_t{0};

    size_t find(uint64_t key) const {
        const size_t mask = keys_.size() - 1;
        size_t slot = (key * 0x9E3779B97F4A7C15ULL) >> shift_;
        while (keys_[slot] != key && keys_[slot] != kEmpty) slot = (slot + 1) & mask;
        return slot;
    }

    void resize(size_t capacity) {
        std::vector<uint64_t> oldKeys(capacity, kEmpty);
        std::vector<uint8_t> oldSteps(capacity);
        std::vector<bool> oldExpanded(capacity);
        oldKeys.swap(keys_);
        oldSteps.swap(steps_);
        oldExpanded.swap(expanded_);
        shift_ = 64 - std::countr_zero(capacity);
        for (size_t slot = 0; slot < oldKeys.size(); ++slot) {
            if (oldKeys[slot] == kEmpty) continue;
            const size_t to = find(oldKeys[slot]);
            keys_[to] = oldKeys[slot];
            steps_[to] = oldSteps[slot];
            expanded_[to] = oldExpanded[slot];
        }
    }

    std::vector<uint64_t> keys_;
    std::vector<uint8_t> steps_;
    std::vector<bool> expanded_;
    size_t size_ = 0;
    int shift_ = 0;
};

class Search {
  public:
    explicit Search(const ClassicRules& rules) : rules_(rules), bound_(rules) {}

    ClassicSolution run(const ClassicState& start) {
        const int startBound = bound_.stepsLeft(start);
        if (startBound == ClassicBound::kDead) return {false, 0, 1};
        table_.improve(start.key(), 0);
        push(startBound, start.key());
        for (place_ = startBound; place_ < queue_.size(); ++place_) {
            while (!queue_[place_].empty()) {
                const uint64_t key = queue_[place_].back();
                queue_[place_].pop_back();
                const std::optional<int> steps = table_.expand(key);
                if (!steps) continue;
                const ClassicState state = ClassicState::fromKey(key);
                if (ClassicRules::cleared(state)) return {true, *steps, table_.size()};
                successors(state, [&](const ClassicState& next, int cost) { reach(next, *steps + cost); });
            }
        }
        return {false, 0, table_.size()};
    }

  private:
    void reach(const ClassicState& state, int steps) {
        // A dead state stays in the table too, so that meeting it again costs no bound.
        if (dominatedByFewerRecycles(state, steps) || !table_.improve(state.key(), steps)) return;
        const int bound = bound_.stepsLeft(state);
        if (bound != ClassicBound::kDead) push(std::max<size_t>(steps + bound, place_), state.key());
    }

    // The same piles and pyramid with fewer recycles used, reached in no more steps, allow every step
    // this state allows.
    bool dominatedByFewerRecycles(ClassicState state, int steps) const {
        while (state.recycles > 0) {
            --state.recycles;
            if (table_.reachedWithin(state.key(), steps)) return true;
        }
        return false;
    }

    void push(size_t place, uint64_t key) {
        if (place >= queue_.size()) queue_.resize(place + 1);
        queue_[place].push_back(key);
    }

    // The steps from the state, less those that never shorten the way, with draws folded into the
    // step that follows them: a run of k draws and then a removal of the stock's top card is one move
    // of k + 1 steps, and so is a run of draws to the stock's end and a recycle.
    //
    // That loses nothing. A removal of pyramid cards alone can move before any draw just before it (it
    // needs nothing of the stock, and the draw nothing of the pyramid), so some shortest win has every
    // run of draws followed by a removal from the stock or the waste, or by a recycle. After a draw,
    // the waste's top is the card just drawn, and taking it from the waste is never better than taking
    // it from the stock's top a draw earlier, which leaves the same state. So a run of draws ends in a
    // removal of the stock's top, or in a recycle.
    //
    // A forced removal (see forcedRemoval) is the only successor. A king on top of the stock is never
    // drawn: drawing it and removing it each cost one step, and the state without the king can copy
    // every later step of the one with it on the waste, leaving out the steps that touch the king.
    template <class Reach>
    void successors(const ClassicState& state, Reach&& reach) const {
        if (const std::optional<ClassicState> forced = forcedRemoval(state)) {
            reach(*forced, 1);
            return;
        }
        const uint32_t open = ClassicRules::uncovered(state.pyramid);
        const auto oneStep = [&](const ClassicState& next) { reach(next, 1); };
        rules_.forEachPyramidRemoval(state, open, oneStep);
        rules_.forEachWasteTopRemoval(state, open, oneStep);
        ClassicState drawn = state;
        int steps = 1;
        for (int top = ClassicRules::stockTop(drawn); top >= 0; top = ClassicRules::stockTop(drawn)) {
            rules_.forEachStockTopRemoval(drawn, open, [&](const ClassicState& next) { reach(next, steps); });
            if (rules_.stockRank(top) == kKing) return;
            drawn = ClassicRules::drawn(drawn);
            ++steps;
        }
        if (ClassicRules::wasteTop(drawn) >= 0 && drawn.recycles < kMaxRecycles) {
            reach(ClassicRules::recycled(drawn), steps);
        }
    }

    // A removal that some shortest win makes first, when there is one: an uncovered pyramid king, or
    // an uncovered pyramid card together with the one card left that it could ever be paired with,
    // when that card is playable now. Every win must make that removal some time; making it first
    // keeps every other step of the win legal (it only uncovers pyramid cards, and the stock and
    // waste lose a card that no other step uses), so the same win less the steps that only moved
    // that card is no longer.
    std::optional<ClassicState> forcedRemoval(const ClassicState& state) const {
        const uint32_t open = ClassicRules::uncovered(state.pyramid);
        const uint32_t openKings = open & rules_.pyramidCardsOfRank(kKing);
        if (openKings != 0) return ClassicRules::removed(state, openKings & -openKings, 0);
        const int top = ClassicRules::stockTop(state);
        const int waste = ClassicRules::wasteTop(state);
        const uint32_t playableStock = (top >= 0 ? 1u << top : 0) | (waste >= 0 ? 1u << waste : 0);
        for (uint32_t cards = open; cards != 0; cards &= cards - 1) {
            const int i = std::countr_zero(cards);
            const int partner = kPairSum - rules_.pyramidRank(i);
            const uint32_t pyramidPartners =
                state.pyramid & rules_.pyramidCardsOfRank(partner) & ~ClassicRules::unpairable(i);
            const uint32_t stockPartners = state.inPlay & rules_.stockCardsOfRank(partner);
            if (std::popcount(pyramidPartners) + std::popcount(stockPartners) != 1) continue;
            if (pyramidPartners & open) return ClassicRules::removed(state, (1u << i) | pyramidPartners, 0);
            if (stockPartners & playableStock) return ClassicRules::removed(state, 1u << i, stockPartners);
        }
        return std::nullopt;
    }

    const ClassicRules& rules_;
    ClassicBound bound_;
    StateTable table_;
    std::vector<std::vector<uint64_t>> queue_;  // by fewest steps so far plus bound
    size_t place_ = 0;                          // the queue's current place
};

}  // namespace

ClassicSolution solveClassic(const ClassicRules& rules, const ClassicState& from) {
    return Search(rules).run(from);
}

ClassicSolution solveClassic(const ClassicDeck& deck) {
    const ClassicRules rules(deck);
    return solveClassic(rules, rules.start());
}

}  // namespace levelcheck
