/*
 * Checks the parser of script lines and the parser of layout files apart from the runner, so no
 * scene, store or clock is set up. A line gives one of three outcomes: a command of a given type,
 * nothing at all, or an error text. Accepted lines go through a helper that unpacks the expected
 * command type, while refused ones are tables of input and exact message. The layout tests work
 * the same way on a whole JSON text, which gives either a full row or an error.
 */
#include "app/scenario_script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace app::scenario {
namespace {

// Parses a line that must give a command of type T and returns that command. A wrong outcome is
// recorded as a failure and an empty T returned, so the test goes on to its other checks; T must
// therefore be default-constructible.
template <class T>
T parsed(const std::string& line) {
    ParsedLine result = parseScenarioLine(line);
    EXPECT_TRUE(result.ok()) << line << ": " << result.error;
    // Tested before std::get, which would throw on another alternative and hide which line was at
    // fault.
    if (!result.command || !std::holds_alternative<T>(*result.command)) {
        ADD_FAILURE() << line << " did not give the expected command";
        return T{};
    }
    return std::get<T>(*result.command);
}

TEST(ParseScenarioLine, BlankAndCommentLinesHoldNoCommand) {
    // Success without a command is an outcome of its own, so a caller must look at `command` even
    // when ok() is true. The lone "\r" is what a blank line of a CRLF file leaves once its "\n" is
    // split off.
    for (const char* line : {"", "   \t", "# a comment", "  # indented comment", "\r"}) {
        ParsedLine result = parseScenarioLine(line);
        EXPECT_TRUE(result.ok()) << line;
        EXPECT_FALSE(result.command) << line;
    }
}

TEST(ParseScenarioLine, ACommentEndsTheCommand) {
    EXPECT_DOUBLE_EQ(parsed<Advance>("advance 1.5  # the deal").seconds, 1.5);
    EXPECT_EQ(parsed<TapCard>("tap-card 3\r").index, 3);  // a script saved with CRLF line ends
}

TEST(ParseScenarioLine, LevelFlagsComeInAnyOrder) {
    // The flags are given in the reverse of the order in which the error message lists them; the
    // one left out must stay false.
    Level level = parsed<Level>("level 12 jokers turnover");
    EXPECT_EQ(level.level, 12);
    EXPECT_TRUE(level.extraTurnover);
    EXPECT_FALSE(level.extraReserve);
    EXPECT_TRUE(level.twoJokers);
}

TEST(ParseScenarioLine, ClockSetsOrMoves) {
    // The sign decides the meaning: a bare number is a moment, while "+3600" and "-60" are moves
    // from the current time. A moment can therefore not be negative, and 0 is the earliest.
    Clock set = parsed<Clock>("clock 1700000000");
    EXPECT_EQ(set.seconds, 1700000000);
    EXPECT_FALSE(set.relative);
    Clock later = parsed<Clock>("clock +3600");
    EXPECT_EQ(later.seconds, 3600);
    EXPECT_TRUE(later.relative);
    EXPECT_EQ(parsed<Clock>("clock -60").seconds, -60);
    // Past 2038 and up to the end of the year 9999, as --clock.
    EXPECT_EQ(parsed<Clock>("clock 99999999999").seconds, 99'999'999'999);
    // The largest moment accepted; one more is among the malformed lines below.
    EXPECT_EQ(parsed<Clock>("clock 253402300799").seconds, 253'402'300'799);
    EXPECT_EQ(parsed<Clock>("clock 0").seconds, 0);
}

TEST(ParseScenarioLine, SettingValuesTakeTheirType) {
    // The value must also be of the right alternative: SettingValue(true) differs from an int 1,
    // so "bool 1" has to become a real bool. The explicit int32_t picks the int alternative.
    EXPECT_EQ(parsed<Set>("set gold int -5").value, SettingValue(int32_t{-5}));
    EXPECT_EQ(parsed<Set>("set music bool 1").value, SettingValue(true));
    EXPECT_EQ(parsed<Set>("set music bool false").value, SettingValue(false));
    // 0.25 has an exact float form, so plain equality is enough here.
    EXPECT_EQ(parsed<Set>("set volume float 0.25").value, SettingValue(0.25f));
    EXPECT_EQ(parsed<Get>("get volume float").type, SettingType::Float);
}

TEST(ParseScenarioLine, RowsAndDecks) {
    LevelField stage = parsed<LevelField>("stage 7 3 2");
    // One command type serves several rows, and `row` tells them apart. The three numbers are
    // level, field and value in that order; "predefined 7 36" has only level and value.
    EXPECT_EQ(stage.row, LevelField::Row::Stage);
    EXPECT_EQ(stage.level, 7);
    EXPECT_EQ(stage.field, 3);
    EXPECT_EQ(stage.value, 2);
    LevelField stock = parsed<LevelField>("predefined 7 36");
    EXPECT_EQ(stock.row, LevelField::Row::Predefined);
    EXPECT_EQ(stock.value, 36);
    // The first number is the level, so the leading 1 is not a card: three codes remain, ending
    // with 53, the highest one allowed.
    EXPECT_EQ(parsed<Deck>("deck 1 1 14 53").codes, (std::vector<int>{1, 14, 53}));
}

TEST(ParseScenarioLine, HostReports) {
    EXPECT_TRUE(parsed<HostVideoReady>("host video-ready 1").ready);
    EXPECT_EQ(parsed<HostBought>("host bought 4").product, 4);
    // This command carries nothing to compare; the check is the one inside parsed(), that the line
    // gives this type.
    parsed<HostVideoWatched>("host video-watched");
    EXPECT_EQ(parsed<TapNode>("tap-node */btn_close").path, "*/btn_close");
}

// Every key name reads back as the key it names, and "back" stays the back key.
TEST(ParseScenarioLine, KeysByNameAndTheWheel) {
    parsed<KeyBack>("key back");
    struct Case {
        const char* word;
        engine::KeyCode key;
    };
    for (const Case& c : {Case{"left", engine::KeyCode::Left}, Case{"right", engine::KeyCode::Right},
                          Case{"up", engine::KeyCode::Up}, Case{"down", engine::KeyCode::Down},
                          Case{"enter", engine::KeyCode::Enter}, Case{"f1", engine::KeyCode::F1},
                          Case{"f10", engine::KeyCode::F10}, Case{"f12", engine::KeyCode::F12}}) {
        // Checked both ways, word to key and key to word, so a name changed on one side only fails
        // here.
        EXPECT_EQ(parsed<Key>(std::string("key ") + c.word).code, c.key) << c.word;
        EXPECT_EQ(keyName(c.key), c.word);
    }
    EXPECT_FLOAT_EQ(parsed<Wheel>("wheel -1.5").dy, -1.5f);
    EXPECT_FLOAT_EQ(parsed<Wheel>("wheel 3").dy, 3.0f);
}

// A line the parser must refuse and the whole message expected. The message has no line number:
// the parser sees one line at a time, and the runner puts "solitaire: script line N: " in front.
struct MalformedCase {
    const char* line;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MalformedCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << '"' << c.line << '"';
}

class MalformedLine : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLine, SaysWhatIsWrong) {
    ParsedLine result = parseScenarioLine(GetParam().line);
    // A refused line must leave no command behind, so that a caller cannot run a half-read one.
    EXPECT_FALSE(result.command);
    EXPECT_EQ(result.error, GetParam().message);
}

// Messages are compared in full, so a new key name, flag or limit means changing the texts here.
// Several cases sit just past a limit, such as field 15 where 14 is the last or 2147483648 for an
// int. In "clock ++5" the first sign marks a move and the "+5" left over is no number, yet the
// message quotes the whole word. The cases are named by their position, so one inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLine,
    ::testing::Values(
        MalformedCase{"jump 3", "unknown command \"jump\""},
        MalformedCase{"start now", "start: unexpected \"now\" after the last argument"},
        MalformedCase{"level", "level: missing N (level)"},
        MalformedCase{"level 0", "level: N (level) must be a whole number from 1 to 220, not \"0\""},
        MalformedCase{"level 3x", "level: N (level) must be a whole number from 1 to 220, not \"3x\""},
        MalformedCase{"level 2 reserve reserve", "level: a flag given twice"},
        MalformedCase{"level 2 bonus", "level: flag must be turnover|reserve|jokers, not \"bonus\""},
        MalformedCase{"advance -1", "advance: S must be a number from 0 to 3600, not \"-1\""},
        MalformedCase{"advance nan", "advance: S must be a number from 0 to 3600, not \"nan\""},
        MalformedCase{"tap 10", "tap: missing Y"},
        MalformedCase{"tap-card -1", "tap-card: I must be a whole number from 0 to 2147483647, not \"-1\""},
        MalformedCase{"tap-node", "tap-node: missing PATH"},
        MalformedCase{
            "key home",
            "key: key must be back|left|right|up|down|enter|f1|f2|f3|f4|f5|f6|f7|f8|f9|f10|f11|f12, "
            "not \"home\""},
        MalformedCase{"key F12",
                      "key: key must be back|left|right|up|down|enter|f1|f2|f3|f4|f5|f6|f7|f8|f9|f10|"
                      "f11|f12, not \"F12\""},
        MalformedCase{"key", "key: missing key"}, MalformedCase{"wheel", "wheel: missing DY"},
        MalformedCase{"wheel 101", "wheel: DY must be a number from -100 to 100, not \"101\""},
        MalformedCase{"stage 1 15 0", "stage: FIELD must be a whole number from 0 to 14, not \"15\""},
        MalformedCase{"gen 1 18 0", "gen: FIELD must be a whole number from 0 to 17, not \"18\""},
        MalformedCase{"predefined 1 36 2", "predefined: unexpected \"2\" after the last argument"},
        // A row's field takes what the level data file allows it: no deck the game cannot deal.
        MalformedCase{"stage 150 13 1000000",
                      "stage: VALUE must be a whole number from 0 to 4, not \"1000000\""},
        MalformedCase{"gen 3 2 5", "gen: VALUE must be a whole number from 0 to 1, not \"5\""},
        MalformedCase{"predefined 1 2147483647",
                      "predefined: VALUE must be a whole number from 0 to 104, not \"2147483647\""},
        MalformedCase{"deck 1", "deck: missing card codes"},
        MalformedCase{"deck 1 5 54", "deck: a card code must be a whole number from 1 to 53, not \"54\""},
        MalformedCase{"seed x",
                      "seed: S must be a whole number from -9223372036854775808 to "
                      "9223372036854775807, not \"x\""},
        MalformedCase{"clock +x",
                      "clock: +S must be a whole number from -253402300799 to 253402300799, not \"+x\""},
        MalformedCase{"clock ++5",
                      "clock: +S must be a whole number from -253402300799 to 253402300799, not \"++5\""},
        MalformedCase{"clock +253402300800",
                      "clock: +S must be a whole number from -253402300799 to 253402300799, "
                      "not \"+253402300800\""},
        MalformedCase{"clock 253402300800",
                      "clock: T must be a whole number from 0 to 253402300799, not \"253402300800\""},
        MalformedCase{"clock 99999999999999999999",
                      "clock: T must be a whole number from 0 to 253402300799, not \"99999999999999999999\""},
        MalformedCase{"set gold", "set: missing type"},
        MalformedCase{"set gold long 5", "set: type must be int|bool|float, not \"long\""},
        MalformedCase{"set gold int 2147483648",
                      "set: VALUE must be a whole number from -2147483648 to 2147483647, not \"2147483648\""},
        MalformedCase{"set sound bool yes", "set: VALUE must be false|true|0|1, not \"yes\""},
        MalformedCase{"set volume float 1e39",
                      "set: VALUE must be a number from -3.40282e+38 to 3.40282e+38, not \"1e39\""},
        MalformedCase{"get gold", "get: missing type"},
        MalformedCase{"host video-ready 2", "host: 0|1 must be a whole number from 0 to 1, not \"2\""},
        MalformedCase{"host reboot", "host: what must be video-ready|video-watched|bought, not \"reboot\""},
        MalformedCase{"dump all", "dump: unexpected \"all\" after the last argument"}));

TEST(ParseScenarioLine, RefusesOverlongLines) {
    // Without the padding, "deck 1" would fail for its missing card codes. Getting the length
    // message instead shows that the length is checked first.
    ParsedLine result = parseScenarioLine("deck 1" + std::string(kMaxLineLength, ' '));
    EXPECT_EQ(result.error, "the line is longer than 4096 characters");
}

// `name` becomes the end of the test's name, so it must be unique and made of letters, digits and
// underscores only.
struct LayoutCase {
    const char* name;
    const char* text;
    const char* error;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class LayoutRecords : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutRecords, RefusesAnythingButRecordsOfSevenIntegers) {
    // Filled through the pointer when the result is empty; the parser reports by return value and
    // text.
    std::string error;
    EXPECT_FALSE(parseLayoutRecords(GetParam().text, &error));
    EXPECT_EQ(error, GetParam().error);
}

// Text that is not JSON, an empty array and an object share one message, while a bad record is
// named by its index from 0. The last two cases guard against silent conversion: 0.5 cut to an
// integer, or 4294967296 (2 to the 32nd) narrowed to 32 bits, would both turn into a valid 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutRecords,
    ::testing::Values(LayoutCase{"NotJson", "[[1,2", "not an array of 1 to 104 records"},
                      LayoutCase{"Empty", "[]", "not an array of 1 to 104 records"},
                      LayoutCase{"Object", "{\"a\":1}", "not an array of 1 to 104 records"},
                      LayoutCase{"ShortRecord", "[[0,0,0,0,0,0,0],[1,2,3]]",
                                 "record 1 is not 7 whole numbers"},
                      LayoutCase{"Fraction", "[[0,0,0,0,0,0.5,0]]", "record 0 is not 7 whole numbers"},
                      LayoutCase{"TooBig", "[[0,0,0,0,0,4294967296,0]]", "record 0 is not 7 whole numbers"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutRecordsTest, FillsTheGivenRecordsAndZeroesTheRest) {
    std::string error;
    // Two records are given out of a possible 104. In the card, the second number is the rank, the
    // sixth the rotation, which may be negative, and the seventh the suit. A count of 1 shows that
    // neither the header nor the zeroed records pass for cards.
    auto row = parseLayoutRecords("[[0,0,0,0,0,3,0],[1,10,0,200,300,-5,2]]", &error);
    ASSERT_TRUE(row) << error;
    EXPECT_EQ(level::layoutField(*row, 0, level::kHeaderScaleCode), 3);
    EXPECT_EQ(level::layoutField(*row, 1, level::kFieldRank), 10);
    EXPECT_EQ(level::layoutField(*row, 1, level::kFieldRotation), -5);
    EXPECT_EQ(level::layoutField(*row, 1, level::kFieldSuit), 2);
    EXPECT_EQ(level::tableCardCount(*row), 1);
}

TEST(LayoutRecordsTest, TakesTheFullTable) {
    // Left without its closing bracket so that both checks can build on it: the header and the
    // loop's records make exactly kLayoutRecords, which is accepted, and one more is refused.
    std::string records = "[[0,0,0,0,0,0,0]";
    for (int r = 1; r < level::kLayoutRecords; ++r) records += ",[1,1,0,0,0,0,0]";
    std::string error;
    EXPECT_TRUE(parseLayoutRecords(records + "]", &error)) << error;
    EXPECT_FALSE(parseLayoutRecords(records + ",[1,1,0,0,0,0,0]]", &error));
}

}  // namespace
}  // namespace app::scenario
