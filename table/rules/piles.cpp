// Drawing from the stock and turning the piles over into a new stock.

#include "table/rules/table.h"

namespace rules {

DrawResult Table::drawFromStock() {
    DrawResult result;
    const int stockBefore = state_.stockCount;
    if (stockBefore == 0) return result;
    result.dropped = clearSelected();
    beforeChange();
    // Both places are read from the stock as it was, before either card moves.
    result.toWaste = pileCard(kInStock, stockBefore - 1);
    if (layout_.reserveSlots == 2 && stockBefore > 1) result.toReserve = pileCard(kInStock, stockBefore - 2);
    turnFromStock(result.toWaste, kOnWaste);
    turnFromStock(result.toReserve, kOnReserve);
    result.missedPair = missedPairOpen();
    findHint();
    result.outOfMoves = !state_.pairAvailable && state_.stockCount == 0 && state_.turnoversLeft == 0;
    result.done = true;
    return result;
}

void Table::turnFromStock(int index, int pile) {
    if (index < 0) return;
    moveCard(index, pile, state_.countAt(pile));
    state_.cards[index][kFieldFaceUp] = 1;
}

TurnoverResult Table::turnOverWaste() {
    TurnoverResult result;
    if (state_.turnoversLeft <= 0) {
        result.offerTurnovers = true;
        return result;
    }
    // Turning over only makes sense onto an empty stock, with something to turn.
    const int waste = state_.wasteCount;
    const int reserve = state_.reserveCount;
    if (state_.stockCount > 0 || waste + reserve == 0) return result;
    result.dropped = clearSelected();
    beforeChange();
    --state_.turnoversLeft;
    // The new stock holds, from its top, the reserve from its bottom card up, then the waste likewise.
    for (int i = 0; i < state_.cardCount(); ++i) {
        CardRecord& card = state_.cards[i];
        if (card.location() == kOnWaste) {
            moveCard(i, kInStock, waste - 1 - card.order());
            result.fromWaste.push_back(i);
        } else if (card.location() == kOnReserve) {
            moveCard(i, kInStock, reserve + waste - 1 - card.order());
            result.fromReserve.push_back(i);
        } else {
            continue;
        }
        card[kFieldFaceUp] = 0;
    }
    result.missedPair = missedPairOpen();
    findHint();
    result.done = true;
    return result;
}

}  // namespace rules
