#pragma once
// The four constant tables of every level, read from the level data file at start. Each table is an
// array of 220 rows; level N (1-based) is row N - 1. Nothing writes them during play; the scenario
// runner may replace a row for one run before a level starts.

#include <array>
#include <string>
#include <string_view>

#include "common/base/cards.h"

namespace level {

inline constexpr int kLevelCount = 220;
inline constexpr int kLayoutRecords = 104;  // record 0 is the header, 1..103 the table cards
inline constexpr int kRecordFields = 7;
inline constexpr int kLayoutInts = kLayoutRecords * kRecordFields;  // 728
inline constexpr int kStageInts = 15;
inline constexpr int kGenInts = 18;
inline constexpr int kPredefinedInts = 105;

using LayoutRow = std::array<int, kLayoutInts>;
using StageRow = std::array<int, kStageInts>;
using GenRow = std::array<int, kGenInts>;
using PredefinedRow = std::array<int, kPredefinedInts>;

// Fields of a layout record (record 0 is the header, whose only read field is kHeaderScaleCode).
enum LayoutField {
    kFieldKind = 0,
    kFieldRank = 1,
    kFieldLayer = 2,
    kFieldY = 3,
    kFieldX = 4,
    kFieldRotation = 5,
    kFieldSuit = 6,
};
inline constexpr int kHeaderScaleCode = 5;
// A rank constraint that takes no value from the deck.
inline constexpr int kRankNoValue = 15;

// The read fields of the stage row.
inline constexpr int kStageTurnovers = 3;
inline constexpr int kStageStar1 = 9;
inline constexpr int kStageStar2 = 10;
inline constexpr int kStageStar3 = 11;
inline constexpr int kStageDeckCopies = 13;  // levels 145 to 220 only

// The generated deck's flags: suits in this order, then the ranks ace to king.
inline constexpr int kGenClubs = 0;
inline constexpr int kGenSpades = 1;
inline constexpr int kGenHearts = 2;
inline constexpr int kGenDiamonds = 3;
// The suit of each suit flag.
inline constexpr std::array<int, cards::kSuitCount> kGenSuits = {cards::kClubs, cards::kSpades,
                                                                 cards::kHearts, cards::kDiamonds};
inline constexpr int kGenFirstRank = 4;  // rank r is field kGenFirstRank + r - 1

inline constexpr int kPredefinedStockSize = 0;  // 0 lets the deck builder choose

struct LevelRows {
    LayoutRow layout{};
    StageRow stage{};
    GenRow gen{};
    PredefinedRow predefined{};
};

// Field `field` of layout record `record` (0 header, 1..103 table cards).
inline int layoutField(const LayoutRow& row, int record, int field) {
    return row[record * kRecordFields + field];
}

class LevelTables {
  public:
    static LevelTables& instance();

    // Replaces every level with those of the level data file's text. On failure the tables stay as
    // they were and *error (when given) names the level and field at fault.
    bool loadFromText(std::string_view text, std::string* error);
    bool loadFromFile(const std::string& path, std::string* error);

    // Level 1..220. Any other number gives an all-zero level (no cards), so a bad number shows as
    // an empty table instead of a read out of range.
    const LevelRows& rows(int levelNumber) const;
    // For the scenario runner to override one level for a run; out of range gives a scratch level.
    LevelRows& mutableRows(int levelNumber);

  private:
    std::array<LevelRows, kLevelCount> levels_{};
};

// The card scale of the header's scale code: 0..6 give 1.0 down to 0.7 in steps of 0.05, 11 and above
// give code / 100, anything else 0 (no level uses such a code).
float cardScaleFromCode(int code);
// Empty for a code that gives the cards a size; else what is wrong with it, for a message that
// names the level (codes 7 to 10 and negative ones give scale 0: invisible cards that cover nothing).
std::string scaleCodeFault(int code);

// The values a field of a level's rows may hold: what the level data file is checked against, and
// what the scenario runner's overrides of a row take. Beyond them a deck would not fit the card
// models prepared at loading.
struct FieldRange {
    int min = INT32_MIN;
    int max = INT32_MAX;
};
FieldRange stageFieldRange(int field);  // field 0..kStageInts-1
FieldRange genFieldRange(int field);    // field 0..kGenInts-1
FieldRange stockSizeRange();

// The table cards of a layout: records from 1 up to the first whose kind is 0 or less, at most 103.
int tableCardCount(const LayoutRow& layout);

}  // namespace level
