#pragma once
// One card of the table model: the 11-integer record, its kinds and locations, and the card code
// rules (suit, colour, rank, the pairing rule). The record stays a plain array of ints because the
// scenario runner dumps it field by field and undo copies it wholesale.

#include <array>

namespace rules {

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

enum Kind {
    kPlain = 1,
    kHiddenTwin = 2,
    kTwinCover = 3,
    kKey = 4,
    kLock = 5,
    kSpadeCard = 6,
    kHeartCard = 7,
    kClubCard = 8,
    kDiamondCard = 9,
    kRedKey = 11,
    kRedLock = 12,
    kBandaged = 13,
    kMossRoot = 14,
    kMossCovered = 15,
};

inline constexpr int kNoCode = 0;
inline constexpr int kJoker = 53;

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

// Card codes: 1..52 are suit * 13 + rank, 53 the joker, 0 no value. Suits: 0 spade, 1 heart, 2 club,
// 3 diamond.
inline int suitOf(int code) {
    return (code - 1) / 13;
}
inline int rankOf(int code) {
    return (code - 1) % 13 + 1;
}
inline bool isRed(int code) {
    return suitOf(code) % 2 == 1;
}
// A card without a value (code 0) is no king: it never leaves alone.
inline bool isKing(int code) {
    return code > 0 && code % 13 == 0;
}
inline bool isJoker(int code) {
    return code == kJoker;
}

inline bool isSuitCard(int kind) {
    return kind >= kSpadeCard && kind <= kDiamondCard;
}
// Whether a suit card of `suitCardKind` takes a plain card of `code` (its own suit).
inline bool suitCardTakes(int suitCardKind, int code) {
    return code >= 1 && code <= 52 && suitOf(code) == suitCardKind - kSpadeCard;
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
