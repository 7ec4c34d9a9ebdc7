#pragma once
// Every move a player could make on the table as it stands, and playing one through the very taps a
// player makes. The solver and the bots list their moves here, so that they can only do what the
// game lets a player do.

#include <vector>

#include "table/rules/table.h"

namespace rules {

struct Move {
    enum class Kind {
        Removal,   // tap `first`, then `second` (the same card for a king that leaves alone)
        Draw,      // tap the stock
        Turnover,  // tap the empty stock
    };
    Kind kind = Kind::Draw;
    int first = -1;
    int second = -1;
    friend bool operator==(const Move&, const Move&) = default;
};

// A tap on the empty stock turns the piles over: there is something to turn and a turnover left.
bool canTurnOver(const StageState& state);

// A card a tap can select: a face-up table card other than a moss-covered one, or a pile's top.
bool isSelectable(const Table& table, int index);

// Fills `moves` with every removal (kings alone, pairs, joker matches, suit cards taking their plain
// card), then the draw while the stock holds cards, then the turnover while one is allowed. A pair
// is listed once, in the tap order that makes it (a king is never tapped first: it would leave alone).
void listMoves(const Table& table, std::vector<Move>& moves);

// What playing a move did.
struct MovePlayed {
    bool done = false;          // false when the taps did not make the move
    int points = 0;             // the score gained
    int perfectBonusCard = -1;  // the card the perfect match's +10 label flies to, -1 none
    bool levelCleared = false;
};

// Plays `move` from no selection, as the taps that make it.
MovePlayed playMove(Table& table, const Move& move);

}  // namespace rules
