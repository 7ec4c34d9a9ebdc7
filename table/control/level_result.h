#pragma once
// What a finished level earns and costs, settled in the player's records and goods the moment the
// result is shown (TableController::settleLevel): the
// stars and their best, the first-win streak, the achievements, the stars it gives the star chest,
// the piggy-bank deposits of new stars, or the life a failure costs. The result dialog and the map's
// star flight only show what this decided; leaving either early loses nothing.

#include <cstdint>
#include <vector>

#include "goods/goods.h"
#include "table/control/table_records.h"
#include "table/rules/scoring.h"

// The table as the level ends.
struct LevelOutcome {
    int level = 1;
    int score = 0;
    rules::StarScores starScores;
    int tableCount = 0;  // cards still on the table: more than 0 after giving up
    int initialTableCards = 0;
    bool deckTouched = false;  // the player drew from the stock in this level
};

// The coins one new star drops into the piggy bank.
struct PiggyDeposit {
    int star = 0;  // 1..3
    int amount = 0;
    int bankBefore = 0;
    int bankAfter = 0;  // capped at the bank's capacity
    bool overflows() const { return bankBefore >= goods::kPiggyBankCapacity; }
};

struct LevelResult {
    bool won = false;
    int stars = 0;
    int previousStars = 0;  // the level's best before this result
    // The stars this win put into the star chest: those of the level before the one the player now
    // heads for, when the win takes the player past the chest's mark; 0 otherwise.
    int chestStars = 0;
    bool piggyBankOpen = false;
    int piggyBankBefore = 0;
    std::vector<PiggyDeposit> deposits;  // in star order
    // events::PiggyBankFillReached notices due when the last deposit lands (the bank full, half full).
    int piggyNotices = 0;
};

// Settles the result at `now` in `records` and `goods`, in one transaction of the goods' storage,
// and answers what it was.
LevelResult settleLevelResult(const LevelOutcome& outcome, TableRecords& records, goods::Goods& goods,
                              std::int64_t now);
