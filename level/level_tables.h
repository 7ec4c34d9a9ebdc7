#pragma once
// The four constant tables of every level, read from the level data file at start. Each table is an
// array of 220 rows; level N (1-based) is row N - 1. Nothing writes them during play; the scenario
// runner may replace a row for one run before a level starts.

#include <array>
#include <string>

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

}  // namespace level
