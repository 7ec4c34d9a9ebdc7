#pragma once
// Points, the colour chain, stars and the random card bonuses of a first attempt.

#include "common/base/random.h"
#include "table/rules/results.h"
#include "table/rules/stage_state.h"

namespace rules {

inline constexpr int kPerfectBonusPoints = 20;  // on top of the chain points of a same-suit pair
inline constexpr int kPerfectLabelPoints = 10;  // the label a perfect match sends to a face-up card
inline constexpr int kCoinBonusAmount = 8;
inline constexpr int kPileCardPoints = 10;  // each pile card cashed in when the table is cleared

// Points and the new chain of a removal of kind `title`, with `comboChain` the chain before it.
ScoreChange scoreMatch(int title, int comboChain);

struct StarScores {
    int one = 0;
    int two = 0;
    int three = 0;
};
// 0 to 3 stars for a final score.
int starCount(int score, const StarScores& thresholds);

// Card bonuses exist only on the first attempt at a level from level 8 on; the draw is made only
// then, so other attempts consume no random numbers.
bool rollCoinBonus(int levelNumber, int attempts, common::Random& random);
// The card that carries the joker bonus, drawn card by card over the plain table cards at set-up;
// -1 when none won.
int pickJokerBonusCard(const StageState& state, int levelNumber, int attempts, common::Random& random);

}  // namespace rules
