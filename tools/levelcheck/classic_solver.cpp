#include "tools/levelcheck/classic_solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "tools/levelcheck/classic_bound.h"

// A* over the states of classic_rules.h, every step costing one, guided by ClassicBound. The queue
// holds states by fewest steps so far plus bound. Since the bound never overstates, the first
// cleared pyramid to leave the queue is reached in the fewest steps; a state found again in fewer
// steps is queued again, and never below the queue's current place, which keeps that true even
// where the bound falls by more than one in a step. When the queue runs dry, every state reachable
// from the deal has been seen, apart from those the bound proves dead and those the dominance rules
// of ClassicMoves set aside, and the deal is unsolvable.
//
// The table of states has a ceiling. A deal that reaches it is solved again by iterative deepening
// (DeepeningSearch), which keeps only the path it walks and a cache of the same size: just as exact,
// and slower, since it walks again what the cache has forgotten.

namespace levelcheck {
namespace {

// No sequence of steps is longer: every removal takes a card, the stock is drawn through at most
// three times, and there are two recycles.
constexpr int kMostSteps = kDeckCards + (kMaxRecycles + 1) * kStockCards + kMaxRecycles;

// The steps worth trying from a state, each with what it costs.
class ClassicMoves {
  public:
    explicit ClassicMoves(const ClassicRules& rules) : rules_(rules) {}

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
    void forEach(const ClassicState& state, Reach&& reach) const {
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
  private:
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
};

// Per state key: the fewest steps found so far and whether the state was expanded with them.
// Open addressing with linear probing, the key and what is known of it in one slot, so that a look-up
// touches one place in memory. The slot comes from the key less its recycles, so that the same piles
// with another number of recycles, which the dominance test looks up next, lie beside it.
class StateTable {
  public:
    explicit StateTable(size_t capacity) : capacity_(capacity) { resize(1 << 14); }

    // Whether a key was turned away at the ceiling: the table no longer knows every state reached.
    bool overflowed() const { return overflowed_; }

    // Records the steps for the key unless it is known with as few; says whether it recorded.
    bool improve(uint64_t key, int steps) {
        Slot* slot = find(key);
        if (slot->key() == key) {
            if (slot->steps() <= steps) return false;
        } else {
            if (size_ == capacity_) {
                overflowed_ = true;
                return false;
            }
            if ((size_ + 1) * 2 > slots_.size()) {
                resize(slots_.size() * 2);
                slot = find(key);
            }
            slot->setKey(key);
            ++size_;
        }
        slot->info = static_cast<uint8_t>(steps);
        return true;
    }

    bool reachedWithin(uint64_t key, int steps) const {
        const Slot* slot = find(key);
        return slot->key() == key && slot->steps() <= steps;
    }

    // The steps of a recorded key, once: nullopt when it was already expanded with them.
    std::optional<int> expand(uint64_t key) {
        Slot* slot = find(key);
        if (slot->info & kExpanded) return std::nullopt;
        slot->info |= kExpanded;
        return slot->steps();
    }

    size_t size() const { return size_; }

    // Asks the processor to fetch the key's first slot, which a look-up will soon read.
    void prefetch(uint64_t key) const { __builtin_prefetch(&slots_[home(key)]); }

  private:
    // Steps take seven bits (kMostSteps), the eighth says whether the state was expanded.
    static constexpr uint8_t kExpanded = 0x80;
    static_assert(kMostSteps < kExpanded);
    static constexpr uint64_t kRecycleBits = uint64_t{3} << ClassicState::kRecyclesShift;

    // Twelve bytes: the key in two halves keeps the slot at the alignment of four.
    struct Slot {
        // No state key has its top bit set.
        static constexpr uint32_t kEmptyHigh = ~uint32_t{0};

        uint32_t low = 0;
        uint32_t high = kEmptyHigh;
        uint8_t info = 0;

        uint64_t key() const { return uint64_t{high} << 32 | low; }
        void setKey(uint64_t key) {
            low = static_cast<uint32_t>(key);
            high = static_cast<uint32_t>(key >> 32);
        }
        bool empty() const { return high == kEmptyHigh; }
        int steps() const { return info & ~kExpanded; }
    };

    size_t home(uint64_t key) const { return ((key & ~kRecycleBits) * 0x9E3779B97F4A7C15ULL) >> shift_; }
    Slot* find(uint64_t key) { return const_cast<Slot*>(std::as_const(*this).find(key)); }
    const Slot* find(uint64_t key) const {
        const size_t mask = slots_.size() - 1;
        size_t at = home(key);
        while (slots_[at].key() != key && !slots_[at].empty()) at = (at + 1) & mask;
        return &slots_[at];
    }

    void resize(size_t count) {
        std::vector<Slot> old(count);
        old.swap(slots_);
        shift_ = 64 - std::countr_zero(count);
        for (const Slot& slot : old) {
            if (!slot.empty()) *find(slot.key()) = slot;
        }
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
    size_t capacity_;
    bool overflowed_ = false;
    int shift_ = 0;
};

// States by fewest steps so far plus bound, one bucket per sum. Within a bucket the states reached in
// the most steps come first: with the same sum they are the nearest to a win the bound foresees, so
// the last bucket, the one that holds the win, is mostly skipped.
class StateQueue {
  public:
    void push(size_t place, int steps, uint64_t key) {
        if (place >= buckets_.size()) buckets_.resize(place + 1);
        std::vector<std::vector<uint64_t>>& bucket = buckets_[place];
        if (static_cast<size_t>(steps) >= bucket.size()) bucket.resize(steps + 1);
        bucket[steps].push_back(key);
    }

    // The next state of the bucket, nullopt once it is empty.
    std::optional<uint64_t> pop(size_t place) {
        std::vector<std::vector<uint64_t>>& bucket = buckets_[place];
        while (!bucket.empty() && bucket.back().empty()) bucket.pop_back();
        if (bucket.empty()) return std::nullopt;
        const uint64_t key = bucket.back().back();
        bucket.back().pop_back();
        return key;
    }

    size_t places() const { return buckets_.size(); }

  private:
    std::vector<std::vector<std::vector<uint64_t>>> buckets_;
};

class Search {
  public:
    Search(const ClassicRules& rules, const ClassicBound& bound, size_t maxStates)
        : moves_(rules), bound_(bound), table_(maxStates) {}

    // nullopt when the table reached its ceiling before the answer.
    std::optional<ClassicSolution> run(const ClassicState& start) {
        const int startBound = bound_.stepsLeft(start);
        if (startBound == ClassicBound::kDead) return ClassicSolution{false, 0, 1};
        if (!table_.improve(start.key(), 0)) return std::nullopt;
        queue_.push(startBound, 0, start.key());
        for (place_ = startBound; place_ < queue_.places(); ++place_) {
            while (const std::optional<uint64_t> key = queue_.pop(place_)) {
                const std::optional<int> steps = table_.expand(*key);
                if (!steps) continue;
                const ClassicState state = ClassicState::fromKey(*key);
                if (ClassicRules::cleared(state)) return ClassicSolution{true, *steps, table_.size()};
                // The successors are gathered first and their table slots fetched ahead, so that the
                // memory waits of their look-ups overlap.
                successors_.clear();
                moves_.forEach(state, [&](const ClassicState& next, int cost) {
                    successors_.push_back({next, cost});
                    table_.prefetch(next.key());
                });
                for (const auto& [next, cost] : successors_) reach(next, *steps + cost);
                if (table_.overflowed()) return std::nullopt;
            }
        }
        return ClassicSolution{false, 0, table_.size()};
    }

    // No win is shorter than this: every state whose steps and bound add up to less was expanded.
    int fewestStepsLeftOpen() const { return static_cast<int>(place_); }

  private:
    void reach(const ClassicState& state, int steps) {
        // A dead state stays in the table too, so that meeting it again costs no bound.
        if (dominatedByFewerRecycles(state, steps) || !table_.improve(state.key(), steps)) return;
        const int bound = bound_.stepsLeft(state);
        if (bound != ClassicBound::kDead)
            queue_.push(std::max<size_t>(steps + bound, place_), steps, state.key());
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

    ClassicMoves moves_;
    const ClassicBound& bound_;
    StateTable table_;
    StateQueue queue_;
    std::vector<std::pair<ClassicState, int>> successors_;  // of the state being expanded, with their costs
    size_t place_ = 0;                                      // the queue's current place
};

// Iterative deepening on the bound: depth-first walks that give up on a state once its steps and
// bound add up to more than the walk's limit, the limit rising each time to the least sum a walk
// gave up on. The first walk that clears the pyramid has found the fewest steps; a walk that gives up
// on nothing proves the deal unsolvable. A cache of states met in the current walk, with the fewest
// steps they were met in, skips a state met again in no fewer; forgetting a state only costs time.
class DeepeningSearch {
  public:
    DeepeningSearch(const ClassicRules& rules, const ClassicBound& bound, size_t cacheSlots)
        : moves_(rules), bound_(bound), cache_(std::bit_floor(std::max<size_t>(cacheSlots, 2))) {}

    ClassicSolution run(const ClassicState& start, int fewestSteps) {
        for (limit_ = fewestSteps; limit_ <= kMostSteps; limit_ = nextLimit_) {
            nextLimit_ = kNoLimit;
            ++walk_;
            if (walk(start, 0)) return ClassicSolution{true, limit_, visited_};
            if (nextLimit_ == kNoLimit) break;
        }
        return ClassicSolution{false, 0, visited_};
    }

  private:
    static constexpr int kNoLimit = kMostSteps + 1;

    struct CacheEntry {
        uint64_t key = 0;
        uint32_t walk = 0;  // which walk met it; entries of earlier walks are stale
        int steps = 0;
    };

    // Whether the pyramid can be cleared from the state within the limit.
    bool walk(const ClassicState& state, int steps) {
        if (ClassicRules::cleared(state)) return true;
        CacheEntry& entry =
            cache_[(state.key() * 0x9E3779B97F4A7C15ULL) >> (64 - std::countr_zero(cache_.size()))];
        if (entry.walk == walk_ && entry.key == state.key() && entry.steps <= steps) return false;
        entry = {state.key(), walk_, steps};
        ++visited_;
        bool cleared = false;
        moves_.forEach(state, [&](const ClassicState& next, int cost) {
            if (cleared) return;
            const int bound = bound_.stepsLeft(next);
            if (bound == ClassicBound::kDead) return;
            const int sum = steps + cost + bound;
            if (sum > limit_) {
                nextLimit_ = std::min(nextLimit_, sum);
                return;
            }
            cleared = walk(next, steps + cost);
        });
        return cleared;
    }

    ClassicMoves moves_;
    const ClassicBound& bound_;
    std::vector<CacheEntry> cache_;
    uint32_t walk_ = 0;
    int limit_ = 0;
    int nextLimit_ = 0;
    size_t visited_ = 0;
};

}  // namespace

ClassicSolution solveClassic(const ClassicRules& rules, const ClassicState& from, size_t maxStates) {
    const ClassicBound bound(rules);
    int fewestSteps = 0;
    {
        // Its table goes before the walks' cache comes.
        Search search(rules, bound, maxStates);
        if (const std::optional<ClassicSolution> solution = search.run(from)) return *solution;
        fewestSteps = search.fewestStepsLeftOpen();
    }
    return DeepeningSearch(rules, bound, maxStates).run(from, fewestSteps);
}

ClassicSolution solveClassic(const ClassicDeck& deck) {
    const ClassicRules rules(deck);
    return solveClassic(rules, rules.start());
}

}  // namespace levelcheck
