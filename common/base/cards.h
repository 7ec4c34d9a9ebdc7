#pragma once
// The card vocabulary every layer speaks: card codes with their suit, rank and colour, the joker,
// and the kinds of table card. The rules, the level data and builder, the tools and the tests all
// read it from here, so a code or a kind means the same thing everywhere.

#include <vector>

namespace cards {

// ---- codes ---------------------------------------------------------------------------------------
// A card code is 0 for a card without a value, 1..52 for suit * 13 + rank, 53 for the joker.

inline constexpr int kNoCode = 0;
inline constexpr int kRanksPerSuit = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kLastPlainCode = kSuitCount * kRanksPerSuit;  // 52
inline constexpr int kJoker = kLastPlainCode + 1;                  // 53

// Suits as the codes number them; odd suits are red.
enum Suit {
    kSpades = 0,
    kHearts = 1,
    kClubs = 2,
    kDiamonds = 3,
};

inline constexpr int kAce = 1;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
// Two cards pair when their ranks add up to this; a king, alone, already does.
inline constexpr int kPairSum = 13;

constexpr int codeOf(int suit, int rank) {
    return suit * kRanksPerSuit + rank;
}
// A card of the 52, neither the joker nor a card without a value.
constexpr bool isPlainCode(int code) {
    return code >= 1 && code <= kLastPlainCode;
}
// By these formulas the joker has rank 1 and suit 4 (no suit); the level data and the shuffle rely
// on that when they look for a rank.
constexpr int suitOf(int code) {
    return (code - 1) / kRanksPerSuit;
}
constexpr int rankOf(int code) {
    return (code - 1) % kRanksPerSuit + 1;
}
constexpr bool isRed(int code) {
    return suitOf(code) % 2 == 1;
}
// A card without a value (code 0) is no king: it never leaves alone.
constexpr bool isKing(int code) {
    return code > 0 && code % kRanksPerSuit == 0;
}
constexpr bool isJoker(int code) {
    return code == kJoker;
}

// ---- constraints of the level data ---------------------------------------------------------------
// A table card of a level may ask for a rank (1..13) and a suit; 0 asks for any. A suit constraint
// counts from 1: it is the suit + 1.

inline constexpr int kAnyRank = 0;
inline constexpr int kAnySuit = 0;

constexpr int suitConstraintOf(int suit) {
    return suit + 1;
}
constexpr bool meetsConstraints(int code, int rank, int suit) {
    return (rank == kAnyRank || rankOf(code) == rank) &&
           (suit == kAnySuit || suitConstraintOf(suitOf(code)) == suit);
}

// Takes out of `codes` the first code that meets the rank and suit constraints; with none, the last
// code. Answers kNoCode when `codes` is empty.
int getPlotTitle(std::vector<int>& codes, int rank, int suit);

// ---- kinds of table card -------------------------------------------------------------------------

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
    kInvisible = 10,  // shows nothing; no level uses it
    kRedKey = 11,
    kRedLock = 12,
    kBandaged = 13,
    kMossRoot = 14,
    kMossCovered = 15,
    kSpareMarkA = 16,  // a face with a mark of its own and no rules; no level uses it
    kSpareMarkB = 17,  // the same with another mark
};
inline constexpr int kFirstKind = kPlain;
inline constexpr int kLastKind = kSpareMarkB;

constexpr bool isSuitCard(int kind) {
    return kind >= kSpadeCard && kind <= kDiamondCard;
}
// The suit cards lie in the order of the suits.
constexpr int suitOfSuitCard(int kind) {
    return kind - kSpadeCard;
}
static_assert(suitOfSuitCard(kHeartCard) == kHearts && suitOfSuitCard(kDiamondCard) == kDiamonds);

// Twin covers, suit cards and the invisible kind take no value from the deck: what they show is
// their kind, not a card.
constexpr bool receivesDeckValue(int kind) {
    return kind != kTwinCover && !isSuitCard(kind) && kind != kInvisible;
}

}  // namespace cards
