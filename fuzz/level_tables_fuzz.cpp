// The level data file: the four tables of every level.
#include <string>

#include "fuzz/fuzz_input.h"
#include "level/level_tables.h"

// Loads the input as level tables and, when they are accepted, runs the card count and scale
// lookups on the layout of each level. One static table object serves successive inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static level::LevelTables tables;
    std::string error;
    if (tables.loadFromText(fuzz::textOf(data, size), &error)) {
        for (int number = 1; number <= level::kLevelCount; ++number) {
            const level::LayoutRow& layout = tables.rows(number).layout;
            level::tableCardCount(layout);
            level::cardScaleFromCode(layout[level::kHeaderScaleCode]);
        }
    }
    return 0;
}
