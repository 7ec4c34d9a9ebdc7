/*
 * Tests the level tables in two halves. The first builds whole documents as text, loads them into
 * tables of its own and checks the rows, the refusals with their messages, and the small helpers
 * for scale codes and card counts. The second loads the shipped file once into the shared
 * LevelTables instance and reads it through rows(), comparing a few levels with known values and
 * then holding all levels to common ranges. The last test passes the rows on to buildDeck, to see
 * that what is loaded can also be dealt.
 */
#include "level/level_tables.h"

#include "common/base/random.h"
#include "level/deck_builder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace level {
namespace {

// ---- the loader on made-up documents -------------------------------------------------------------

std::string levelEntry(int number) {
    // Two cards and the ranks 1 and 12 are enough to tell the fields apart. The malformed cases
    // cut and replace pieces of this exact text, so a change in its spacing or numbers must be
    // followed there.
    return "{\"level\": " + std::to_string(number) +
           ", \"scale\": 4, \"stock\": 36,"
           " \"stage\": [1,0,1,2,1,960,640,85,128,50,90,120,0,0,2],"
           " \"gen\": [1,1,1,1, 1,0,0,0,0,0,0,0,0,0,0,1,0, 0],"
           " \"cards\": [[1,0,1,300,400,0,0], [14,3,2,310,420,-15,2]]}";
}

// A valid document of 220 levels, with `replacement` standing for level 7's entry when given.
std::string document(const std::string& replacement = "") {
    std::string text = "{\"levels\": [";
    for (int n = 1; n <= kLevelCount; ++n) {
        if (n > 1) text += ",\n";
        // The conditional takes the whole test before the question mark, so the replacement goes
        // in only at place 7 and only when one was given.
        text += n == 7 && !replacement.empty() ? replacement : levelEntry(n);
    }
    return text + "]}";
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // A piece that no longer occurs in the text is named here, and replace() then throws on npos,
    // so a case cannot go on with an unchanged, valid document.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(LevelTablesLoad, FillsTheFourRows) {
    LevelTables tables;
    std::string error;
    ASSERT_TRUE(tables.loadFromText(document(), &error)) << error;
    const LevelRows& rows = tables.rows(7);
    EXPECT_EQ(layoutField(rows.layout, 0, kHeaderScaleCode), 4);
    // Record 2 is the second card, [14,3,2,310,420,-15,2], read as kind, rank, layer, y, x,
    // rotation and suit; record 0 is the header.
    EXPECT_EQ(layoutField(rows.layout, 2, kFieldKind), 14);
    EXPECT_EQ(layoutField(rows.layout, 2, kFieldRotation), -15);
    EXPECT_EQ(layoutField(rows.layout, 2, kFieldSuit), 2);
    EXPECT_EQ(layoutField(rows.layout, 3, kFieldKind), 0);  // padding after the last card
    EXPECT_EQ(tableCardCount(rows.layout), 2);
    EXPECT_EQ(rows.stage[kStageStar3], 120);
    // Rank flags start at rank 1, so rank 12 lies 11 places after the first; the entry sets it and
    // leaves rank 11 at 0.
    EXPECT_EQ(rows.gen[kGenFirstRank + 12 - 1], 1);
    EXPECT_EQ(rows.predefined[kPredefinedStockSize], 36);
    // The entry gives only the stock for this row; the next value stays zero.
    EXPECT_EQ(rows.predefined[1], 0);
}

struct MalformedCase {
    const char* name;
    std::string text;
    // Compared as a whole, so any change to the loader's wording must be made here too.
    std::string message;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

// One loaded set of tables for the whole suite: a refused document must leave it as it was.
class LevelTablesMalformed : public ::testing::TestWithParam<MalformedCase> {
  protected:
    // Passing no error string is allowed; here only the result matters.
    static void SetUpTestSuite() { ASSERT_TRUE(tables_.loadFromText(document(), nullptr)); }
    // A separate object and not LevelTables::instance(), so these cases leave the shipped levels
    // alone.
    static inline LevelTables tables_;
};

TEST_P(LevelTablesMalformed, IsRefusedWithAMessageAndKeepsTheTables) {
    std::string error;
    EXPECT_FALSE(tables_.loadFromText(GetParam().text, &error));
    EXPECT_EQ(error, GetParam().message);
    // Stock 36 comes from the document loaded before the cases. The StockTooLarge text carries 500
    // for this level, so a loader that wrote rows before checking them would show up here.
    EXPECT_EQ(tables_.rows(7).predefined[kPredefinedStockSize], 36);
}

// The valid entry from which the level 7 cases are cut; document() puts the changed copy back in
// seventh place.
const std::string kLevel7 = levelEntry(7);

// Positions in the messages count from 0, so the second card's suit is cards[1][6]. Kind 0 must be
// refused because tableCardCount takes it for the end of the list. 4000000000 is above the 32-bit
// limit of 2147483647 and must not wrap round to a negative position. The 5242880 blanks of
// TooLarge are not JSON either, but the expected message shows that the size is checked first.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelTablesMalformed,
    ::testing::Values(
        MalformedCase{"NotJson", "{\"levels\": [", "level data: not valid JSON"},
        MalformedCase{"NotAnObject", "[]", "level data: expected an object with the one field \"levels\""},
        MalformedCase{"ExtraTopField", replaced(document(), "{\"levels\"", "{\"x\": 1, \"levels\""),
                      "level data: expected an object with the one field \"levels\""},
        MalformedCase{"TooFewLevels", "{\"levels\": [" + levelEntry(1) + "]}",
                      "level data: \"levels\" holds 1 levels, expected 220"},
        MalformedCase{"OutOfOrder", document(levelEntry(8)), "level 7, \"level\" is 8, out of order"},
        MalformedCase{"EntryNotObject", document("[1]"), "level 7 is not an object"},
        MalformedCase{"UnknownField", document(replaced(kLevel7, "\"stock\"", "\"stok\"")),
                      "level 7, \"stok\" is not a field of a level"},
        MalformedCase{"MissingField", document(replaced(kLevel7, "\"scale\": 4,", "")),
                      "level 7, \"scale\" is missing"},
        MalformedCase{
            "ScaleCodeWithoutSize", document(replaced(kLevel7, "\"scale\": 4,", "\"scale\": 8,")),
            "level 7, \"scale\" is 8, which gives the cards no size (0 to 6 choose 1.0 down to 0.7, 11 "
            "and more are hundredths)"},
        MalformedCase{"ShortStageRow", document(replaced(kLevel7, "120,0,0,2]", "120,0,0]")),
                      "level 7, \"stage\" must be a list of exactly 15 integers"},
        MalformedCase{"ShortCardRecord",
                      document(replaced(kLevel7, "[1,0,1,300,400,0,0]", "[1,0,1,300,400,0]")),
                      "level 7, \"cards[0]\" must be a list of exactly 7 integers"},
        MalformedCase{"KindZeroWouldEndTheList", document(replaced(kLevel7, "[1,0,1,300", "[0,0,1,300")),
                      "level 7, \"cards[0][0]\" is not an integer from 1 to 17"},
        MalformedCase{"RankBeyondFifteen", document(replaced(kLevel7, "[14,3,", "[14,16,")),
                      "level 7, \"cards[1][1]\" is not an integer from 0 to 15"},
        MalformedCase{"SuitBeyondDiamonds", document(replaced(kLevel7, "-15,2]", "-15,5]")),
                      "level 7, \"cards[1][6]\" is not an integer from 0 to 4"},
        MalformedCase{"FractionalPosition", document(replaced(kLevel7, "300,400", "300.5,400")),
                      "level 7, \"cards[0][3]\" is not a 32-bit integer"},
        MalformedCase{"PositionBeyond32Bits", document(replaced(kLevel7, "300,400", "300,4000000000")),
                      "level 7, \"cards[0][4]\" is not a 32-bit integer"},
        MalformedCase{"HugeUnsigned", document(replaced(kLevel7, "300,400", "300,18446744073709551615")),
                      "level 7, \"cards[0][4]\" is not a 32-bit integer"},
        MalformedCase{"GeneratorFlagTwo", document(replaced(kLevel7, "[1,1,1,1,", "[1,2,1,1,")),
                      "level 7, \"gen[1]\" is not an integer from 0 to 1"},
        MalformedCase{"StockTooLarge", document(replaced(kLevel7, "\"stock\": 36", "\"stock\": 500")),
                      "level 7, \"stock\" is not an integer from 0 to 104"},
        MalformedCase{"TooManyDeckCopies", document(replaced(kLevel7, "120,0,0,2]", "120,0,9,2]")),
                      "level 7, \"stage[13]\" is not an integer from 0 to 4"},
        MalformedCase{"NoCards",
                      document(replaced(kLevel7, "[[1,0,1,300,400,0,0], [14,3,2,310,420,-15,2]]", "[]")),
                      "level 7, \"cards\" must list 1 to 103 cards"},
        MalformedCase{"TooLarge", std::string(5 << 20, ' '), "level data: larger than 4194304 bytes"}),
    [](const auto& info) { return info.param.name; });

TEST(LevelTablesLoad, MissingFileIsAnError) {
    LevelTables tables;
    std::string error;
    EXPECT_FALSE(tables.loadFromFile("no/such/levels.json", &error));
    EXPECT_EQ(error, "level data: cannot read no/such/levels.json");
}

TEST(LevelTablesRows, OutOfRangeLevelsAreEmptyAndWritesGoNowhere) {
    LevelTables tables;
    ASSERT_TRUE(tables.loadFromText(document(), nullptr));
    // The two sides of the valid range 1 to 220: below it, zero and a negative number, and just
    // above it, 221.
    for (int level : {0, -1, 221}) {
        EXPECT_EQ(tableCardCount(tables.rows(level).layout), 0) << level;
        tables.mutableRows(level).stage[kStageTurnovers] = 99;
        // The second call must hand out a zeroed row again: the 99 written through the first call
        // may not be seen by a later caller.
        EXPECT_EQ(tables.mutableRows(level).stage[kStageTurnovers], 0) << level;
    }
    // The last level is still inside the range, so this write must be kept and be visible through
    // rows().
    tables.mutableRows(220).stage[kStageTurnovers] = 4;
    EXPECT_EQ(tables.rows(220).stage[kStageTurnovers], 4);
}

struct ScaleCase {
    int code;
    float scale;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << "scale code " << c.code;
}

class CardScaleFromCode : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CardScaleFromCode, MapsTheHeaderCode) {
    EXPECT_FLOAT_EQ(cardScaleFromCode(GetParam().code), GetParam().scale);
}

// Codes 0 to 6 go down from full size, with 4 giving 0.8 and 6 giving 0.7. Codes from 11 are
// hundredths, so 80 gives the same size as 4. Between the two ranges and below zero the result is
// 0, which the loader refuses as no size.
INSTANTIATE_TEST_SUITE_P(Cases, CardScaleFromCode,
                         ::testing::Values(ScaleCase{0, 1.0f}, ScaleCase{4, 0.8f}, ScaleCase{6, 0.7f},
                                           ScaleCase{7, 0.0f}, ScaleCase{10, 0.0f}, ScaleCase{-1, 0.0f},
                                           ScaleCase{11, 0.11f}, ScaleCase{80, 0.8f}, ScaleCase{100, 1.0f}));

TEST(TableCardCount, EndsAtTheFirstKindOfZeroOrLessOrAfterRecord103) {
    LayoutRow layout{};
    for (int record = 1; record <= 5; ++record) layout[record * kRecordFields + kFieldKind] = 1;
    // A negative kind in record 3 ends the list like a zero would: records 1 and 2 count, while 4
    // and 5 are ignored although they still hold kind 1.
    layout[3 * kRecordFields + kFieldKind] = -2;
    EXPECT_EQ(tableCardCount(layout), 2);
    // Fills record 3 again as well, so no kind ends the list and the count has to stop at the end
    // of the row. Record 0 is the header, which leaves 103 cards.
    for (int record = 1; record < kLayoutRecords; ++record) layout[record * kRecordFields + kFieldKind] = 1;
    EXPECT_EQ(tableCardCount(layout), 103);
}

// ---- the shipped level data ----------------------------------------------------------------------

class ShippedLevels : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        loaded_ = LevelTables::instance().loadFromFile("res/levels/levels.json", &error);
        // The message is kept rather than asserted on, so that SetUp can show it in each test that
        // needed the file.
        error_ = error;
    }
    void SetUp() override { ASSERT_TRUE(loaded_) << error_; }

    static const LevelRows& rows(int level) { return LevelTables::instance().rows(level); }

    // Ranks come out in ascending order, so the expected lists in the described levels must be
    // ascending too. The flag of rank r lies r - 1 places after kGenFirstRank.
    static std::vector<int> allowedRanks(int level) {
        std::vector<int> ranks;
        for (int rank = 1; rank <= 13; ++rank) {
            if (rows(level).gen[kGenFirstRank + rank - 1]) ranks.push_back(rank);
        }
        return ranks;
    }

    static int kindCount(int level, int kind) {
        const LayoutRow& layout = rows(level).layout;
        int count = 0;
        for (int record = 1; record <= tableCardCount(layout); ++record) {
            // The comparison adds 1 for a record of this kind and 0 for another.
            count += layoutField(layout, record, kFieldKind) == kind;
        }
        return count;
    }

    static inline bool loaded_ = false;
    static inline std::string error_;
};

TEST_F(ShippedLevels, RowsOfALevelNumber) {
    EXPECT_EQ(rows(6).gen[kGenFirstRank + 3], 1);  // level 6 allows fours
    EXPECT_EQ(rows(51).predefined[kPredefinedStockSize], 78);
    EXPECT_EQ(rows(221).stage[kStageStar1], 0);  // no level 221: the zero row, not a stray read
}

// What one shipped level should hold, in the raw values of its rows: the scale is the header code,
// so 100 and 80 are hundredths while 4 stands for 0.8.
struct DescribedLevel {
    int level;
    int scaleCode;
    int cards;
    int turnovers;
    std::array<int, 3> stars;
    std::vector<int> ranks;
    // When set, this is the size of the whole deck, table cards included: level 6 has 36 codes, of
    // which 19 go to the table and 17 stay in the stock. At 0 buildDeck works out the size itself.
    int stock;
};

void PrintTo(const DescribedLevel& c, std::ostream* out) {
    *out << "level " << c.level;
}

// The loading comes from ShippedLevels, which is already a Test, so only the parameter interface
// is added; TestWithParam would bring in a second Test base.
class DescribedLevels : public ShippedLevels, public ::testing::WithParamInterface<DescribedLevel> {};

TEST_P(DescribedLevels, MatchTheirDescription) {
    const DescribedLevel& d = GetParam();
    const LevelRows& r = rows(d.level);
    EXPECT_EQ(layoutField(r.layout, 0, kHeaderScaleCode), d.scaleCode);
    EXPECT_EQ(tableCardCount(r.layout), d.cards);
    EXPECT_EQ(r.stage[kStageTurnovers], d.turnovers);
    // The outer brackets keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::array<int, 3>{r.stage[kStageStar1], r.stage[kStageStar2], r.stage[kStageStar3]}),
              d.stars);
    EXPECT_EQ(allowedRanks(d.level), d.ranks);
    EXPECT_EQ(r.predefined[kPredefinedStockSize], d.stock);
    // The struct has no field for suits, because each level described here allows all four.
    for (int suit = kGenClubs; suit <= kGenDiamonds; ++suit) EXPECT_EQ(r.gen[suit], 1) << "suit " << suit;
}

// The generated names may hold only letters, digits and underscores and must differ, so a level
// can be listed just once.
INSTANTIATE_TEST_SUITE_P(
    Levels, DescribedLevels,
    ::testing::Values(DescribedLevel{1, 100, 9, 4, {20, 35, 50}, {1, 2, 3, 10, 11, 12}, 0},
                      DescribedLevel{2, 80, 13, 2, {60, 120, 230}, {1, 3, 5, 6, 7, 8, 10, 12}, 0},
                      DescribedLevel{6, 4, 19, 1, {80, 105, 120}, {4, 5, 6, 7, 8, 9}, 36},
                      DescribedLevel{51, 4, 53, 0, {250, 400, 530}, {1, 4, 5, 6, 7, 8, 9, 12, 13}, 78},
                      DescribedLevel{
                          220, 4, 43, 0, {200, 460, 600}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 82}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(ShippedLevels, LevelOneAsksForItsRanksAndStartsWithTheGivenCard) {
    const LayoutRow& layout = rows(1).layout;
    // One rank per card, in table order. Ranks 13, 5 and 6 are wanted although level 1 allows only
    // 1, 2, 3, 10, 11 and 12 in its deck, so these two lists are not meant to agree.
    const std::vector<int> wanted = {10, 11, 11, 13, 5, 12, 5, 6, 12};
    for (int record = 1; record <= 9; ++record) {
        EXPECT_EQ(layoutField(layout, record, kFieldKind), 1);
        EXPECT_EQ(layoutField(layout, record, kFieldRank), wanted[record - 1]);
    }
    // Copies the whole first card record, which follows the header: kind 1, rank 10, layer 1, y
    // 324, x 871, turned by 40 degrees, no suit asked for.
    const std::vector<int> first(layout.begin() + kRecordFields, layout.begin() + 2 * kRecordFields);
    EXPECT_EQ(first, (std::vector<int>{1, 10, 1, 324, 871, 40, 0}));
}

TEST_F(ShippedLevels, LevelTwoStartsWithARowOfAceTwoThree) {
    const LayoutRow& layout = rows(2).layout;
    const int xs[] = {412, 528, 639};
    for (int record = 1; record <= 3; ++record) {
        EXPECT_EQ(layoutField(layout, record, kFieldRank), record);
        // The three cards need only be roughly level, from 383 to 393, while their x positions
        // must match exactly.
        EXPECT_NEAR(layoutField(layout, record, kFieldY), 388, 5);
        EXPECT_EQ(layoutField(layout, record, kFieldX), xs[record - 1]);
    }
    // Level 2 has 13 cards, so this means that it holds plain cards only.
    EXPECT_EQ(kindCount(2, 1), 13);
}

TEST_F(ShippedLevels, SpecialLevelsHoldTheirKinds) {
    EXPECT_EQ(kindCount(51, 1), 53);
    // The last of the 18 generator values, after four suit flags and 13 rank flags.
    EXPECT_EQ(rows(51).gen[17], 1);
    // The three counts add up to 26 + 10 + 7 = 43, the full number of cards on level 220, so no
    // other kind is on it.
    EXPECT_EQ(kindCount(220, 1), 26);
    EXPECT_EQ(kindCount(220, 14), 10);
    EXPECT_EQ(kindCount(220, 15), 7);
    EXPECT_EQ(rows(220).stage[kStageDeckCopies], 1);
}

// Every level, designed or placeholder, stays inside what the game was built for.
TEST_F(ShippedLevels, EveryLevelIsWithinTheDataRanges) {
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelRows& r = rows(level);
        const int cards = tableCardCount(r.layout);
        // Asserts and not expectations: a wrong card count ends the walk at that level instead of
        // checking its records one by one.
        ASSERT_GE(cards, 9);
        ASSERT_LE(cards, 80);
        const int scale = layoutField(r.layout, 0, kHeaderScaleCode);
        EXPECT_TRUE(cardScaleFromCode(scale) >= 0.7f && cardScaleFromCode(scale) <= 1.0f) << scale;
        for (int record = 1; record <= cards; ++record) {
            const int kind = layoutField(r.layout, record, kFieldKind);
            // Narrower than the loader, which takes kinds up to 17. The rank and suit limits below
            // are also one less than the loader's 15 and 4; they need no lower limit because the
            // loader refuses negative values.
            EXPECT_TRUE(kind >= 1 && kind <= 15 && kind != 10) << "record " << record;
            EXPECT_GE(layoutField(r.layout, record, kFieldLayer), 1);
            EXPECT_LE(layoutField(r.layout, record, kFieldLayer), 80);
            EXPECT_GE(layoutField(r.layout, record, kFieldY), 193);
            EXPECT_LE(layoutField(r.layout, record, kFieldY), 648);
            EXPECT_GE(layoutField(r.layout, record, kFieldX), 58);
            EXPECT_LE(layoutField(r.layout, record, kFieldX), 1221);
            EXPECT_LE(layoutField(r.layout, record, kFieldRank), 14);
            EXPECT_LE(layoutField(r.layout, record, kFieldSuit), 3);
        }
        EXPECT_LE(r.stage[kStageTurnovers], 4);
        EXPECT_GE(r.stage[kStageStar1], 20);
        // The star scores must rise strictly: two equal ones would let a single score earn two
        // stars at once.
        EXPECT_LT(r.stage[kStageStar1], r.stage[kStageStar2]);
        EXPECT_LT(r.stage[kStageStar2], r.stage[kStageStar3]);
        EXPECT_LE(r.stage[kStageStar3], 5900);
        EXPECT_LE(r.stage[kStageDeckCopies], 1);
        const int stock = r.predefined[kPredefinedStockSize];
        // Either 0, which leaves the size to buildDeck, or an even number from 36 to 100: 38
        // passes, while 34 and 37 fail.
        EXPECT_TRUE(stock == 0 || (stock % 2 == 0 && stock >= 36 && stock <= 100)) << stock;
    }
}

// A random deal of every level leaves a stock and fits the card models prepared at loading.
TEST_F(ShippedLevels, EveryLevelDealsWithinTheCardRecords) {
    for (int level = 1; level <= kLevelCount; ++level) {
        // A fixed seed for each level, so a failure comes back on the next run with the same deal.
        common::Random random(level);
        const DealtDeck dealt = buildDeck(level, rows(level), false, {}, random);
        const std::size_t records = dealt.tableCodes.size() + dealt.stock.size();
        // Level 3 gets two jokers in its stock even when none are asked for, hence two records
        // more than the 104 of the other levels.
        EXPECT_LE(records, level == 3 ? 106u : 104u) << "level " << level;
        // At least eight cards must be left to draw after the table has been dealt.
        EXPECT_GE(dealt.stock.size(), 8u) << "level " << level;
    }
}

}  // namespace
}  // namespace level
