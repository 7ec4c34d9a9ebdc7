#pragma once
// The levels the map marks as hard, with a button and a target panel of their own. The level
// generator makes them harder than their neighbours (tools/levelgen/plan.py holds the list it
// designs by; a test holds the two together) and the calibration report shades them.

#include <algorithm>
#include <array>

namespace level {

inline constexpr std::array<int, 49> kHardLevels = {
    15,  20,  25,  30,  37,  40,  45,  49,  54,  59,  61,  74,  76,  81,  83,  87,  103,
    105, 111, 114, 115, 117, 122, 125, 126, 128, 132, 136, 139, 142, 143, 147, 148, 152,
    153, 154, 156, 157, 162, 166, 169, 174, 176, 182, 186, 194, 197, 202, 211,
};
static_assert(std::is_sorted(kHardLevels.begin(), kHardLevels.end()));

constexpr bool isHardLevel(int levelNumber) {
    return std::binary_search(kHardLevels.begin(), kHardLevels.end(), levelNumber);
}

}  // namespace level
