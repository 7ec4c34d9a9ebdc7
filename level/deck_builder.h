#pragma once
// The values of one level's cards at its start: which code each table card gets and the order of the
// stock. The table rules build their card records from this; nothing here knows about records.

#include <vector>

#include "common/base/random.h"
#include "level/level_tables.h"

namespace level {

inline constexpr int kJokerCode = 53;
inline constexpr int kBandagedKind = 13;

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

// Takes out of `deck` the first code of rank `rank` (0: any) and suit `suit` (1 spades .. 4 diamonds,
// 0: any); with no such code, the deck's last one. Answers 0 when the deck is empty.
int getPlotTitle(std::vector<int>& deck, int rank, int suit);

}  // namespace level
