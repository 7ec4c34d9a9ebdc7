#pragma once
// The level solver: can a deal be cleared without boosters by a player who knows every card, and
// the highest score such a player reaches. It plays the game's own rules (rules::listMoves and
// rules::playMove on the deal's table). Each question goes first to beam searches, which keep only
// the best-ranked states of each level of moves and so reach deep into large tables, then to a
// depth-first search over the moves, which can prove what the beams could not:
//
// 1. Clearing: is there any line that empties the table? States already searched are kept by a
//    64-bit hash of the cards' places, kinds and values and the turnovers left, so each is searched
//    once; a revisit has nothing new to give.
// 2. Score, on cleared deals only: beams ranked by points and chain, then branch and bound from the
//    best score found. The key adds the colour chain and the labels waiting on cards (score is what
//    is compared); a state is cut when its score plus an optimistic bound on the points still to
//    come cannot beat the best.
//
// A beam that never had to leave a state out has searched every state and decides by itself.
// The perfect labels and hints draw random numbers; before each move the search seeds the deal's
// source from the state (seedFromState), so that a state has one future and the memo stays true.
// Both questions stop after a budget of moves tried: a clearing search that runs out leaves the deal
// "not proven", a score search that runs out leaves the best found so far.

#include <bitset>
#include <cstdint>
#include <deque>
#include <vector>

#include "common/base/random.h"
#include "table/rules/moves.h"
#include "table/rules/table.h"

namespace levelcheck {

struct SolverBudget {
    long clearingMoves = 10'000;
    long scoreMoves = 10'000;
    // Beam searches first, within a share of each budget; without them only the depth-first searches
    // run (they alone can prove a large deal unclearable or its best score).
    bool beams = true;
};

struct LevelSolution {
    enum class Verdict { Cleared, Unclearable, NotProven };
    Verdict verdict = Verdict::NotProven;
    int bestScore = 0;        // Cleared: the highest final score found (points and pile cash-in)
    bool bestProven = false;  // Cleared: the score search ran to its end within the budget
    long movesTried = 0;
};

// Open addressing over 64-bit state keys, each with the best score seen there. Kept across deals so
// that its memory is reused.
class StateMemo {
  public:
    void clear();
    // Records `score` for `key`; false when the key was already there with a score at least as high.
    bool improve(uint64_t key, int score);

  private:
    void grow();

    std::vector<uint64_t> keys_;  // 0 marks a free slot
    std::vector<int> scores_;
    std::vector<uint32_t> used_;  // the slots taken, to clear only those
};

// Which table cards of a deal can never be taken together: those on one line of covering, one lying
// on the other directly or through others (the upper must leave before the lower can be taken).
// Fixed for a deal, since table cards never move.
class CoverLines {
  public:
    CoverLines() = default;
    // From the table as it is, every table card on it.
    explicit CoverLines(const rules::Table& table);

    bool onOneLine(int a, int b) const { return lines_[a].test(b); }
    // True when the table can no longer be cleared because of the lines: in some rank pair
    // (r, 13 - r), the pairs the table cards can make apart from their lines leave more of one rank
    // over than the piles hold cards of the other. Only while no joker and no suit card is in play:
    // a joker sends its partner to the stock and a suit card takes another card's place, which
    // both take a card off its line.
    bool cannotClearApart(const rules::StageState& state) const;

  private:
    static constexpr int kMaxTableCards = 128;
    std::vector<std::bitset<kMaxTableCards>> lines_;
};

// What a beam state's rank gives for each pile card in play and takes for each table card left, on
// top of its points and the chain it runs.
struct BeamWeights {
    int pile = 0;
    int table = 0;
};

class LevelSolver {
  public:
    explicit LevelSolver(SolverBudget budget = {}) : budget_(budget) {}

    // Solves the deal on `table` (which draws from `random`); `knownClearing`, when given, is a line
    // of moves thought to clear the table (the greedy player's), which spares the clearing search
    // when it does. The table is left as it was given, the random source reseeded.
    LevelSolution solve(rules::Table& table, common::Random& random,
                        const std::vector<rules::Move>* knownClearing = nullptr);

  private:
    struct Frame {
        rules::StageState saved;
        std::vector<rules::Move> moves;
    };
    struct BeamState {
        rules::StageState state;
        uint64_t clearing;  // the state's clearing key
        int rank;
    };
    // The states of one level of a beam: at most `width`, those ranked best so far.
    class BeamLevel {
      public:
        explicit BeamLevel(size_t width) : width_(width) {}
        // Whether a state of that rank would be kept now; a no leaves a state out.
        bool admits(int rank);
        // Keeps a state that admits() let in, pushing out the lowest-ranked one if the level is full.
        void add(const rules::StageState& state, uint64_t clearing, int rank);
        void clear();
        const std::vector<BeamState>& states() const { return states_; }
        // Whether a state was left out of the level.
        bool narrowed() const { return narrowed_; }

      private:
        size_t width_;
        std::vector<BeamState> states_;
        bool narrowed_ = false;
    };
    struct BeamPlan {
        BeamWeights weights;
        size_t firstWidth = 0;
        long budget = 0;            // the search's moves tried at which the beams stop
        bool untilCleared = false;  // stop at the first beam that meets a clearing line
    };
    struct BeamRun {
        bool cleared = false;  // it met a clearing line, which raised the best score
        bool complete = true;  // it left no state out and ran to its end within the budget
    };

    void beginSearch();
    Frame& frame(int depth);
    // Plays `move` with the random source seeded from the state's clearing key and lands the perfect
    // label.
    rules::MovePlayed play(const rules::Move& move, uint64_t clearing);
    // Counts one move tried; false once `budget` moves were tried.
    bool spendMove(long budget);

    bool findFirstClearing(const rules::StageState& start, const std::vector<rules::Move>* knownClearing);
    // Plays `moves` from where the table is; true when they clear it.
    bool replay(const std::vector<rules::Move>& moves);
    bool findClearing(int depth);
    void raiseScore(int depth);

    // Beams of rising width until one leaves no state out (or, if so planned, meets a clearing line)
    // or the next would not fit in the budget; what the last one did.
    BeamRun widenBeams(const rules::StageState& start, const BeamPlan& plan);
    // A beam search: from each state of a level every move is tried, and the `width` states that
    // rank best go on to the next level. It stops once `budget` moves were tried.
    BeamRun runBeam(const rules::StageState& start, size_t width, long budget, BeamWeights weights);
    // Tries the moves of a beam state into the next level; false once `budget` moves were tried.
    bool expand(const BeamState& parent, const BeamWeights& weights, long budget, BeamLevel& next,
                BeamRun& run);

    // Cuts a state no line of moves can clear.
    bool deadEnd(const rules::StageState& state) const;

    SolverBudget budget_;
    rules::Table* table_ = nullptr;
    CoverLines lines_;  // of the deal being solved
    common::Random* random_ = nullptr;
    StateMemo memo_;
    std::deque<Frame> frames_;  // per depth, reused; a deque keeps references while it grows
    std::vector<rules::Move> beamMoves_;
    std::vector<int> beamRanks_;  // the rank each of beamMoves_ leads to
    long movesTried_ = 0;
    bool exhausted_ = false;
    int bestScore_ = 0;
};

// The state keys: the clearing key covers what can change which moves exist; the score key adds
// to it (`clearing`, the state's clearing key) what can change the points to come.
uint64_t clearingKey(const rules::StageState& state);
uint64_t scoreKey(const rules::StageState& state, uint64_t clearing);

// Before each move the search seeds the deal's source from the state's clearing key, so that the
// hints and the perfect labels the move draws follow from the state alone.
void seedFromState(common::Random& random, uint64_t clearing);

// True when the table can no longer be cleared by counting: in some rank pair (r, 13 - r) the table
// cards of one rank outnumber every card of the other rank still in play, by more than the jokers
// in play can make up. No move lowers that shortfall without using up a joker, so a state found
// short stays short.
bool cannotClear(const rules::StageState& state);

// An upper bound on the points a state can still gain before its table is clear: the best colour
// chains its cards' ranks allow, a mixed pair for each leftover pair of colours, every possible
// perfect pair with its label, the labels waiting, and every pile card cashed in.
int scoreBound(const rules::StageState& state);

}  // namespace levelcheck
