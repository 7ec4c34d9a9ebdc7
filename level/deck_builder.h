#pragma once
// The values of one level's cards at its start: which code each table card gets and the order of the
// stock. The table rules build their card records from this; nothing here knows about records.

#include <vector>

#include "common/base/cards.h"
#include "common/base/random.h"
#include "level/level_tables.h"

namespace level {

struct DealtDeck {
    std::vector<int> tableCodes;  // one per table card record, table order; 0 = no value
    std::vector<int> stock;       // stock codes, top of the stock first
    bool sequenceFromFile = false;
};

// Builds the deck of one start of level `levelNumber` and deals it: the allowed list and its copies,
// the random draw (or `fileSequence`, readCardSeq's result for this attempt, when it is not empty),
// the table values in three passes, the bandage copies, the jokers and their random insertion.
DealtDeck buildDeck(int levelNumber, const LevelRows& rows, bool twoJokers,
                    const std::vector<int>& fileSequence, common::Random& random);

}  // namespace level
