// Selection, matching and the suit cards' transform.

#include <utility>

#include "table/rules/scoring.h"
#include "table/rules/table.h"

namespace rules {

// A card held in both slots is reported once: 7 and 7 come back as {7, -1}.
std::array<int, 2> Table::clearSelected() {
    const std::array<int, 2> dropped{firstSelected_,
                                     secondSelected_ == firstSelected_ ? -1 : secondSelected_};
    firstSelected_ = secondSelected_ = -1;
    return dropped;
}

SelectResult Table::tapCard(int index) {
    SelectResult result;
    result.index = index;
    if (index < 0 || index >= state_.cardCount()) {
        result.action = SelectResult::Action::Ignored;
        return result;
    }
    // Only the index range is checked; whether the card may be tapped is for the caller to settle,
    // as listMoves does with isSelectable.
    if (firstSelected_ == -1) return selectFirst(index, result);
    if (firstSelected_ == index) {
        result.action = SelectResult::Action::Reselected;
        return result;
    }
    return selectSecond(index, result);
}

SelectResult Table::selectFirst(int index, SelectResult result) {
    firstSelected_ = index;
    const int code = state_.cards[index].code();
    if (!isKing(code)) {
        result.action = SelectResult::Action::Selected;
        return result;
    }
    // With the king in both slots, matching passes its check for two selections and removeCards
    // sees a == b, so one card leaves.
    secondSelected_ = index;
    result.action = SelectResult::Action::Removed;
    result.removal = matching(kingTitle(code));
    return result;
}

// Changes nothing, so listPairs can ask about cards nobody has tapped. Two suit cards end in
// Reselect, since each takes only a kPlain card.
Pairing Table::pairing(int first, int tapped) const {
    const CardRecord& selected = state_.cards[first];
    const CardRecord& other = state_.cards[tapped];
    const bool selectedIsSuitCard = isSuitCard(selected.kind());
    const bool otherIsSuitCard = isSuitCard(other.kind());
    if (!selectedIsSuitCard && !otherIsSuitCard) {
        const int title = compareTitle(selected.code(), other.code(), state_.comboChain);
        if (title == kNoMatch) return {};
        // A joker takes only a table card: two pile tops just move the selection.
        if (isJokerTitle(title) && !selected.onTable() && !other.onTable()) return {Pairing::Kind::Reselect};
        return {Pairing::Kind::Match, title};
    }
    const bool suitTakesOther =
        selectedIsSuitCard && other.kind() == kPlain && suitCardTakes(selected.kind(), other.code());
    const bool otherTakesSelected =
        otherIsSuitCard && selected.kind() == kPlain && suitCardTakes(other.kind(), selected.code());
    if (!suitTakesOther && !otherTakesSelected) return {Pairing::Kind::Reselect};
    return {Pairing::Kind::Transform, kNoMatch, otherTakesSelected};
}

// Restart goes through selectFirst, so a king tapped second leaves in that same tap, with the old
// selection still reported in dropped. Reselect bypasses selectFirst, so a king tapped there is
// only selected.
SelectResult Table::selectSecond(int index, SelectResult result) {
    const Pairing outcome = pairing(firstSelected_, index);
    switch (outcome.kind) {
        case Pairing::Kind::Restart:
            result.dropped = clearSelected();
            return selectFirst(index, result);
        case Pairing::Kind::Reselect:
            return reselect(index, result);
        case Pairing::Kind::Match:
        case Pairing::Kind::Transform:
            secondSelected_ = index;
            result.action = SelectResult::Action::Removed;
            result.removal = outcome.kind == Pairing::Kind::Match ? matching(outcome.title)
                                                                  : transform(outcome.firstIsPlain);
            return result;
    }
    return result;
}

SelectResult Table::reselect(int index, SelectResult result) {
    result.dropped = clearSelected();
    firstSelected_ = index;
    result.action = SelectResult::Action::Selected;
    return result;
}

RemovalResult Table::matching(int title) {
    const int a = firstSelected_;
    const int b = secondSelected_;
    if (a < 0 || b < 0) return {};
    beforeChange();
    firstSelected_ = secondSelected_ = -1;
    return removeCards(title, a, b);
}

// The -1 means no second card, and the later steps skip it. A card that is not on the table gives
// an empty result, with first at -1.
RemovalResult Table::removeSingleCard(int index) {
    if (index < 0 || index >= state_.cardCount() || !state_.cards[index].onTable()) return {};
    beforeChange();
    firstSelected_ = secondSelected_ = -1;
    return removeCards(kMixedColours, index, -1);
}

RemovalResult Table::removeCards(int title, int a, int b) {
    RemovalResult result;
    result.title = title;
    result.first = a;
    result.second = b;
    // A lone king is one card, whatever the two selections say.
    const int other = b == a ? -1 : b;
    collectBonuses(result, a, other);
    // The new comboChain must be in place before the special cards run, because findHint at their
    // end compares pairs with it.
    applyScore(result);
    if (isJokerTitle(title)) {
        // The jokers are used up; only their partner can open a lock or lose a bandage.
        auto partner = [&](int i) { return i >= 0 && !isJoker(state_.cards[i].code()) ? i : -1; };
        // A joker and card 5 give -1 and 5; two jokers give -1 twice, so no lock opens and no
        // bandage comes off.
        const int partnerA = partner(a);
        const int partnerB = partner(other);
        returnJokerPartner(result, a);
        returnJokerPartner(result, other);
        runSpecialCards(result, partnerA, partnerB);
    } else {
        takeCard(a, kMatched);
        if (other >= 0) takeCard(other, kMatched);
        runSpecialCards(result, a, other);
    }
    if (isPerfectTitle(title)) {
        result.perfect = true;
        result.perfectSuit = title - kSpadePerfect;  // the titles run in the order of the suits
        // Picked after runSpecialCards, so cards it has just turned plain or face up can be chosen
        // too.
        result.perfectBonusCard = pickPerfectBonusCard();
    }
    result.levelCleared = state_.tableCount == 0;
    // Reads the pairAvailable that findHint has just refreshed inside runSpecialCards; any earlier
    // it would describe the table before this removal.
    result.outOfMoves =
        !result.levelCleared && !state_.pairAvailable && state_.stockCount == 0 && state_.turnoversLeft == 0;
    return result;
}

// Each bonus is zeroed as it is read, so a card that stays in play, such as a joker's partner sent
// back to the stock, cannot pay it twice. Extra score is added here, while gold is only reported.
void Table::collectBonuses(RemovalResult& result, int a, int b) {
    const int cards[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        if (cards[i] < 0) continue;
        CardRecord& card = state_.cards[cards[i]];
        BonusCollected& bonus = result.bonuses[i];
        bonus.card = cards[i];
        bonus.extraScore = std::exchange(card[kFieldExtraScore], 0);
        bonus.extraGold = std::exchange(card[kFieldExtraGold], 0);
        state_.score += bonus.extraScore;
    }
}

void Table::applyScore(RemovalResult& result) {
    result.score = scoreMatch(result.title, state_.comboChain);
    state_.score += result.score.points;
    state_.comboChain = result.score.chain;
}

void Table::returnJokerPartner(RemovalResult& result, int index) {
    if (index < 0) return;
    CardRecord& card = state_.cards[index];
    if (isJoker(card.code())) {
        takeCard(index, kMatched);
    } else if (card.kind() == kBandaged) {
        // The bandaged card stays (its bandage comes off); a copy of its value goes on the stock.
        const int code = card.code();
        // With 3 stock cards at orders 0 to 2, the copy gets order 3 and is drawn next. The append
        // can move the vector's storage, so card must not be used after it.
        state_.cards.push_back(stockCard(code, state_.stockCount));
        ++state_.stockCount;
        result.stockCopy = state_.cardCount() - 1;
    } else {
        leavePile(index);
        moveCard(index, kInStock, state_.stockCount);
        card[kFieldFaceUp] = 0;
        result.returnedToStock = index;
    }
}

// The removed cards must already be off the table, since moss is freed only when no kMossRoot is
// left on it. Flipping waits until the end because the earlier steps turn cards plain and take
// twin covers away, which decides what can turn face up.
void Table::runSpecialCards(RemovalResult& result, int a, int b) {
    result.special.locksOpened = updateCardLockData(a, b);
    result.special.twinsJoined = updateCardRiveData();
    result.special.mossFreed = updateMossCardData();
    result.special.bandagesKept = updateBandageCardData(a, b);
    afterChange(result);
}

// Flipping comes first, because a card just turned up may complete the pair that the hint search
// finds.
void Table::afterChange(RemovalResult& result) {
    result.special.flipped = updateCardFlipData();
    findHint();
}

// Tapping suit card 4, then plain card 9 gives firstIsPlain false: card 4 becomes plain with 9's
// code, and 9 is absorbed. Nothing is scored and comboChain stays. Locks, moss and bandages are
// not rechecked, as neither card is a key, a moss root or bandaged.
RemovalResult Table::transform(bool firstIsPlain) {
    const int a = firstSelected_;
    const int b = secondSelected_;
    if (a < 0 || b < 0 || a == b) return {};
    beforeChange();
    firstSelected_ = secondSelected_ = -1;
    const int plain = firstIsPlain ? a : b;
    const int suitCard = firstIsPlain ? b : a;
    CardRecord& taker = state_.cards[suitCard];
    taker[kFieldKind] = kPlain;
    taker[kFieldCode] = state_.cards[plain].code();
    takeCard(plain, kAbsorbed);

    RemovalResult result;
    result.first = a;
    result.second = b;
    result.transformed = suitCard;
    result.absorbed = plain;
    result.special.twinsJoined = updateCardRiveData();
    afterChange(result);
    return result;
}

// Counts the candidates, draws a number below that count, then walks to that candidate. With 3
// candidates and a draw of 1 the second is returned; chosen drops only on candidates, because &&
// stops before it on other cards.
int Table::pickPerfectBonusCard() {
    int candidates = 0;
    for (const CardRecord& card : state_.cards) candidates += card.kind() == kPlain && card.openOnTable();
    if (candidates == 0) return -1;
    int chosen = random_->below(candidates);
    for (int i = 0; i < state_.cardCount(); ++i) {
        const CardRecord& card = state_.cards[i];
        if (card.kind() == kPlain && card.openOnTable() && chosen-- == 0) return i;
    }
    return -1;
}

// Points add up when several labels land on one card, whereas landExtraGold sets a fixed amount,
// so a second landing changes nothing.
void Table::landExtraScore(int index) {
    if (index >= 0 && index < state_.cardCount())
        state_.cards[index][kFieldExtraScore] += kPerfectLabelPoints;
}

void Table::landExtraGold(int index) {
    if (index >= 0 && index < state_.cardCount()) state_.cards[index][kFieldExtraGold] = kCoinBonusAmount;
}

}  // namespace rules
