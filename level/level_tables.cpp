/*
 * Reads the level data as JSON text, checks each value against its allowed range and keeps the
 * result in one shared instance. Control runs from loadFromFile to loadFromText to parseLevels,
 * which gives each entry to its own LevelReader. The readers fill a temporary set that replaces
 * the held tables only once the last level has passed, so a failed load changes nothing. Until a
 * load succeeds, every row is zero. The range and scale functions at the end also serve code that
 * overrides rows.
 */
#include "level/level_tables.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

namespace level {
namespace {

using nlohmann::json;

// Generous for 220 levels of up to 103 cards, small enough that a wrong file cannot eat the memory.
constexpr std::size_t kMaxLevelDataBytes = 4 << 20;
// Equal to kRankNoValue, so a card record may hold that marker as well as a real rank.
constexpr int kMaxRank = 15;
// Bounds that keep one deck within reason: every card record of a level must find one of the card
// models prepared at loading.
constexpr int kMaxStockSize = kLayoutRecords;
constexpr int kMaxDeckCopies = 4;

// Gives nothing for a value of another type, including a float such as 3.0, and for an integer
// outside the range, whose two ends are included.
std::optional<int> intIn(const json& value, FieldRange range) {
    if (!value.is_number_integer()) return std::nullopt;
    // Unsigned numbers above the int64 range are out of every range anyway.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    if (number < range.min || number > range.max) return std::nullopt;
    // The range's ends are ints, so the value is known to fit before it is narrowed.
    return static_cast<int>(number);
}

// Reads one level's entry, keeping the first fault as a message that names the level and field.
class LevelReader {
  public:
    // Keeps a reference to the caller's string, which must outlive the reader.
    LevelReader(int levelNumber, std::string& error) : levelNumber_(levelNumber), error_(error) {}

    bool read(const json& entry, LevelRows& rows) {
        if (!entry.is_object()) return fail("", "is not an object");
        // Unknown keys are refused before any field is read, so a misspelled "stok" is reported
        // under its own name rather than as a missing "stock".
        for (const auto& item : entry.items()) {
            if (!isKnownKey(item.key())) return fail(item.key(), "is not a field of a level");
        }
        const auto number = readInt(entry, "level", {});
        if (!number) return false;
        if (*number != levelNumber_) return fail("level", "is " + std::to_string(*number) + ", out of order");
        // The chain stops at the first reader that fails. That keeps the first fault, since a
        // later fail() would overwrite the message.
        return readLayout(entry, rows.layout) && readIntArray(entry, "stage", stageRanges(), rows.stage) &&
               readIntArray(entry, "gen", genRanges(), rows.gen) && readStock(entry, rows.predefined);
    }

  private:
    static bool isKnownKey(const std::string& key) {
        for (const char* known : {"level", "scale", "cards", "stage", "gen", "stock"}) {
            if (key == known) return true;
        }
        return false;
    }

    static std::array<FieldRange, kStageInts> stageRanges() {
        std::array<FieldRange, kStageInts> ranges;
        for (int i = 0; i < kStageInts; ++i) ranges[i] = stageFieldRange(i);
        return ranges;
    }

    static std::array<FieldRange, kGenInts> genRanges() {
        std::array<FieldRange, kGenInts> ranges;
        for (int i = 0; i < kGenInts; ++i) ranges[i] = genFieldRange(i);
        return ranges;
    }

    // Kind, rank and suit are narrowed here; the other four fields keep FieldRange's default and
    // take any 32-bit integer.
    static std::array<FieldRange, kRecordFields> cardRanges() {
        std::array<FieldRange, kRecordFields> ranges{};
        ranges[kFieldKind] = {cards::kFirstKind, cards::kLastKind};
        ranges[kFieldRank] = {0, kMaxRank};
        ranges[kFieldSuit] = {cards::kAnySuit, cards::suitConstraintOf(cards::kDiamonds)};
        return ranges;
    }

    bool readLayout(const json& entry, LayoutRow& layout) {
        const auto scale = readInt(entry, "scale", {});
        if (!scale) return false;
        // The valid codes have a gap at 7 to 10, which one FieldRange cannot express, so the code
        // is read with the full range and tested here.
        if (const std::string fault = scaleCodeFault(*scale); !fault.empty()) return fail("scale", fault);
        layout[kHeaderScaleCode] = *scale;
        const json* cards = member(entry, "cards");
        if (!cards) return false;
        // Record 0 is the header, so one record fewer than kLayoutRecords is left for cards and a
        // list of 104 is refused.
        if (!cards->is_array() || cards->empty() || cards->size() >= kLayoutRecords) {
            return fail("cards", "must list 1 to " + std::to_string(kLayoutRecords - 1) + " cards");
        }
        for (std::size_t i = 0; i < cards->size(); ++i) {
            const std::string field = "cards[" + std::to_string(i) + "]";
            // Card i goes to record i + 1, past the header: card 0 fills ints 7 to 13, and card
            // 102, the last possible one, fills 721 to 727 of the 728.
            auto record = std::span(layout).subspan((i + 1) * kRecordFields, kRecordFields);
            if (!readNumbers((*cards)[i], field, cardRanges(), record)) return false;
        }
        return true;
    }

    // Sets a single int of the predefined row; the rest stay zero.
    bool readStock(const json& entry, PredefinedRow& predefined) {
        const auto stock = readInt(entry, "stock", stockSizeRange());
        if (!stock) return false;
        predefined[kPredefinedStockSize] = *stock;
        return true;
    }

    template <std::size_t N>
    bool readIntArray(const json& entry, const char* key, const std::array<FieldRange, N>& ranges,
                      std::array<int, N>& out) {
        const json* value = member(entry, key);
        return value && readNumbers(*value, key, ranges, std::span(out));
    }

    // N comes from the ranges array, and `out` must have room for at least N ints. Values are
    // written as they pass, so a fault midway leaves the earlier ones in `out`.
    template <std::size_t N>
    bool readNumbers(const json& value, const std::string& field, const std::array<FieldRange, N>& ranges,
                     std::span<int> out) {
        if (!value.is_array() || value.size() != N) {
            return fail(field, "must be a list of exactly " + std::to_string(N) + " integers");
        }
        for (std::size_t i = 0; i < N; ++i) {
            const auto number = intIn(value[i], ranges[i]);
            if (!number) return fail(field + "[" + std::to_string(i) + "]", outOfRange(ranges[i]));
            out[i] = *number;
        }
        return true;
    }

    std::optional<int> readInt(const json& entry, const char* key, FieldRange range) {
        const json* value = member(entry, key);
        if (!value) return std::nullopt;
        const auto number = intIn(*value, range);
        // The result of fail() is not needed here: the empty optional already tells the caller,
        // and the message is set.
        if (!number) fail(key, outOfRange(range));
        return number;
    }

    // The pointer leads into `entry` and is valid only while the parsed document lives.
    const json* member(const json& entry, const char* key) {
        const auto found = entry.find(key);
        if (found == entry.end()) {
            fail(key, "is missing");
            return nullptr;
        }
        return &*found;
    }

    static std::string outOfRange(FieldRange range) {
        if (range.min == INT32_MIN && range.max == INT32_MAX) return "is not a 32-bit integer";
        return "is not an integer from " + std::to_string(range.min) + " to " + std::to_string(range.max);
    }

    // Returns false so that a caller can report and leave in one statement. A rank of 16 on the
    // fourth card of level 12 gives: level 12, "cards[3][1]" is not an integer from 0 to 15.
    bool fail(const std::string& field, const std::string& what) {
        error_ = "level " + std::to_string(levelNumber_) + (field.empty() ? "" : ", \"" + field + "\"") +
                 " " + what;
        return false;
    }

    int levelNumber_;
    std::string& error_;
};

bool parseLevels(std::string_view text, std::array<LevelRows, kLevelCount>& levels, std::string& error) {
    if (text.size() > kMaxLevelDataBytes) {
        error = "level data: larger than " + std::to_string(kMaxLevelDataBytes) + " bytes";
        return false;
    }
    // With exceptions off, a syntax error yields a discarded value, which the next check turns
    // into a message.
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        error = "level data: not valid JSON";
        return false;
    }
    const auto list = document.is_object() ? document.find("levels") : document.end();
    if (!document.is_object() || document.size() != 1 || list == document.end() || !list->is_array()) {
        error = "level data: expected an object with the one field \"levels\"";
        return false;
    }
    if (list->size() != kLevelCount) {
        error = "level data: \"levels\" holds " + std::to_string(list->size()) + " levels, expected " +
                std::to_string(kLevelCount);
        return false;
    }
    for (int i = 0; i < kLevelCount; ++i) {
        // Starting from zeros matters: records after the last card keep kind 0, which is where
        // tableCardCount stops.
        levels[i] = {};
        if (!LevelReader(i + 1, error).read((*list)[i], levels[i])) return false;
    }
    return true;
}

const LevelRows& emptyRows() {
    static const LevelRows empty{};
    return empty;
}

bool isLevelNumber(int levelNumber) {
    return levelNumber >= 1 && levelNumber <= kLevelCount;
}

}  // namespace

LevelTables& LevelTables::instance() {
    static LevelTables tables;
    return tables;
}

bool LevelTables::loadFromText(std::string_view text, std::string* error) {
    // One set is 220 levels of 866 ints, about 760 KB with 4-byte ints, so it is built on the heap
    // rather than the stack.
    auto parsed = std::make_unique<std::array<LevelRows, kLevelCount>>();
    std::string message;
    if (!parseLevels(text, *parsed, message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        if (error) *error = message;
        return false;
    }
    levels_ = *parsed;
    return true;
}

bool LevelTables::loadFromFile(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    // One byte more than the limit, so that an oversized file yields a text parseLevels refuses
    // instead of one silently cut to the limit.
    std::string text(kMaxLevelDataBytes + 1, '\0');
    if (file) text.resize(file.read(text.data(), static_cast<std::streamsize>(text.size())).gcount());
    // A file shorter than the buffer sets both the fail and the end-of-file state, which is the
    // normal case. Failure without end of file means the file did not open or could not be read.
    if (!file && !file.eof()) {
        const std::string message = "level data: cannot read " + path;
        std::fprintf(stderr, "%s\n", message.c_str());
        if (error) *error = message;
        return false;
    }
    return loadFromText(text, error);
}

// The reference points into the held tables, so a later load or an override changes what it shows.
const LevelRows& LevelTables::rows(int levelNumber) const {
    if (!isLevelNumber(levelNumber)) {
        std::fprintf(stderr, "level rows: no level %d\n", levelNumber);
        return emptyRows();
    }
    return levels_[levelNumber - 1];
}

LevelRows& LevelTables::mutableRows(int levelNumber) {
    if (!isLevelNumber(levelNumber)) {
        std::fprintf(stderr, "level rows: no level %d\n", levelNumber);
        static LevelRows scratch;
        // The scratch level is shared and cleared on each such call, so nothing written for one
        // bad number carries over to the next.
        scratch = {};
        return scratch;
    }
    return levels_[levelNumber - 1];
}

// The text starts with "is" because LevelReader::fail puts it straight after the field name.
std::string scaleCodeFault(int code) {
    if (cardScaleFromCode(code) > 0) return {};
    return "is " + std::to_string(code) +
           ", which gives the cards no size (0 to 6 choose 1.0 down to 0.7, 11 and more are hundredths)";
}

FieldRange stageFieldRange(int field) {
    return field == kStageDeckCopies ? FieldRange{0, kMaxDeckCopies} : FieldRange{};
}

FieldRange genFieldRange(int /*field*/) {
    return {0, 1};  // each generator field is a switch
}

FieldRange stockSizeRange() {
    return {0, kMaxStockSize};
}

// Two codings share one number: code 3 gives 1.0 - 0.15 = 0.85, and so does code 85 as hundredths.
float cardScaleFromCode(int code) {
    if (code >= 0 && code <= 6) return 1.0f - 0.05f * static_cast<float>(code);
    if (code >= 11) return static_cast<float>(code) / 100.0f;
    return 0.0f;
}

// The bound is tested before the record is read, so a full layout ends at count 103 without
// touching a record 104.
int tableCardCount(const LayoutRow& layout) {
    int count = 0;
    while (count + 1 < kLayoutRecords && layoutField(layout, count + 1, kFieldKind) > 0) ++count;
    return count;
}

}  // namespace level
