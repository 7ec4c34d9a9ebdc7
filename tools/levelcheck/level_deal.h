#pragma once
// One seeded deal of a level, set up as the game sets up a first attempt without boosters: the deck
// dealt from the level's own tables, the joker bonus draw, the opening flip and the first hint, all
// from one random source of the deal's own.

#include <cstdint>

#include "common/base/random.h"
#include "level/level_tables.h"
#include "table/rules/moves.h"
#include "table/rules/table.h"

namespace levelcheck {

// The deals of one run are numbered 0, 1, ... per level; the seed passed to the random source is
// ((runSeed x 1000003 + level) x 1000003 + deal) modulo 2^32, so that no two deals of a level share
// a seed while deal < 1000003.
constexpr int kMaxDealsPerLevel = 1'000'000;
uint32_t levelDealSeed(long runSeed, int levelNumber, int deal);

class LevelDeal {
  public:
    // Level `levelNumber` as the loaded level tables hold it.
    LevelDeal(int levelNumber, uint32_t seed);
    LevelDeal(int levelNumber, const level::LevelRows& rows, uint32_t seed);
    // The table keeps a pointer to the random source: a deal stays where it was made.
    LevelDeal(const LevelDeal&) = delete;
    LevelDeal& operator=(const LevelDeal&) = delete;

    rules::Table& table() { return table_; }
    // The source the table draws its hints and perfect labels from.
    common::Random& random() { return random_; }

  private:
    common::Random random_;
    rules::Table table_;
};

// Plays a move and lands a perfect match's +10 label at once, as the game does when its flight ends.
rules::MovePlayed playAndLand(rules::Table& table, const rules::Move& move);

// The final score of a table: the points, plus the pile cards cashed in when the table is clear.
int finalScore(const rules::Table& table);

}  // namespace levelcheck
