/*
 * Turns a removal's title and the running chain into points, maps a final score to stars and draws
 * the rare card bonuses. Scoring stores nothing: scoreMatch hands the new chain back for the
 * caller to keep. The two bonus draws share the caller's random generator and advance it only once
 * the level and attempt gate has passed.
 */
#include "table/rules/scoring.h"

#include <algorithm>
#include <cstdlib>

namespace rules {

namespace {

constexpr int kBonusFirstLevel = 8;
constexpr int kBonusOdds = 300;
constexpr int kCoinBonusDraw = 150;
constexpr int kJokerBonusDraw = 200;

bool bonusAttempt(int levelNumber, int attempts) {
    return levelNumber >= kBonusFirstLevel && attempts == 1;
}

// Red matches lengthen a positive chain and break a black one, and the other way round.
int nextChain(bool red, int chain) {
    // A broken chain restarts at length one, not zero: red after -3 gives 1, black after 2 gives
    // -1.
    if (red) return chain < 0 ? 1 : chain + 1;
    return chain > 0 ? -1 : chain - 1;
}

bool isRedTitle(int title) {
    return title == kRedPair || title == kJokerRed || title == kHeartPerfect || title == kDiamondPerfect;
}

}  // namespace

ScoreChange scoreMatch(int title, int comboChain) {
    if (title == kMixedColours) return {5, 0, 0, false};
    if (title < kBlackPair || title > kDiamondPerfect) return {0, comboChain, 0, false};
    ScoreChange change;
    change.chain = nextChain(isRedTitle(title), comboChain);
    change.perfect = isPerfectTitle(title);
    // A red perfect match at chain 2 makes the chain 3 and earns 10 * 3 + 20 = 50 points, while
    // shownChain stays at 2.
    change.points = 10 * std::abs(change.chain) + (change.perfect ? kPerfectBonusPoints : 0);
    change.shownChain = std::clamp(change.chain, -2, 2);
    return change;
}

int starCount(int score, const StarScores& thresholds) {
    if (score < thresholds.one) return 0;
    if (score < thresholds.two) return 1;
    if (score < thresholds.three) return 2;
    return 3;
}

bool rollCoinBonus(int levelNumber, int attempts, common::Random& random) {
    return bonusAttempt(levelNumber, attempts) && random.below(kBonusOdds) == kCoinBonusDraw;
}

int pickJokerBonusCard(const StageState& state, int levelNumber, int attempts, common::Random& random) {
    if (!bonusAttempt(levelNumber, attempts)) return -1;
    for (int i = 0; i < state.cardCount(); ++i) {
        const CardRecord& card = state.cards[i];
        if (card.kind() == kPlain && card.onTable() && random.below(kBonusOdds) == kJokerBonusDraw) return i;
    }
    return -1;
}

}  // namespace rules
