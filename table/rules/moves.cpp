/*
 * Lists the moves the current table allows and plays a chosen one through the table's own taps.
 * Listing is read-only: selectable cards are gathered first, then Table::pairing is asked about
 * each couple of them. Playing changes the table and boils its detailed result down to a
 * MovePlayed. Moves hold card indices, so a list describes the table as it was when listed.
 */
#include "table/rules/moves.h"

namespace rules {

namespace {

void listPairs(const Table& table, const std::vector<int>& selectable, std::vector<Move>& moves) {
    const std::vector<CardRecord>& cards = table.state().cards;
    for (size_t i = 0; i < selectable.size(); ++i) {
        for (size_t j = i + 1; j < selectable.size(); ++j) {
            int first = selectable[i];
            int second = selectable[j];
            // A king tapped with nothing selected leaves at once, so it has to be the second tap.
            // If first is still a king after the swap, both are.
            if (isKing(cards[first].code())) std::swap(first, second);
            if (isKing(cards[first].code())) continue;  // two kings never pair
            const Pairing::Kind kind = table.pairing(first, second).kind;
            if (kind == Pairing::Kind::Match || kind == Pairing::Kind::Transform) {
                moves.push_back({Move::Kind::Removal, first, second});
            }
        }
    }
}

MovePlayed playRemoval(Table& table, const Move& move) {
    // With a selection left over, the first tap would count as a second one.
    table.clearSelected();
    SelectResult result = table.tapCard(move.first);
    if (move.second != move.first && result.action == SelectResult::Action::Selected) {
        result = table.tapCard(move.second);
    }
    const RemovalResult& removal = result.removal;
    // If card 3 is a king, the move {3, 8} removes it alone and the result names 3 and 3, so the
    // move is not reported as done.
    if (result.action != SelectResult::Action::Removed || removal.first != move.first ||
        removal.second != move.second) {
        table.clearSelected();
        return {};
    }
    const int bonuses = removal.bonuses[0].extraScore + removal.bonuses[1].extraScore;
    return {true, removal.score.points + bonuses, removal.perfectBonusCard, removal.levelCleared};
}

}  // namespace

bool canTurnOver(const StageState& state) {
    return state.stockCount == 0 && state.wasteCount + state.reserveCount > 0 && state.turnoversLeft > 0;
}

bool isSelectable(const Table& table, int index) {
    const StageState& state = table.state();
    if (index < 0 || index >= state.cardCount()) return false;
    const CardRecord& card = state.cards[index];
    if (card.openOnTable()) return card.kind() != kMossCovered;
    return state.isPileTop(index);
}

void listMoves(const Table& table, std::vector<Move>& moves) {
    moves.clear();
    const StageState& state = table.state();
    std::vector<int> selectable;
    for (int i = 0; i < state.cardCount(); ++i) {
        if (!isSelectable(table, i)) continue;
        selectable.push_back(i);
        // A king is listed alone here and also stays in selectable, so that listPairs can offer it
        // as a partner.
        if (isKing(state.cards[i].code())) moves.push_back({Move::Kind::Removal, i, i});
    }
    listPairs(table, selectable, moves);
    if (state.stockCount > 0) moves.push_back({Move::Kind::Draw});
    if (canTurnOver(state)) moves.push_back({Move::Kind::Turnover});
}

MovePlayed playMove(Table& table, const Move& move) {
    switch (move.kind) {
        case Move::Kind::Removal:
            return playRemoval(table, move);
        case Move::Kind::Draw:
            return {table.drawFromStock().done};
        case Move::Kind::Turnover:
            return {table.turnOverWaste().done};
    }
    return {};
}

}  // namespace rules
