// The in-game boosters: shuffle, joker and the fireworks' choice of targets.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "table/rules/table.h"

namespace rules {

namespace {

// The cards are swept into a heap 61 px wide and high before they gather on the stock mark.
constexpr int kScatterSpread = 61;

bool takesPartInShuffle(const CardRecord& card) {
    return card.location() >= kOnTable && card.location() <= kOnReserve;
}

// The kinds whose value the shuffle deals anew. Twin covers, suit cards, red keys and locks,
// bandaged and moss cards keep theirs: their value is part of what they do.
bool getsNewValue(int kind) {
    return kind == kPlain || kind == kHiddenTwin || kind == kKey || kind == kLock;
}

// The waste and then the reserve go on top of the stock, each keeping its own order.
void returnPilesToStock(StageState& state) {
    const int stock = state.stockCount;
    const int waste = state.wasteCount;
    for (CardRecord& card : state.cards) {
        if (card.location() == kOnWaste) {
            card[kFieldOrder] += stock;
        } else if (card.location() == kOnReserve) {
            card[kFieldOrder] += stock + waste;
        } else {
            continue;
        }
        card[kFieldLocation] = kInStock;
    }
    recount(state);
}

// The last plain table card and the first plain pile card, which the shuffle deals one rank so
// that a pair is sure to come. Card 0 never takes part in it.
CardPair shufflePair(const StageState& state) {
    CardPair pair;
    for (int i = 0; i < state.cardCount(); ++i) {
        const CardRecord& card = state.cards[i];
        if (card.kind() != kPlain) continue;
        if (card.onTable()) pair.first = i;
        if (card.location() == kInStock && pair.second < 0) pair.second = i;
    }
    if (pair.first <= 0 || pair.second <= 0) return {};
    return pair;
}

// The values of the cards that get new ones, in a random order: each draw takes one of those left.
std::vector<int> shuffledValues(const StageState& state, common::Random& random) {
    std::vector<int> pool;
    for (const CardRecord& card : state.cards) {
        if (takesPartInShuffle(card) && getsNewValue(card.kind())) pool.push_back(card.code());
    }
    std::vector<int> shuffled;
    shuffled.reserve(pool.size());
    while (!pool.empty()) {
        const auto taken = pool.begin() + random.below(static_cast<int>(pool.size()));
        shuffled.push_back(*taken);
        pool.erase(taken);
    }
    return shuffled;
}

// Deals the shuffled values to the cards of `cards` that get new ones; answers the pair dealt one
// rank, whose rank is that of the first real value: a pool of jokers alone makes no pair.
CardPair dealNewValues(StageState& state, const std::vector<int>& cards, common::Random& random) {
    std::vector<int> values = shuffledValues(state, random);
    CardPair pair = shufflePair(state);
    const auto firstValue =
        std::find_if(values.begin(), values.end(), [](int code) { return !isJoker(code); });
    if (pair.first >= 0 && firstValue != values.end()) {
        const int rank = rankOf(*firstValue);
        state.cards[pair.first][kFieldCode] = getPlotTitle(values, rank, cards::kAnySuit);
        state.cards[pair.second][kFieldCode] = getPlotTitle(values, rank, cards::kAnySuit);
    } else {
        pair = {};
    }
    for (int i : cards) {
        CardRecord& card = state.cards[i];
        if (!getsNewValue(card.kind()) || i == pair.first || i == pair.second) continue;
        card[kFieldCode] = values.back();
        values.pop_back();
    }
    return pair;
}

}  // namespace

ShuffleResult Table::shuffle() {
    ShuffleResult result;
    result.dropped = clearSelected();
    beforeChange();
    for (int i = 0; i < state_.cardCount(); ++i) {
        CardRecord& card = state_.cards[i];
        if (!takesPartInShuffle(card)) continue;
        result.cards.push_back(i);
        const int dx = random_->below(kScatterSpread);
        const int dy = random_->below(kScatterSpread);
        result.scatter.push_back({dx, dy});
        if (card.extraScore() != 0 || card.extraGold() != 0) result.bonusesCleared.push_back(i);
        card[kFieldExtraScore] = 0;
        card[kFieldExtraGold] = 0;
        card[kFieldFaceUp] = 0;
    }
    returnPilesToStock(state_);

    result.pairedCards = dealNewValues(state_, result.cards, *random_);
    if (listener_) listener_->forgetChanges();
    return result;
}

JokerResult Table::addJoker() {
    JokerResult result;
    result.dropped = clearSelected();
    beforeChange();
    CardRecord joker = stockCard(kJoker, state_.wasteCount);
    joker[kFieldLocation] = kOnWaste;
    joker[kFieldFaceUp] = 1;
    state_.cards.push_back(joker);
    ++state_.wasteCount;
    result.joker = state_.cardCount() - 1;
    findHint();
    return result;
}

namespace {

// The fireworks' search for targets, in five priorities: pairs of open table cards first, then pairs
// that need a face-down card, then pile cards with table cards, and single cards when nothing pairs.
// Each priority draws two starting offsets and scans the records cyclically from them.
class FireworkSearch {
  public:
    FireworkSearch(const StageState& state, common::Random& random)
        : state_(state), cards_(state.cards), n_(state.cardCount()), random_(random) {}

    FireworkTargets run() {
        getFireWorksDataPriorityFirst();
        getFireWorksDataPrioritySecond();
        getFireWorksDataPriorityThird();
        if (found_.count == 0) getFireWorksDataPriorityFour();
        if (found_.count == 0) getFireWorksDataPriorityFive();
        return found_;
    }

  private:
    struct Offsets {
        int a = 0;
        int b = 0;
    };

    Offsets drawOffsets() {
        const int a = random_.below(n_);
        return {a, random_.below(n_)};
    }

    // Open pairs, then pairs with one face-down card, then pairs with any face.
    void getFireWorksDataPriorityFirst() { pairPriority(true, true); }
    void getFireWorksDataPrioritySecond() { pairPriority(true, false); }
    void getFireWorksDataPriorityThird() { pairPriority(false, false); }

    // Table pairs, then plain cards with the suit card that takes them. The outer card scans from a;
    // the inner one from a for table pairs and from b for suit cards.
    void pairPriority(bool outerFaceUp, bool innerFaceUp) {
        const Offsets start = drawOffsets();
        auto faceFits = [](const CardRecord& card, bool mustBeUp) { return !mustBeUp || card.faceUp(); };
        auto playableOnTable = [&](int i) { return cards_[i].onTable() && isHintable(cards_[i].kind()); };
        for (int i = 0; i < n_ && !full(); ++i) {
            const int x = cycled(i, start.a);
            if (!playableOnTable(x) || !faceFits(cards_[x], outerFaceUp)) continue;
            pairWith(x, start.a, [&](int y) {
                return playableOnTable(y) && faceFits(cards_[y], innerFaceUp) && matches(x, y);
            });
        }
        for (int i = 0; i < n_ && !full(); ++i) {
            const int x = cycled(i, start.a);
            const CardRecord& plain = cards_[x];
            const bool reachable = plain.onTable() || state_.isPileTop(x);
            if (!reachable || plain.kind() != kPlain || !faceFits(plain, outerFaceUp)) continue;
            pairWith(x, start.b, [&](int y) {
                const CardRecord& suitCard = cards_[y];
                return faceFits(suitCard, innerFaceUp) && isSuitCard(suitCard.kind()) &&
                       suitCardTakes(suitCard.kind(), plain.code());
            });
        }
    }

    // Pile cards with open table cards: the two tops first, then each pile from its top down, the
    // waste before the reserve, so that every pile is fired from the top.
    void getFireWorksDataPriorityFour() {
        const Offsets start = drawOffsets();
        if (state_.wasteCount + state_.reserveCount == 0) return;
        std::vector<int> outer = {state_.pileTop(kOnWaste), state_.pileTop(kOnReserve)};
        for (int pile : {kOnWaste, kOnReserve}) {
            const size_t first = outer.size();
            for (int i = 0; i < n_; ++i) {
                if (cards_[i].location() == pile) outer.push_back(i);
            }
            std::sort(outer.begin() + first, outer.end(),
                      [&](int p, int q) { return cards_[p].order() > cards_[q].order(); });
        }
        for (int x : outer) {
            if (x < 0) continue;
            pairWith(x, start.b, [&](int y) {
                return cards_[y].openOnTable() && isHintable(cards_[y].kind()) && matches(x, y);
            });
        }
    }

    // Single cards: open ones first, then any playable table card.
    void getFireWorksDataPriorityFive() {
        found_.singles = true;
        const int a = drawOffsets().a;
        for (bool openOnly : {true, false}) {
            for (int i = 0; i < n_ && !full(); ++i) {
                const int x = cycled(i, a);
                const CardRecord& card = cards_[x];
                if (!card.onTable() || !isHintable(card.kind()) || (openOnly && !card.faceUp())) continue;
                if (checkFireWorkDif(x)) store({x, -1});
            }
        }
    }

    // Pairs `x` with the first free card from `innerStart` on that `fits`.
    template <class Fits>
    void pairWith(int x, int innerStart, Fits fits) {
        if (full() || !checkFireWorkDif(x)) return;
        for (int j = 0; j < n_; ++j) {
            const int y = cycled(j, innerStart);
            if (y != x && checkFireWorkDif(y) && fits(y)) {
                store({x, y});
                return;
            }
        }
    }

    int cycled(int step, int start) const { return (step + start) % n_; }
    bool matches(int x, int y) const {
        return compareTitle(cards_[x].code(), cards_[y].code(), state_.comboChain) != kNoMatch;
    }
    bool full() const { return found_.count == kFireworkTargetSlots; }
    // True when the card is in none of the targets yet.
    bool checkFireWorkDif(int card) const {
        for (int k = 0; k < found_.count; ++k) {
            if (found_.targets[k].first == card || found_.targets[k].second == card) return false;
        }
        return true;
    }
    void store(CardPair target) { found_.targets[found_.count++] = target; }

    const StageState& state_;
    const std::vector<CardRecord>& cards_;
    const int n_;
    common::Random& random_;
    FireworkTargets found_;
};

}  // namespace

FireworkTargets Table::chooseFireworkTargets() {
    return FireworkSearch(state_, *random_).run();
}

float rocketAngle(Vec2 motion, float lastAngle) {
    if (motion.y == 0) {
        if (motion.x == 0) return lastAngle;
        return motion.x > 0 ? 90.0f : -90.0f;
    }
    const float angle = std::atan(motion.x / motion.y) * 180 / std::numbers::pi_v<float>;
    if (motion.y > 0) return angle;
    // Flying downwards: the arctangent alone would point the rocket backwards.
    return motion.x < 0 ? 180 + std::abs(angle) : 180 - std::abs(angle);
}

}  // namespace rules
