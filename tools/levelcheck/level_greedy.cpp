/*
 * Picks one move at a time from the table's state and plays it, until the table is clear or no
 * move works, collecting the moves that were carried out and the final score.
 */
#include "tools/levelcheck/level_greedy.h"

#include <utility>

#include "common/base/cards.h"
#include "tools/levelcheck/level_deal.h"

namespace levelcheck {

using rules::Move;

std::optional<Move> nextGreedyMove(const rules::Table& table, bool skipHint) {
    const rules::StageState& state = table.state();
    if (state.pairAvailable && !skipHint) {
        Move pair{Move::Kind::Removal, state.tipFirst, state.tipSecond};
        // A lone king is a pair that names the same card twice, so there is nothing to swap.
        if (pair.first != pair.second && cards::isKing(state.cards[pair.first].code())) {
            std::swap(pair.first, pair.second);
        }
        return pair;
    }
    if (state.stockCount > 0) return Move{Move::Kind::Draw};
    if (rules::canTurnOver(state)) return Move{Move::Kind::Turnover};
    return std::nullopt;
}

GreedyGame playGreedy(rules::Table& table) {
    GreedyGame game;
    // A hint whose taps make no pair (none should) is passed over until the next draw.
    bool skipHint = false;
    while (table.state().tableCount > 0) {
        const std::optional<Move> move = nextGreedyMove(table, skipHint);
        if (!move) break;
        const bool done = playAndLand(table, *move).done;
        if (done) game.moves.push_back(*move);
        // A failed hint only sets skipHint; a failed draw or turnover ends the game, since it
        // could be picked again without end.
        if (!done && move->kind != Move::Kind::Removal) break;
        skipHint = !done;
    }
    game.cleared = table.state().tableCount == 0;
    game.score = finalScore(table);
    return game;
}

}  // namespace levelcheck
