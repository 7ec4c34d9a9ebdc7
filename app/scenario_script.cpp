/*
 * Turns one line of script text into a typed command or an error message; nothing is carried out
 * here. parseScenarioLine cuts off the comment, splits the rest into words, looks up the verb in
 * kVerbs and lets its parser read the remaining words through an Arguments object. That object
 * keeps the first error and hands out defaults after it, so the outcome is checked once, after
 * finish() has looked for leftover words. Numbers are held to their ranges at this stage, and the
 * code that carries out the commands relies on that. The layout file parser and the key names
 * stand beside this path.
 */
#include "app/scenario_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "common/base/cards.h"
#include "common/base/clock.h"

namespace app::scenario {

namespace {

// Far beyond the 1280 x 720 design screen: a coordinate out there is a typing slip.
constexpr double kMaxCoordinate = 1e6;
// An hour of game time is more than any play-test needs; more would only hang the run.
constexpr double kMaxAdvanceSeconds = 3600;
// A hand turns a wheel a few notches at a time; hundreds are a typing slip.
constexpr double kMaxWheelNotches = 100;

std::string quoted(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

// %g keeps the limits short in messages: 3600 prints as 3600 and 1e6 as 1e+06, without trailing
// decimals.
std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The words after a command's verb, read in order. The first read that fails keeps its message and
// every later read gives a default, so a parser reads straight through and looks at the outcome once.
class Arguments {
  public:
    // The words are views into the script line, so this object must not outlive it. Parsers copy a
    // word into a std::string when the command has to keep it.
    Arguments(std::string_view verb, std::vector<std::string_view> words)
        : verb_(verb), words_(std::move(words)) {}

    bool more() const { return next_ < words_.size(); }
    // The next word without reading it; empty at the end.
    std::string_view peek() const { return more() ? words_[next_] : std::string_view(); }
    const std::string& error() const { return error_; }

    void fail(const std::string& message) {
        // Later failures are often only a consequence of the first, so the first message is the
        // one that stays.
        if (error_.empty()) error_ = std::string(verb_) + ": " + message;
    }

    // A missing word is recorded as an error and comes back empty, so callers must look at error_
    // before they judge the text.
    std::string_view word(std::string_view what) {
        if (!more()) {
            fail("missing " + std::string(what));
            return {};
        }
        return words_[next_++];
    }

    // An optional sign, then digits.
    template <class T>
    T integer(std::string_view what, T min, T max) {
        std::string_view text = word(what);
        // std::from_chars takes a minus sign but no plus, so a plus is cut off here, and only when
        // a digit follows: "+60" reads as 60, while "+-5" keeps its plus and is refused.
        const bool plus = text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9';
        std::string_view digits = plus ? text.substr(1) : text;
        T value{};
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // After any earlier failure, a missing word included, the minimum is returned. It is
        // always within the range, so a parser may go on using it, for example as a field index.
        if (!error_.empty()) return min;
        // The end must be the end of the word, which refuses "12x". A number too large for T sets
        // ec and gets the same range message.
        if (ec != std::errc() || end != digits.data() + digits.size() || value < min || value > max) {
            fail(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                 std::to_string(max) + ", not " + quoted(text));
            return min;
        }
        return value;
    }

    double number(std::string_view what, double min, double max) {
        std::string_view text = word(what);
        double value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (!error_.empty()) return min;
        // The range test is written as a negated "inside" because std::from_chars reads "nan" as a
        // number. NaN fails every comparison, so it is refused here, whereas testing for below or
        // above would let it through.
        if (ec != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max)) {
            fail(std::string(what) + " must be a number from " + numberText(min) + " to " + numberText(max) +
                 ", not " + quoted(text));
            return min;
        }
        return value;
    }

    int level() { return integer("N (level)", 1, level::kLevelCount); }

    // One of the given words; its position in `choices`.
    size_t choice(std::string_view what, std::initializer_list<std::string_view> choices) {
        // Callers map the position to a meaning, so the order of the choices matters. A failed
        // match returns 0, the same as the first choice, and only the kept error tells the two
        // apart.
        std::string_view text = word(what);
        size_t index = 0;
        std::string list;
        for (std::string_view c : choices) {
            if (c == text) return index;
            // The index is still 0 for the first choice, so it gets no separator and the list
            // reads like "int|bool|float".
            list += (index++ ? "|" : "") + std::string(c);
        }
        fail(std::string(what) + " must be " + list + ", not " + quoted(text));
        return 0;
    }

    // Words left unread are a mistake too.
    void finish() {
        // This also runs after a failed parse, when words may well be left over; fail() then keeps
        // the earlier message.
        if (more()) fail("unexpected " + quoted(words_[next_]) + " after the last argument");
    }

  private:
    std::string_view verb_;
    std::vector<std::string_view> words_;
    size_t next_ = 0;
    std::string error_;
};

// In the order of engine::KeyCode.
constexpr std::string_view kKeyNames[] = {"left", "right", "up", "down", "enter", "f1",  "f2",  "f3", "f4",
                                          "f5",   "f6",    "f7", "f8",   "f9",    "f10", "f11", "f12"};
// The 17 names end at index 16, which has to be the value of F12. This catches a missing or extra
// name but not two names that have changed places.
static_assert(std::size(kKeyNames) == static_cast<size_t>(engine::KeyCode::F12) + 1);

// "back" stays the back key of its own listeners; every other name is a key of the keyboard listeners.
Command parseKey(Arguments& args) {
    std::string_view text = args.word("key");
    if (text == "back") return KeyBack{};
    const auto* found = std::ranges::find(kKeyNames, text);
    if (found == std::end(kKeyNames)) {
        std::string list = "back";
        for (std::string_view name : kKeyNames) list += "|" + std::string(name);
        args.fail("key must be " + list + ", not " + quoted(text));
        return KeyBack{};
    }
    // The position in the table becomes the key code, so "up", at index 2, gives the code 2.
    return Key{static_cast<engine::KeyCode>(found - std::begin(kKeyNames))};
}

Command parseLevel(Arguments& args) {
    Level command{.level = args.level()};
    // The loop stops at the first error, so a misspelt flag, for which choice() returns 0, is not
    // followed by more reads. "level 5 jokers turnover" reads position 2 and then 0, which sets
    // twoJokers and extraTurnover.
    while (args.more() && args.error().empty()) {
        // This order must match the words given to choice() below.
        bool* flags[] = {&command.extraTurnover, &command.extraReserve, &command.twoJokers};
        bool* flag = flags[args.choice("flag", {"turnover", "reserve", "jokers"})];
        if (*flag) args.fail("a flag given twice");
        *flag = true;
    }
    return command;
}

// A value takes the range the level data file allows that field, so that no override makes a deck
// the game cannot deal.
Command parseLevelField(Arguments& args, LevelField::Row row, int fieldCount) {
    LevelField command{.row = row, .level = args.level()};
    // A predefined line has no FIELD word, since the stock size is all it can set. The field is
    // read before the range is looked up because the range depends on it; after a bad FIELD it is
    // 0, so the lookup still gets a valid index.
    if (row != LevelField::Row::Predefined) command.field = args.integer("FIELD", 0, fieldCount - 1);
    const level::FieldRange range = row == LevelField::Row::Stage ? level::stageFieldRange(command.field)
                                    : row == LevelField::Row::Gen ? level::genFieldRange(command.field)
                                                                  : level::stockSizeRange();
    command.value = args.integer("VALUE", range.min, range.max);
    return command;
}

Command parseDeck(Arguments& args) {
    Deck command;
    command.level = args.level();
    // Without this check the loop below would accept a deck with no cards.
    if (!args.more()) args.fail("missing card codes");
    while (args.more() && args.error().empty()) {
        command.codes.push_back(args.integer("a card code", 1, cards::kJoker));
    }
    return command;
}

// "T" sets the clock, "+S" (or "-S") moves it, both within the moments --clock takes: a move longer
// than that range always leaves it (the runner refuses a shorter one that does).
Command parseClock(Arguments& args) {
    // The sign decides the meaning before the word is read: "clock 1000" sets the time, while
    // "clock +60" and "clock -60" move it a minute forward or back. A leading minus therefore
    // never stands for an absolute time.
    std::string_view next = args.peek();
    constexpr std::int64_t kLongestMove = common::kLatestClock - common::kEarliestClock;
    if (next.starts_with('+') || next.starts_with('-')) {
        return Clock{args.integer("+S", -kLongestMove, kLongestMove), true};
    }
    return Clock{args.integer("T", common::kEarliestClock, common::kLatestClock), false};
}

// The cast relies on SettingType listing int, bool and float in this order. An unknown type comes
// back as the first of them, with the error kept.
SettingType parseType(Arguments& args) {
    return static_cast<SettingType>(args.choice("type", {"int", "bool", "float"}));
}

Command parseSet(Arguments& args) {
    Set command;
    command.key = args.word("KEY");
    switch (parseType(args)) {
        case SettingType::Int:
            command.value = args.integer("VALUE", std::numeric_limits<int32_t>::min(),
                                         std::numeric_limits<int32_t>::max());
            break;
        case SettingType::Bool:
            // The words for true stand at the odd positions 1 and 3, so the remainder gives the
            // value for both spellings.
            command.value = args.choice("VALUE", {"false", "true", "0", "1"}) % 2 == 1;
            break;
        case SettingType::Float: {
            // Holding the double within the float's limits keeps the narrowing below from
            // overflowing, and refuses an infinity too.
            const double limit = std::numeric_limits<float>::max();
            command.value = static_cast<float>(args.number("VALUE", -limit, limit));
            break;
        }
    }
    return command;
}

Command parseHost(Arguments& args) {
    // A failed choice returns 0 and enters the first case. Its result is thrown away, because
    // parseScenarioLine returns the error instead.
    switch (args.choice("what", {"video-ready", "video-watched", "bought"})) {
        case 0:
            return HostVideoReady{.ready = args.integer("0|1", 0, 1) == 1};
        case 1:
            return HostVideoWatched{};
        default:
            return HostBought{.product = args.integer("K", 0, std::numeric_limits<int32_t>::max())};
    }
}

using Parser = Command (*)(Arguments&);
// The parser is a plain function pointer, so a lambda in the table below can stand for one only as
// long as it captures nothing.
struct Verb {
    std::string_view name;
    Parser parse;
};

const Verb kVerbs[] = {
    {"start", [](Arguments&) -> Command { return Start{}; }},
    {"level", parseLevel},
    {"map",
     [](Arguments& a) -> Command {
         // The entry level may lie one step outside the levels on either side, at 0 or at the
         // level count plus one.
         Map map{.entryLevel = a.integer("ENTRY", 0, level::kLevelCount + 1)};
         map.fromStartup = a.integer("FROM_STARTUP", 0, 1) == 1;
         map.afterWinClose = a.integer("AFTER_WIN_CLOSE", 0, 1) == 1;
         return map;
     }},
    {"wait-ready", [](Arguments&) -> Command { return WaitReady{}; }},
    {"advance", [](Arguments& a) -> Command { return Advance{a.number("S", 0, kMaxAdvanceSeconds)}; }},
    {"tap",
     [](Arguments& a) -> Command {
         float x = static_cast<float>(a.number("X", -kMaxCoordinate, kMaxCoordinate));
         return Tap{x, static_cast<float>(a.number("Y", -kMaxCoordinate, kMaxCoordinate))};
     }},
    {"drag",
     [](Arguments& a) -> Command {
         Drag drag;
         // One loop reads the four coordinates in the order they are written, so a mistake in any
         // of them is reported under the shared name "X1 Y1 X2 Y2".
         for (float* coordinate : {&drag.x1, &drag.y1, &drag.x2, &drag.y2}) {
             *coordinate = static_cast<float>(a.number("X1 Y1 X2 Y2", -kMaxCoordinate, kMaxCoordinate));
         }
         drag.seconds = a.number("S", 0, kMaxAdvanceSeconds);
         return drag;
     }},
    {"tap-card",
     [](Arguments& a) -> Command { return TapCard{a.integer("I", 0, std::numeric_limits<int>::max())}; }},
    {"tap-stock", [](Arguments&) -> Command { return TapStock{}; }},
    {"tap-node", [](Arguments& a) -> Command { return TapNode{std::string(a.word("PATH"))}; }},
    {"key", parseKey},
    {"wheel",
     [](Arguments& a) -> Command {
         return Wheel{static_cast<float>(a.number("DY", -kMaxWheelNotches, kMaxWheelNotches))};
     }},
    {"layout",
     [](Arguments& a) -> Command {
         int level = a.level();
         return Layout{level, std::string(a.word("FILE"))};
     }},
    {"stage", [](Arguments& a) { return parseLevelField(a, LevelField::Row::Stage, level::kStageInts); }},
    {"gen", [](Arguments& a) { return parseLevelField(a, LevelField::Row::Gen, level::kGenInts); }},
    {"predefined", [](Arguments& a) { return parseLevelField(a, LevelField::Row::Predefined, 1); }},
    {"deck", parseDeck},
    {"seed",
     [](Arguments& a) -> Command {
         // The limits follow the platform's long, so a 64-bit Linux build takes larger seeds than
         // a Windows build.
         return Seed{a.integer("S", std::numeric_limits<long>::min(), std::numeric_limits<long>::max())};
     }},
    {"clock", parseClock},
    {"set", parseSet},
    {"get",
     [](Arguments& a) -> Command {
         // The key is read in a statement of its own, ahead of the type, to follow the order of
         // the words.
         std::string key(a.word("KEY"));
         return Get{std::move(key), parseType(a)};
     }},
    {"host", parseHost},
    {"dump", [](Arguments&) -> Command { return Dump{}; }},
    {"node", [](Arguments& a) -> Command { return NodeQuery{std::string(a.word("PATH"))}; }},
    {"events", [](Arguments&) -> Command { return Events{}; }},
};

ParsedLine failed(std::string error) {
    ParsedLine line;
    line.error = std::move(error);
    return line;
}

// The words are views into `text` and last only as long as it does. The carriage return counts as
// a blank, so scripts with Windows line ends parse the same.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    constexpr std::string_view kBlanks = " \t\r";
    for (size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        // The last word has no blank after it, so find_first_of gives npos and min() turns that
        // into the text's end. In "tap  5" the words run from 0 to 3 and from 5 to 6.
        size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

}  // namespace

ParsedLine parseScenarioLine(std::string_view line) {
    if (line.size() > kMaxLineLength) {
        return failed("the line is longer than " + std::to_string(kMaxLineLength) + " characters");
    }
    // There is no quoting: a '#' starts a comment wherever it stands, and a path or key cannot
    // hold a blank. Without a '#', find() gives npos and substr() takes the whole line.
    std::vector<std::string_view> words = splitWords(line.substr(0, line.find('#')));
    // The result holds neither a command nor an error, which the runner takes as nothing to do.
    if (words.empty()) return {};
    for (const Verb& verb : kVerbs) {
        if (verb.name != words.front()) continue;
        Arguments args(verb.name, {words.begin() + 1, words.end()});
        Command command = verb.parse(args);
        // The leftover check has to come before error() is read, or an extra word would go
        // unnoticed.
        args.finish();
        if (!args.error().empty()) return failed(args.error());
        ParsedLine parsed;
        parsed.command = std::move(command);
        return parsed;
    }
    return failed("unknown command " + quoted(words.front()));
}

// The reverse of parseKey's lookup. The key is not checked, so it must be one of the codes up to
// F12.
std::string_view keyName(engine::KeyCode key) {
    return kKeyNames[static_cast<size_t>(key)];
}

std::optional<level::LayoutRow> parseLayoutRecords(std::string_view text, std::string* error) {
    // With exceptions off, malformed JSON gives a discarded value. That is no array, so it gets
    // the same message as a file of the wrong shape.
    const auto records = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!records.is_array() || records.empty() || records.size() > level::kLayoutRecords) {
        *error = "not an array of 1 to " + std::to_string(level::kLayoutRecords) + " records";
        return std::nullopt;
    }
    // The row starts as zeros, so a file with fewer records than the maximum leaves the remaining
    // ones zero.
    level::LayoutRow row{};
    for (size_t r = 0; r < records.size(); ++r) {
        const auto& record = records[r];
        const bool sound = record.is_array() && record.size() == level::kRecordFields &&
                           std::ranges::all_of(record, [](const nlohmann::json& field) {
                               // The type test comes first, so 1.0 is refused as not whole, and
                               // the limits then make sure that get<int>() below does not cut a
                               // larger number short.
                               return field.is_number_integer() &&
                                      field >= std::numeric_limits<int32_t>::min() &&
                                      field <= std::numeric_limits<int32_t>::max();
                           });
        if (!sound) {
            *error = "record " + std::to_string(r) + " is not " + std::to_string(level::kRecordFields) +
                     " whole numbers";
            return std::nullopt;
        }
        // Records lie one after another in the flat row: field 3 of record 2 goes to index 2 *
        // kRecordFields + 3.
        for (int f = 0; f < level::kRecordFields; ++f)
            row[r * level::kRecordFields + f] = record[f].get<int>();
    }
    return row;
}

}  // namespace app::scenario
