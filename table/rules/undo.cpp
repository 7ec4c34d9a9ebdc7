#include "table/rules/undo.h"

#include <algorithm>
#include <utility>

namespace rules {

namespace {

// The kind of step between `saved` and `now`, tested in this order: a draw empties stock places, a
// turnover refills an empty stock from the piles, a removal matches away or absorbs cards, the joker
// adds a waste card; a change that keeps every count is a shuffle.
UndoKind undoKind(const StageState& now, const StageState& saved) {
    if (now.stockCount < saved.stockCount) return UndoKind::Draw;
    if (now.stockCount > 0 && saved.stockCount == 0 && now.tableCount == saved.tableCount) {
        return UndoKind::Turnover;
    }
    if (now.matchedCount > saved.matchedCount || now.absorbedCount > saved.absorbedCount) {
        return UndoKind::Removal;
    }
    if (now.stockCount == saved.stockCount && now.wasteCount == saved.wasteCount + 1) return UndoKind::Joker;
    return UndoKind::Shuffle;
}

// Fills in what differs, card by card, between the records now and the restored ones.
void compareCards(const StageState& now, const StageState& saved, UndoResult& result) {
    const int common = std::min(now.cardCount(), saved.cardCount());
    for (int i = common; i < now.cardCount(); ++i) result.removedCards.push_back(i);
    for (int i = 0; i < common; ++i) {
        const CardRecord& before = now.cards[i];
        const CardRecord& after = saved.cards[i];
        if (before.location() != after.location() || before.order() != after.order()) {
            result.moves.push_back({i, before.location(), after.location()});
        }
        if (before.onTable() && after.onTable() && before.faceUp() && !after.faceUp()) {
            result.turnedFaceDown.push_back(i);
        }
        if (before.kind() != after.kind() || before.code() != after.code()) result.looksChanged.push_back(i);
        if (before.extraScore() != after.extraScore() || before.extraGold() != after.extraGold()) {
            result.bonusesChanged.push_back(i);
        }
    }
}

}  // namespace

UndoResult UndoHistory::backStep(Table& table) {
    UndoResult result;
    if (snapshots_.empty()) return result;
    result.dropped = table.clearSelected();
    const StageState saved = std::move(snapshots_.back());
    snapshots_.pop_back();
    result.kind = undoKind(table.state(), saved);
    compareCards(table.state(), saved, result);
    table.restore(saved);
    return result;
}

void UndoPrice::afterPress(bool hadFreeUndo) {
    if (hadFreeUndo || !rises_) return;
    if (coins_ < kHighestPrice) coins_ += kStep;
}

}  // namespace rules
