#include "table/rules/card.h"

namespace rules {

CardRecord tableCard(int kind, int layer, int y, int x, int rotation, int code) {
    return CardRecord{{kind, kOnTable, code, layer, y, x, rotation, 0, 0, 0, 0}};
}

CardRecord stockCard(int code, int order) {
    return CardRecord{{kPlain, kInStock, code, order, 0, 0, 0, 0, 0, 0, 0}};
}

int compareTitle(int lhs, int rhs, int comboChain) {
    if (isJoker(lhs)) {
        if (isJoker(rhs)) return comboChain > 0 ? kJokerRed : kJokerBlack;
        return isRed(rhs) ? kJokerRed : kJokerBlack;
    }
    if (isJoker(rhs)) return isRed(lhs) ? kJokerRed : kJokerBlack;
    // Kings leave alone, so no pair that holds one adds up; a code of 0 only "adds up" with a king.
    if ((lhs + rhs) % cards::kPairSum != 0 || lhs % cards::kRanksPerSuit == 0 ||
        rhs % cards::kRanksPerSuit == 0) {
        return kNoMatch;
    }
    if (suitOf(lhs) == suitOf(rhs)) return kSpadePerfect + suitOf(lhs);
    if (isRed(lhs) == isRed(rhs)) return isRed(lhs) ? kRedPair : kBlackPair;
    return kMixedColours;
}

}  // namespace rules
