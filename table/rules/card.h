#pragma once
// One card of the table model: the 11-integer record and its locations, and the pairing rule. The
// record stays a plain array of ints because the scenario runner dumps it field by field and undo
// copies it wholesale. Codes, suits, ranks and kinds are the shared card vocabulary.

#include <array>

#include "common/base/cards.h"

namespace rules {

// The rules speak the card vocabulary unqualified, and the table's code reaches it through them.
using cards::getPlotTitle;
using cards::isJoker;
using cards::isKing;
using cards::isPlainCode;
using cards::isRed;
using cards::isSuitCard;
using cards::Kind;
using cards::kJoker;
using cards::kNoCode;
using cards::rankOf;
using cards::suitOf;
using enum cards::Kind;

enum CardField {
    kFieldKind = 0,
    kFieldLocation = 1,
    kFieldCode = 2,
    kFieldOrder = 3,
    kFieldY = 4,
    kFieldX = 5,
    kFieldRotation = 6,
    kFieldFaceUp = 7,
    kFieldExtraScore = 8,
    kFieldExtraGold = 9,
    kFieldSpare = 10,
    kCardFieldCount = 11,
};

enum Location {
    kMatched = 0,
    kOnTable = 1,
    kInStock = 2,
    kOnWaste = 3,
    kOnReserve = 4,
    kAbsorbed = 5,
};
inline constexpr int kLocationCount = 6;

struct CardRecord {
    std::array<int, kCardFieldCount> fields{};

    int& operator[](CardField f) { return fields[f]; }
    int operator[](CardField f) const { return fields[f]; }

    int kind() const { return fields[kFieldKind]; }
    int location() const { return fields[kFieldLocation]; }
    int code() const { return fields[kFieldCode]; }
    int order() const { return fields[kFieldOrder]; }
    int y() const { return fields[kFieldY]; }
    int x() const { return fields[kFieldX]; }
    int rotation() const { return fields[kFieldRotation]; }
    bool faceUp() const { return fields[kFieldFaceUp] == 1; }
    int extraScore() const { return fields[kFieldExtraScore]; }
    int extraGold() const { return fields[kFieldExtraGold]; }

    bool onTable() const { return location() == kOnTable; }
    bool openOnTable() const { return onTable() && faceUp(); }

    friend bool operator==(const CardRecord&, const CardRecord&) = default;
};

// A table card as the level table gives it; its code comes from the deck afterwards.
CardRecord tableCard(int kind, int layer, int y, int x, int rotation, int code);
// A face-down stock card at place `order` of the stock (0 at the bottom).
CardRecord stockCard(int code, int order);

// Whether a suit card of `suitCardKind` takes a plain card of `code` (its own suit).
inline bool suitCardTakes(int suitCardKind, int code) {
    return isPlainCode(code) && suitOf(code) == cards::suitOfSuitCard(suitCardKind);
}

// Kinds the hint and the boosters treat as playable table cards.
inline bool isHintable(int kind) {
    return kind == kPlain || kind == kKey || kind == kRedKey || kind == kBandaged || kind == kMossRoot;
}

// The kind of a match (ComTitle).
enum ComTitle {
    kNoMatch = 0,
    kMixedColours = 1,
    kBlackPair = 2,
    kRedPair = 3,
    kJokerBlack = 4,
    kJokerRed = 5,
    kSpadePerfect = 6,
    kHeartPerfect = 7,
    kClubPerfect = 8,
    kDiamondPerfect = 9,
};

inline bool isJokerTitle(int title) {
    return title == kJokerBlack || title == kJokerRed;
}
inline bool isPerfectTitle(int title) {
    return title >= kSpadePerfect && title <= kDiamondPerfect;
}

// The match kind of two codes. Two jokers follow the colour chain, so it is an input.
int compareTitle(int lhs, int rhs, int comboChain);
// A king leaves alone as a black or a red pair.
inline int kingTitle(int code) {
    return isRed(code) ? kRedPair : kBlackPair;
}

}  // namespace rules
