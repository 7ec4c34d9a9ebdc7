#include "tools/levelcheck/level_solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>

#include "common/base/cards.h"
#include "table/rules/scoring.h"
#include "tools/levelcheck/level_deal.h"

namespace levelcheck {
namespace {

using rules::CardRecord;
using rules::Move;
using rules::StageState;

// Counts of cards by rank, 1..13 (index 0 unused).
using RankCounts = std::array<int, cards::kKing + 1>;

// The ranks that pair with a greater rank: ace to six.
constexpr bool isLowerOfAPair(int rank) {
    return 2 * rank < cards::kPairSum;
}

constexpr uint64_t kHashMultiplier = 0x9E3779B97F4A7C15ULL;
constexpr size_t kFirstMemoSlots = 1 << 12;
constexpr int kNoScore = INT_MIN;
// The first beam of the score search, then as wide as the budget allows, up to a width whose two
// levels of tables stay within some tens of megabytes a thread even on the largest tables.
constexpr size_t kFirstBeamWidth = 8;
constexpr size_t kMaxBeamWidth = 1024;
// The beams' part of each search's budget, in percent: on large tables they find far more clearing
// lines and better scores per move than the depth-first searches, which have the rest (and decide
// the small tables the beams did not).
constexpr long kBeamShare = 90;
// The clearing search's beams, tried when the greedy player failed. They weigh the table cards
// left, which finds more clearing lines.
constexpr size_t kClearingBeamWidth = 16;
constexpr BeamWeights kClearingWeights{0, 20};
// The score beams weigh the cash-in of the pile cards kept, a little.
constexpr BeamWeights kScoreWeights{5, 0};

uint64_t mixIn(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * kHashMultiplier;
    return hash ^ (hash >> 32);
}

uint64_t cardWord(const CardRecord& card) {
    return static_cast<uint64_t>(card.location()) | static_cast<uint64_t>(card.order()) << 3 |
           static_cast<uint64_t>(card.kind()) << 11 | static_cast<uint64_t>(card.code()) << 16;
}

bool inPlay(const CardRecord& card) {
    return card.location() != rules::kMatched && card.location() != rules::kAbsorbed;
}

// Removals of table cards only come first, then those that take one pile card, then two; drawing
// and turning over last, since a removal seldom closes a way that a draw opens.
int clearingPriority(const rules::Table& table, const Move& move) {
    if (move.kind == Move::Kind::Draw) return 3;
    if (move.kind == Move::Kind::Turnover) return 4;
    const auto& cards = table.state().cards;
    const bool alone = move.first == move.second;
    const int tableCards = cards[move.first].onTable() + (!alone && cards[move.second].onTable());
    return (alone ? 1 : 2) - tableCards;
}

// The kind of match a removal makes (a transform makes none).
int removalTitle(const rules::Table& table, const Move& move) {
    const int code = table.state().cards[move.first].code();
    return move.first == move.second ? rules::kingTitle(code) : table.pairing(move.first, move.second).title;
}

// The points a removal scores at once; draws and turnovers score none.
int immediatePoints(const rules::Table& table, const Move& move) {
    if (move.kind != Move::Kind::Removal) return -1;
    return rules::scoreMatch(removalTitle(table, move), table.state().comboChain).points;
}

// The points of `matches` chain matches in a row after a chain of `length` of their colour.
int chainRun(int length, int matches) {
    return 10 * (matches * length + matches * (matches + 1) / 2);
}

int chainBound(int chain, int redMatches, int blackMatches) {
    if (chain > 0) return chainRun(chain, redMatches) + chainRun(0, blackMatches);
    return chainRun(-chain, blackMatches) + chainRun(0, redMatches);
}

// Pairs of ranks (r, 13 - r) among `counts` (by rank 1..12).
int complementPairs(const RankCounts& counts) {
    int pairs = 0;
    for (int rank = cards::kAce; isLowerOfAPair(rank); ++rank) {
        pairs += std::min(counts[rank], counts[cards::kPairSum - rank]);
    }
    return pairs;
}

// A bandaged card is matched twice: once for the bandage, once more as a plain card.
int matchesNeeded(const CardRecord& card) {
    return card.kind() == cards::kBandaged ? 2 : 1;
}

int pileCards(const StageState& state) {
    return state.stockCount + state.wasteCount + state.reserveCount;
}

// How promising a beam state is: its points, what the colour chain it runs would add to the next
// match of its colour, and as weighed the pile cards it keeps (each worth a cash-in once the table is
// clear) and the table cards it has left.
int beamRank(const BeamWeights& weights, int score, int comboChain, int piles, int tableCards) {
    return score + 10 * std::abs(comboChain) + weights.pile * piles - weights.table * tableCards;
}

int beamRank(const BeamWeights& weights, const StageState& state) {
    return beamRank(weights, state.score, state.comboChain, pileCards(state), state.tableCount);
}

// The rank of the state a move leads to, known before the move is played: draws and turnovers change
// none of it; a removal scores as its kind says, collects the labels waiting on its cards and takes
// its cards from where they lie (a joker's partner going back to the stock and a bandaged card
// staying are left out: the rank after the move is only a guess).
int rankAfter(const BeamWeights& weights, const rules::Table& table, const Move& move) {
    const StageState& state = table.state();
    if (move.kind != Move::Kind::Removal) return beamRank(weights, state);
    const CardRecord& first = state.cards[move.first];
    const CardRecord& second = state.cards[move.second];
    const bool pair = move.second != move.first;
    const rules::ScoreChange change = rules::scoreMatch(removalTitle(table, move), state.comboChain);
    const int labels = first.extraScore() + (pair ? second.extraScore() : 0);
    const int fromTable = first.onTable() + (pair && second.onTable());
    const int fromPiles = 1 + pair - fromTable;
    return beamRank(weights, state.score + change.points + labels, change.chain, pileCards(state) - fromPiles,
                    state.tableCount - fromTable);
}

}  // namespace

bool cannotClear(const StageState& state) {
    RankCounts onTable{};  // kings left out: they leave alone
    RankCounts inPiles{};
    int jokers = 0;
    for (const CardRecord& card : state.cards) {
        if (!inPlay(card)) continue;
        const int code = card.code();
        if (cards::isJoker(code)) {
            ++jokers;
        } else if (cards::isPlainCode(code) && !cards::isKing(code)) {
            (card.onTable() ? onTable : inPiles)[cards::rankOf(code)] += matchesNeeded(card);
        }
    }
    int unpartnered = 0;
    for (int rank = cards::kAce; isLowerOfAPair(rank); ++rank) {
        const int other = cards::kPairSum - rank;
        unpartnered += std::max(0, onTable[rank] - onTable[other] - inPiles[other]);
        unpartnered += std::max(0, onTable[other] - onTable[rank] - inPiles[rank]);
    }
    return unpartnered > jokers;
}

CoverLines::CoverLines(const rules::Table& table) {
    const StageState& state = table.state();
    const int tableCards = std::min(state.cardCount(), kMaxTableCards);
    // A card's index is above every card it lies on, so the cards below a card are known before it.
    std::vector<std::bitset<kMaxTableCards>> below(tableCards);
    for (int upper = 0; upper < tableCards; ++upper) {
        for (int lower = 0; lower < upper; ++lower) {
            if (!table.covers(upper, lower)) continue;
            below[upper] |= below[lower];
            below[upper].set(lower);
        }
    }
    lines_ = below;
    for (int upper = 0; upper < tableCards; ++upper) {
        for (int lower = 0; lower < tableCards; ++lower) {
            if (below[upper].test(lower)) lines_[lower].set(upper);
        }
    }
}

namespace {

// Table cards of one rank, each listed once per match it needs; up to 32 of them are kept, which is
// as far as the pairing below goes.
struct RankCards {
    static constexpr int kMost = 32;
    std::array<int, kMost> cards;
    int count = 0;

    void add(int card, int times) {
        for (int i = 0; i < times; ++i, ++count) {
            if (count < kMost) cards[count] = card;
        }
    }
    bool complete() const { return count <= kMost; }
};

// The most pairs between `lows` and `highs` that lie on no line together: augmenting paths over bit
// masks.
int pairsApart(const CoverLines& lines, const RankCards& lows, const RankCards& highs) {
    std::array<uint32_t, RankCards::kMost> meets{};
    for (int l = 0; l < lows.count; ++l) {
        for (int h = 0; h < highs.count; ++h) {
            if (!lines.onOneLine(lows.cards[l], highs.cards[h])) meets[l] |= 1u << h;
        }
    }
    std::array<int, RankCards::kMost> partnerOfHigh;
    partnerOfHigh.fill(-1);
    // Finds a partner for low card l among the high cards not yet tried, moving others along.
    const auto augment = [&](auto& self, int l, uint32_t& tried) -> bool {
        for (uint32_t free = meets[l] & ~tried; free != 0; free &= free - 1) {
            const int h = std::countr_zero(free);
            tried |= 1u << h;
            if (partnerOfHigh[h] < 0 || self(self, partnerOfHigh[h], tried)) {
                partnerOfHigh[h] = l;
                return true;
            }
        }
        return false;
    };
    int pairs = 0;
    for (int l = 0; l < lows.count; ++l) {
        uint32_t tried = 0;
        pairs += augment(augment, l, tried);
    }
    return pairs;
}

}  // namespace

bool CoverLines::cannotClearApart(const StageState& state) const {
    std::array<RankCards, cards::kKing + 1> onTable;
    RankCounts inPiles{};
    for (int i = 0; i < state.cardCount(); ++i) {
        const CardRecord& card = state.cards[i];
        if (!inPlay(card)) continue;
        const int code = card.code();
        if (cards::isJoker(code) || cards::isSuitCard(card.kind())) return false;
        // Kings leave alone, twin covers are absorbed by their twins, and a card without a value
        // waits for none.
        if (!cards::isPlainCode(code) || cards::isKing(code) || card.kind() == cards::kTwinCover) continue;
        const int rank = cards::rankOf(code);
        if (!card.onTable()) {
            inPiles[rank] += matchesNeeded(card);
        } else if (i < static_cast<int>(lines_.size())) {
            onTable[rank].add(i, matchesNeeded(card));
        } else {
            return false;  // a table card the lines do not know
        }
    }
    for (int rank = cards::kAce; isLowerOfAPair(rank); ++rank) {
        const int other = cards::kPairSum - rank;
        const RankCards& lows = onTable[rank];
        const RankCards& highs = onTable[other];
        // The piles alone can partner every one of them.
        if (lows.count <= inPiles[other] && highs.count <= inPiles[rank]) continue;
        if (!lows.complete() || !highs.complete()) continue;
        const int pairs = pairsApart(*this, lows, highs);
        if (lows.count - pairs > inPiles[other] || highs.count - pairs > inPiles[rank]) return true;
    }
    return false;
}

// Both keys name each card they mix in by its index, so that they can leave out the cards that say
// nothing: the clearing key those gone for good, the score key those without a label.
uint64_t clearingKey(const StageState& state) {
    uint64_t hash =
        mixIn(static_cast<uint64_t>(state.cardCount()), static_cast<uint64_t>(state.turnoversLeft));
    for (int i = 0; i < state.cardCount(); ++i) {
        const CardRecord& card = state.cards[i];
        if (inPlay(card)) hash = mixIn(hash, cardWord(card) | static_cast<uint64_t>(i) << 32);
    }
    return hash;
}

uint64_t scoreKey(const StageState& state, uint64_t clearing) {
    uint64_t hash = mixIn(clearing, static_cast<uint64_t>(state.comboChain));
    for (int i = 0; i < state.cardCount(); ++i) {
        const int label = state.cards[i].extraScore();
        if (label != 0) hash = mixIn(hash, static_cast<uint64_t>(label) | static_cast<uint64_t>(i) << 32);
    }
    return hash;
}

void seedFromState(common::Random& random, uint64_t clearing) {
    random.seed(static_cast<long>(clearing ^ (clearing >> 32)));
}

int scoreBound(const StageState& state) {
    std::array<RankCounts, cards::kSuitCount> bySuit{};  // non-king cards by suit and rank
    std::array<int, 2> kings{};                          // black, red
    int jokers = 0;
    int labels = 0;
    int pileCards = 0;
    for (const CardRecord& card : state.cards) {
        if (!inPlay(card)) continue;
        labels += card.extraScore();
        pileCards += !card.onTable();
        const int code = card.code();
        const int copies = matchesNeeded(card);
        if (cards::isJoker(code)) {
            jokers += copies;
        } else if (cards::isKing(code)) {
            kings[cards::isRed(code)] += copies;
        } else if (cards::isPlainCode(code)) {
            bySuit[cards::suitOf(code)][cards::rankOf(code)] += copies;
        }
    }
    std::array<int, 2> pairs{};  // same-colour pairs by colour
    std::array<int, 2> cards{};
    int perfects = 0;
    for (int colour = 0; colour < 2; ++colour) {
        // Suits 0 and 2 are black, 1 and 3 red.
        const RankCounts& first = bySuit[colour];
        const RankCounts& second = bySuit[colour + 2];
        RankCounts both{};
        for (int rank = cards::kAce; rank < cards::kKing; ++rank) {
            both[rank] = first[rank] + second[rank];
            cards[colour] += both[rank];
        }
        pairs[colour] = complementPairs(both);
        perfects += complementPairs(first) + complementPairs(second);
    }
    // Fewer same-colour pairs never pay: a pair given up frees two cards for mixed pairs worth 5 each,
    // while it was worth 10 or more. Jokers pair with anything, so they all join one colour.
    const int mixed = std::min(cards[0] - 2 * pairs[0], cards[1] - 2 * pairs[1]);
    const int black = pairs[0] + kings[0];
    const int red = pairs[1] + kings[1];
    const int chains = std::max(chainBound(state.comboChain, red + jokers, black),
                                chainBound(state.comboChain, red, black + jokers));
    // A joker match sends its partner to the stock: at most one more pile card to cash in each.
    const int cashIn = rules::kPileCardPoints * (pileCards + jokers);
    return chains + 5 * mixed + (rules::kPerfectBonusPoints + rules::kPerfectLabelPoints) * perfects +
           labels + cashIn;
}

void StateMemo::clear() {
    for (uint32_t slot : used_) keys_[slot] = 0;
    used_.clear();
}

bool StateMemo::improve(uint64_t key, int score) {
    if (key == 0) key = 1;  // 0 marks a free slot
    if ((used_.size() + 1) * 2 > keys_.size()) grow();
    const size_t mask = keys_.size() - 1;
    for (size_t slot = key & mask;; slot = (slot + 1) & mask) {
        if (keys_[slot] == 0) {
            keys_[slot] = key;
            scores_[slot] = score;
            used_.push_back(static_cast<uint32_t>(slot));
            return true;
        }
        if (keys_[slot] != key) continue;
        if (scores_[slot] >= score) return false;
        scores_[slot] = score;
        return true;
    }
}

void StateMemo::grow() {
    std::vector<std::pair<uint64_t, int>> entries;
    entries.reserve(used_.size());
    for (uint32_t slot : used_) entries.emplace_back(keys_[slot], scores_[slot]);
    const size_t slots = std::max(kFirstMemoSlots, keys_.size() * 2);
    keys_.assign(slots, 0);
    scores_.assign(slots, 0);
    used_.clear();
    for (const auto& [key, score] : entries) improve(key, score);
}

LevelSolution LevelSolver::solve(rules::Table& table, common::Random& random,
                                 const std::vector<Move>* knownClearing) {
    table_ = &table;
    random_ = &random;
    const StageState start = table.state();
    lines_ = CoverLines(table);
    LevelSolution solution;
    beginSearch();
    bestScore_ = kNoScore;
    const bool cleared = findFirstClearing(start, knownClearing);
    table.restore(start);
    if (!cleared) {
        solution.verdict =
            exhausted_ ? LevelSolution::Verdict::NotProven : LevelSolution::Verdict::Unclearable;
        solution.movesTried = movesTried_;
        return solution;
    }
    const long clearingMoves = movesTried_;
    beginSearch();
    const BeamPlan scoreBeams{kScoreWeights, kFirstBeamWidth, budget_.scoreMoves * kBeamShare / 100, false};
    const bool proven = budget_.beams && widenBeams(start, scoreBeams).complete;
    table.restore(start);
    if (!proven) {
        // The beams left states out; the depth-first search proves the best if the budget allows.
        memo_.clear();
        exhausted_ = false;
        raiseScore(0);
        table.restore(start);
    }
    solution.verdict = LevelSolution::Verdict::Cleared;
    solution.bestScore = bestScore_;
    solution.bestProven = !exhausted_;
    solution.movesTried = clearingMoves + movesTried_;
    return solution;
}

bool LevelSolver::deadEnd(const StageState& state) const {
    return cannotClear(state) || lines_.cannotClearApart(state);
}

void LevelSolver::beginSearch() {
    movesTried_ = 0;
    exhausted_ = false;
    memo_.clear();
}

LevelSolver::Frame& LevelSolver::frame(int depth) {
    while (static_cast<int>(frames_.size()) <= depth) frames_.emplace_back();
    return frames_[depth];
}

bool LevelSolver::spendMove(long budget) {
    if (movesTried_ >= budget) {
        exhausted_ = true;
        return false;
    }
    ++movesTried_;
    return true;
}

rules::MovePlayed LevelSolver::play(const Move& move, uint64_t clearing) {
    seedFromState(*random_, clearing);
    return playAndLand(*table_, move);
}

bool LevelSolver::findFirstClearing(const StageState& start, const std::vector<Move>* knownClearing) {
    if (start.tableCount == 0) {
        bestScore_ = finalScore(*table_);
        return true;
    }
    if (knownClearing && replay(*knownClearing)) return true;
    table_->restore(start);
    const BeamRun beam = widenBeams(
        start, {kClearingWeights, kClearingBeamWidth, budget_.clearingMoves * kBeamShare / 100, true});
    // A beam that left no state out has searched them all.
    if (beam.cleared || beam.complete) return beam.cleared;
    table_->restore(start);
    memo_.clear();
    exhausted_ = false;
    return findClearing(0);
}

bool LevelSolver::replay(const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        const rules::MovePlayed played = play(move, clearingKey(table_->state()));
        if (!played.done) return false;
        if (played.levelCleared) {
            bestScore_ = finalScore(*table_);
            return true;
        }
    }
    return false;
}

bool LevelSolver::findClearing(int depth) {
    const uint64_t key = clearingKey(table_->state());
    if (!memo_.improve(key, 0) || deadEnd(table_->state())) return false;
    Frame& here = frame(depth);
    here.saved = table_->state();
    rules::listMoves(*table_, here.moves);
    std::stable_sort(here.moves.begin(), here.moves.end(), [this](const Move& a, const Move& b) {
        return clearingPriority(*table_, a) < clearingPriority(*table_, b);
    });
    for (const Move& move : here.moves) {
        if (!spendMove(budget_.clearingMoves)) return false;
        if (play(move, key).levelCleared) {
            bestScore_ = finalScore(*table_);
            return true;
        }
        if (findClearing(depth + 1)) return true;
        table_->restore(here.saved);
        if (exhausted_) return false;
    }
    return false;
}

LevelSolver::BeamRun LevelSolver::widenBeams(const StageState& start, const BeamPlan& plan) {
    for (size_t width = plan.firstWidth;;) {
        const long before = movesTried_;
        const BeamRun run = runBeam(start, width, plan.budget, plan.weights);
        if (run.complete || exhausted_ || (run.cleared && plan.untilCleared)) return run;
        // A beam's moves grow about as its width: the next one is as wide as the budget left allows,
        // if that is at least twice as wide.
        const long cost = std::max(1L, movesTried_ - before);
        const size_t affordable = width * static_cast<size_t>((plan.budget - movesTried_) / cost);
        const size_t wider = std::min(affordable, kMaxBeamWidth);
        if (wider < 2 * width) return run;
        width = wider;
        memo_.clear();
        table_->restore(start);
    }
}

LevelSolver::BeamRun LevelSolver::runBeam(const StageState& start, size_t width, long budget,
                                          BeamWeights weights) {
    BeamRun run;
    BeamLevel level(width);
    level.add(start, clearingKey(start), 0);
    BeamLevel next(width);
    while (!level.states().empty()) {
        next.clear();
        for (const BeamState& parent : level.states()) {
            if (!expand(parent, weights, budget, next, run)) {
                run.complete = false;
                return run;
            }
        }
        std::swap(level, next);
        run.complete = !level.narrowed() && run.complete;
    }
    return run;
}

bool LevelSolver::expand(const BeamState& parent, const BeamWeights& weights, long budget, BeamLevel& next,
                         BeamRun& run) {
    table_->restore(parent.state);
    rules::listMoves(*table_, beamMoves_);
    // Most moves lead to states that do not rank among the best; those are not played, unless the
    // move may clear the table (then its rank does not matter).
    beamRanks_.clear();
    for (const Move& move : beamMoves_) beamRanks_.push_back(rankAfter(weights, *table_, move));
    const bool mayClear = parent.state.tableCount <= 2;
    for (size_t i = 0; i < beamMoves_.size(); ++i) {
        if (!mayClear && !next.admits(beamRanks_[i])) continue;
        if (!spendMove(budget)) return false;
        table_->restore(parent.state);
        if (play(beamMoves_[i], parent.clearing).levelCleared) {
            bestScore_ = std::max(bestScore_, finalScore(*table_));
            run.cleared = true;
            continue;
        }
        const StageState& child = table_->state();
        const int rank = beamRank(weights, child);
        if (!next.admits(rank) || deadEnd(child)) continue;
        const uint64_t clearing = clearingKey(child);
        if (memo_.improve(scoreKey(child, clearing), child.score)) next.add(child, clearing, rank);
    }
    return true;
}

bool LevelSolver::BeamLevel::admits(int rank) {
    if (states_.size() < width_ || rank > states_.front().rank) return true;
    narrowed_ = true;
    return false;
}

void LevelSolver::BeamLevel::add(const StageState& state, uint64_t clearing, int rank) {
    // A min-heap on the rank: its front is the state the next better one pushes out.
    const auto better = [](const BeamState& a, const BeamState& b) { return a.rank > b.rank; };
    if (states_.size() == width_) {
        narrowed_ = true;
        std::pop_heap(states_.begin(), states_.end(), better);
        BeamState& place = states_.back();
        place.state = state;  // into the memory the state pushed out held
        place.clearing = clearing;
        place.rank = rank;
    } else {
        states_.push_back({state, clearing, rank});
    }
    std::push_heap(states_.begin(), states_.end(), better);
}

void LevelSolver::BeamLevel::clear() {
    states_.clear();
    narrowed_ = false;
}

void LevelSolver::raiseScore(int depth) {
    const StageState& state = table_->state();
    if (state.score + scoreBound(state) <= bestScore_) return;
    const uint64_t clearing = clearingKey(state);
    if (!memo_.improve(scoreKey(state, clearing), state.score)) return;
    Frame& here = frame(depth);
    here.saved = state;
    rules::listMoves(*table_, here.moves);
    std::stable_sort(here.moves.begin(), here.moves.end(), [this](const Move& a, const Move& b) {
        return immediatePoints(*table_, a) > immediatePoints(*table_, b);
    });
    for (const Move& move : here.moves) {
        if (!spendMove(budget_.scoreMoves)) return;
        if (play(move, clearing).levelCleared) {
            bestScore_ = std::max(bestScore_, finalScore(*table_));
        } else {
            raiseScore(depth + 1);
        }
        table_->restore(here.saved);
        if (exhausted_) return;
    }
}

}  // namespace levelcheck
