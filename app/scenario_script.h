#pragma once
// The scenario runner's script language: one command per line, "#" to the end of the line is a
// comment, blank lines are skipped. A line parses into one command value, or into a message that
// says what is wrong with it; nothing here touches the game.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "level/level_tables.h"

namespace app::scenario {

// Lines longer than this are no hand-written command (the longest, a deck, stays far below).
inline constexpr size_t kMaxLineLength = 4096;

struct Start {};
struct Level {
    int level = 1;
    bool extraTurnover = false;
    bool extraReserve = false;
    bool twoJokers = false;
};
struct WaitReady {};
struct Advance {
    double seconds = 0;
};
struct Tap {
    float x = 0;
    float y = 0;
};
// A touch that moves from the first point to the second in `seconds` of game time, then lifts.
struct Drag {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    double seconds = 0;
};
// The level map replaces the running scene at once.
struct Map {
    int entryLevel = 0;
    bool fromStartup = false;
    bool afterWinClose = false;
};
struct TapCard {
    int index = 0;
};
struct TapStock {};
struct TapNode {
    std::string path;
};
struct KeyBack {};
// Any other key of the keyboard listeners: "key left", "key f12".
struct Key {
    engine::KeyCode code = engine::KeyCode::Left;
};
// The mouse wheel by `dy` notches, positive away from the player.
struct Wheel {
    float dy = 0;
};
struct Layout {
    int level = 1;
    std::string file;
};
// One field of a level's Mstage, Mgen or Predefined row.
struct LevelField {
    enum class Row { Stage, Gen, Predefined };
    Row row = Row::Stage;
    int level = 1;
    int field = 0;
    int value = 0;
};
struct Deck {
    int level = 1;
    std::vector<int> codes;
};
struct Seed {
    long seed = 0;
};
struct Clock {
    std::int64_t seconds = 0;  // within the moments --clock takes; a move as long as their range
    bool relative = false;  // "+S" (or "-S") moves the clock instead of setting it
};
enum class SettingType { Int, Bool, Float };
using SettingValue = std::variant<int32_t, bool, float>;
struct Set {
    std::string key;
    SettingValue value;
};
struct Get {
    std::string key;
    SettingType type = SettingType::Int;
};
struct HostVideoReady {
    bool ready = false;
};
struct HostVideoWatched {};
struct HostBought {
    int product = 0;
};
struct Dump {};
struct NodeQuery {
    std::string path;
};
struct Events {};

using Command = std::variant<Start, Level, Map, WaitReady, Advance, Tap, Drag, TapCard, TapStock, TapNode,
                             KeyBack, Key, Wheel, Layout, LevelField, Deck, Seed, Clock, Set, Get,
                             HostVideoReady, HostVideoWatched, HostBought, Dump, NodeQuery, Events>;

// What one script line holds: nothing (blank or comment), a command, or what is wrong with it.
struct ParsedLine {
    std::optional<Command> command;
    std::string error;  // empty when the line is sound

    bool ok() const { return error.empty(); }
};

ParsedLine parseScenarioLine(std::string_view line);

// The word of `key` that names the key ("left", "enter", "f12").
std::string_view keyName(engine::KeyCode key);

// A layout file of the "layout" command is far smaller than this.
inline constexpr size_t kMaxLayoutFileBytes = 64u << 10;

// A layout file's text: a JSON array of records of seven integers, the header first, as the level
// table holds them; records not given are zero. Nullopt, with the fault in *error, when the text is
// anything else.
std::optional<level::LayoutRow> parseLayoutRecords(std::string_view text, std::string* error);

}  // namespace app::scenario
