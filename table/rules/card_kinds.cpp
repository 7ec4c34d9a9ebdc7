// Keys and locks, twins, moss, bandages, and turning uncovered cards face up.

#include <algorithm>

#include "table/rules/table.h"

namespace rules {

namespace {

void makePlain(CardRecord& card) {
    card[kFieldKind] = kPlain;
}

// Kinds that show their face once uncovered (the spare marks have looks but no rules).
bool turnsFaceUp(int kind) {
    switch (kind) {
        case kPlain:
        case kKey:
        case kRedKey:
        case kBandaged:
        case kMossRoot:
        case kMossCovered:
        case kSpareMarkA:
        case kSpareMarkB:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::vector<CardPair> Table::updateCardLockData(int a, int b) {
    std::vector<CardPair> opened;
    // Each key among the removed cards opens the first lock of its colour still on the table.
    auto openLocks = [&](int keyKind, int lockKind) {
        bool anyKey = false;
        for (int key : {a, b}) {
            if (key < 0 || state_.cards[key].kind() != keyKind) continue;
            anyKey = true;
            for (int lock = 0; lock < state_.cardCount(); ++lock) {
                CardRecord& card = state_.cards[lock];
                if (!card.onTable() || card.kind() != lockKind) continue;
                makePlain(card);
                makePlain(state_.cards[key]);
                opened.push_back({lock, key});
                break;
            }
        }
        return anyKey;
    };
    // A red key among them means only red locks are looked at, even for a plain key beside it.
    if (!openLocks(kRedKey, kRedLock)) openLocks(kKey, kLock);
    return opened;
}

std::vector<CardPair> Table::updateCardRiveData() {
    std::vector<CardPair> joined;
    std::vector<int>& hidden = scratchA_;
    std::vector<int>& coverCards = scratchB_;
    hidden.clear();
    coverCards.clear();
    // listed_[k] is the scan that listed card k (0: none). A card listed in the running scan still
    // hides the cards below it until the next scan, which is why the scans repeat.
    listed_.assign(state_.cardCount(), 0);
    for (int scan = 1;; ++scan) {
        bool listedAny = false;
        for (int k = state_.cardCount() - 1; k >= 0; --k) {
            const CardRecord& card = state_.cards[k];
            const bool twin = card.kind() == kHiddenTwin || card.kind() == kTwinCover;
            if (!twin || !card.onTable() || listed_[k] != 0 || isHiddenByUnlisted(k, scan)) continue;
            listed_[k] = scan;
            (card.kind() == kHiddenTwin ? hidden : coverCards).push_back(k);
            listedAny = true;
        }
        if (!listedAny) break;
    }
    const size_t pairs = std::min(hidden.size(), coverCards.size());
    for (size_t u = 0; u < pairs; ++u) {
        makePlain(state_.cards[hidden[u]]);
        takeCard(coverCards[u], kAbsorbed);
        joined.push_back({hidden[u], coverCards[u]});
    }
    return joined;
}

bool Table::isHiddenByUnlisted(int index, int scan) const {
    if (index + 1 >= static_cast<int>(coverStart_.size())) return false;
    for (int i = coverStart_[index]; i < coverStart_[index + 1]; ++i) {
        const int upper = coveredBy_[i];
        const bool stillHides = listed_[upper] == 0 || listed_[upper] == scan;
        if (state_.cards[upper].onTable() && stillHides) return true;
    }
    return false;
}

std::vector<int> Table::updateMossCardData() {
    std::vector<int> freed;
    for (const CardRecord& card : state_.cards) {
        if (card.onTable() && card.kind() == kMossRoot) return freed;
    }
    for (int i = 0; i < state_.cardCount(); ++i) {
        CardRecord& card = state_.cards[i];
        if (!card.onTable() || card.kind() != kMossCovered) continue;
        makePlain(card);
        freed.push_back(i);
    }
    return freed;
}

int Table::updateBandageCardData(int a, int b) {
    // A matched bandaged card loses its bandage and goes back to its place on the table.
    auto unbandage = [&](int index) {
        if (index < 0 || state_.cards[index].kind() != kBandaged) return false;
        makePlain(state_.cards[index]);
        if (!state_.cards[index].onTable()) moveCard(index, kOnTable, state_.cards[index].order());
        return true;
    };
    const bool first = unbandage(a);
    const bool second = unbandage(b);
    if (first && second) return 2;
    if (first) return 0;
    return second ? 1 : -1;
}

std::vector<int> Table::updateCardFlipData() {
    std::vector<int> flipped;
    for (int k = state_.cardCount() - 1; k >= 0; --k) {
        CardRecord& card = state_.cards[k];
        if (!card.onTable()) continue;
        const int kind = card.kind();
        // Twins and locks stay face down until they turn plain.
        if (!turnsFaceUp(kind) && !isSuitCard(kind)) continue;
        if (card.faceUp() || !isUncovered(k)) continue;
        card[kFieldFaceUp] = 1;
        // Suit cards show their mark face down: they are selectable, but nothing turns over.
        if (!isSuitCard(kind)) flipped.push_back(k);
    }
    return flipped;
}

}  // namespace rules
