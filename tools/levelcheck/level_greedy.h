#pragma once
// The greedy player: plays a deal the way a casual player would, without boosters. While the game's
// own hint (findHint's tipFirst / tipSecond) shows a pair, it taps that pair; otherwise it draws
// from the stock, and once the stock is empty it turns the piles over while it may. It stops when the
// table is clear or it is stuck.

#include <optional>
#include <vector>

#include "table/rules/moves.h"
#include "table/rules/table.h"

namespace levelcheck {

struct GreedyGame {
    bool cleared = false;
    int score = 0;  // the final score: the points, plus the pile cash-in when cleared
    std::vector<rules::Move> moves;
};

// The move the greedy player makes next: the hint pair while there is one (unless `skipHint`), else
// a draw, else a turnover; none when it is stuck. A king of the pair is tapped last, since tapped
// first it would leave alone.
std::optional<rules::Move> nextGreedyMove(const rules::Table& table, bool skipHint = false);

// Plays the deal on `table` to its end.
GreedyGame playGreedy(rules::Table& table);

}  // namespace levelcheck
