#pragma once
// The table state of one level in play. The same type is the undo snapshot: a copy is one vector of
// plain records and a few ints, so saving it before every move stays cheap.

#include <vector>

#include "table/rules/card.h"

namespace rules {

struct StageState {
    std::vector<CardRecord> cards;  // table cards first, in level-table order, then the stock
    int matchedCount = 0;
    int tableCount = 0;
    int stockCount = 0;
    int wasteCount = 0;
    int reserveCount = 0;
    int absorbedCount = 0;
    int score = 0;
    int comboChain = 0;  // > 0: that many red matches in a row, < 0: black ones
    int turnoversLeft = 0;
    bool pairAvailable = false;
    int tipFirst = -1;
    int tipSecond = -1;

    int cardCount() const { return static_cast<int>(cards.size()); }
    // The counter of one location (0..5); other values count nothing.
    int countAt(int location) const;
    // The counter to keep up to date when a card changes location; `location` must be 0..5.
    int& counterAt(int location);
    // The card of `location` (waste, reserve or stock) whose place is the pile's top, -1 if empty.
    int pileTop(int location) const;
    bool isPileTop(int index) const;

    friend bool operator==(const StageState&, const StageState&) = default;
};

// Recounts the six location counters from the records (updateCardsNumState's data step).
void recount(StageState& state);

}  // namespace rules
