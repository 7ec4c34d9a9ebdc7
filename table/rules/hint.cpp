// The hint search: one move the player could make, kept in tipFirst / tipSecond.

#include "table/rules/table.h"

namespace rules {

namespace {

// How good a pair is for the hint: a perfect pair before a chain pair before any other pair.
enum HintTier { kPerfectTier, kChainTier, kAnyTier, kTierCount };

int hintTier(int title) {
    if (isPerfectTitle(title)) return kPerfectTier;
    return title >= kBlackPair && title <= kJokerRed ? kChainTier : kAnyTier;
}

}  // namespace

void Table::findHint() {
    const int n = state_.cardCount();
    const int startA = random_->below(n);
    const int startB = random_->below(n);
    const CardPair pair = findHintPair(startA, startB);
    state_.pairAvailable = pair.first >= 0;
    if (!state_.pairAvailable) return;
    state_.tipFirst = pair.first;
    state_.tipSecond = pair.second;
}

CardPair Table::findHintPair(int startA, int startB) {
    const int n = state_.cardCount();
    const std::vector<CardRecord>& cards = state_.cards;
    // An open king leaves with one tap, so it always comes first, lowest index first.
    for (int k = 0; k < n; ++k) {
        const CardRecord& card = cards[k];
        if (card.openOnTable() && (card.kind() == kPlain || card.kind() == kKey) && isKing(card.code())) {
            return {k, k};
        }
    }
    if (const CardPair pair = findSuitCardHint(startA, startB); pair.first >= 0) return pair;

    // Open, hintable table cards in the order the search visits them.
    std::vector<int>& open = scratchA_;
    open.clear();
    for (int j = 0; j < n; ++j) {
        const int q = (startA + j) % n;
        if (cards[q].openOnTable() && isHintable(cards[q].kind())) open.push_back(q);
    }
    // One sweep finds the first pair of each tier in the order the tier's own pass would find it.
    CardPair best[kTierCount];
    for (int q : open) {
        for (int p : open) {
            if (p == q) continue;
            const int title = compareTitle(cards[q].code(), cards[p].code(), state_.comboChain);
            if (title == kNoMatch) continue;
            const int tier = hintTier(title);
            if (tier == kPerfectTier) return {q, p};
            if (best[tier].first < 0) best[tier] = {q, p};
        }
    }
    if (best[kChainTier].first >= 0) return best[kChainTier];
    if (best[kAnyTier].first >= 0) return best[kAnyTier];
    return findPileTopHint(startA, startB);
}

CardPair Table::findSuitCardHint(int startA, int startB) const {
    const int n = state_.cardCount();
    const std::vector<CardRecord>& cards = state_.cards;
    bool anySuitCard = false;
    for (const CardRecord& card : cards)
        anySuitCard = anySuitCard || (card.faceUp() && isSuitCard(card.kind()));
    if (!anySuitCard) return {};
    for (int j = 0; j < n; ++j) {
        const int q = (startA + j) % n;
        const CardRecord& plain = cards[q];
        const bool reachable = plain.openOnTable() || (state_.isPileTop(q) && plain.faceUp());
        if (!reachable || plain.kind() != kPlain) continue;
        for (int i = 0; i < n; ++i) {
            const int p = (startB + i) % n;
            if (p != q && cards[p].faceUp() && suitCardTakes(cards[p].kind(), plain.code())) return {q, p};
        }
    }
    return {};
}

CardPair Table::findPileTopHint(int startA, int startB) const {
    if (state_.wasteCount + state_.reserveCount == 0) return {};
    const int n = state_.cardCount();
    const std::vector<CardRecord>& cards = state_.cards;
    for (int j = 0; j < n; ++j) {
        const int q = (startA + j) % n;
        if (!state_.isPileTop(q)) continue;
        for (int l = 0; l < n; ++l) {
            const int p = (startB + l) % n;
            if (!cards[p].openOnTable() || !isHintable(cards[p].kind())) continue;
            if (compareTitle(cards[q].code(), cards[p].code(), state_.comboChain) != kNoMatch) return {q, p};
        }
    }
    return {};
}

}  // namespace rules
