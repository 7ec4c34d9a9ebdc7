// The level generator is Python; it must number cards, kinds and scales as the game does, or it
// writes levels the game reads otherwise. Each case is a Python expression over the generator's
// modules and the C++ value it must equal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/base/cards.h"
#include "common/base/random.h"
#include "level/deck_builder.h"
#include "level/hard_levels.h"
#include "level/level_tables.h"

namespace {

// One row of the comparison. The Python text is pasted between the inner brackets of
// print(*(...)), so it must form a tuple: a single value or a starred list needs its trailing
// comma.
struct Agreement {
    const char* python;
    std::vector<int> expected;
};

// Collects the kinds in ascending order, as the Python range does. The vectors are compared
// element by element, so the order matters as much as the content.
std::vector<int> kindsWithoutDeckValue() {
    std::vector<int> kinds;
    for (int kind = cards::kFirstKind; kind <= cards::kLastKind; ++kind) {
        if (!cards::receivesDeckValue(kind)) kinds.push_back(kind);
    }
    return kinds;
}

// Scales as hundredths, so that both sides compare whole numbers.
std::vector<int> scaleHundredths(std::initializer_list<int> codes) {
    std::vector<int> scales;
    // Adding 0.5 before the cast rounds to the nearest whole number. Without it a product landing
    // just below, such as 79.99, would be cut to 79 while Python's round gives 80.
    for (int code : codes) scales.push_back(static_cast<int>(level::cardScaleFromCode(code) * 100 + 0.5f));
    return scales;
}

const std::vector<Agreement>& agreements() {
    // Built once on first use. The test calls this function several times and relies on the order
    // staying the same, since output line i belongs to row i.
    static const std::vector<Agreement> cases = {
        {"cards.NO_CODE, cards.LAST_PLAIN_CODE, cards.JOKER",
         {cards::kNoCode, cards::kLastPlainCode, cards::kJoker}},
        {"cards.RANKS_PER_SUIT, cards.SUIT_COUNT, cards.PAIR_SUM",
         {cards::kRanksPerSuit, cards::kSuitCount, cards::kPairSum}},
        {"cards.SPADES, cards.HEARTS, cards.CLUBS, cards.DIAMONDS",
         {cards::kSpades, cards::kHearts, cards::kClubs, cards::kDiamonds}},
        {"cards.ACE, cards.JACK, cards.QUEEN, cards.KING",
         {cards::kAce, cards::kJack, cards::kQueen, cards::kKing}},
        {"cards.code_of(cards.CLUBS, cards.QUEEN), cards.code_of(cards.DIAMONDS, cards.KING)",
         {cards::codeOf(cards::kClubs, cards::kQueen), cards::codeOf(cards::kDiamonds, cards::kKing)}},
        {"cards.PLAIN, cards.HIDDEN_TWIN, cards.TWIN_COVER, cards.KEY, cards.LOCK",
         {cards::kPlain, cards::kHiddenTwin, cards::kTwinCover, cards::kKey, cards::kLock}},
        {"cards.SPADE_CARD, cards.HEART_CARD, cards.CLUB_CARD, cards.DIAMOND_CARD, cards.INVISIBLE",
         {cards::kSpadeCard, cards::kHeartCard, cards::kClubCard, cards::kDiamondCard, cards::kInvisible}},
        {"cards.RED_KEY, cards.RED_LOCK, cards.BANDAGED, cards.MOSS_ROOT, cards.MOSS_COVERED",
         {cards::kRedKey, cards::kRedLock, cards::kBandaged, cards::kMossRoot, cards::kMossCovered}},
        {"cards.SPARE_MARK_A, cards.SPARE_MARK_B, cards.FIRST_KIND, cards.LAST_KIND",
         {cards::kSpareMarkA, cards::kSpareMarkB, cards::kFirstKind, cards::kLastKind}},
        {"*[k for k in range(cards.FIRST_KIND, cards.LAST_KIND + 1) if not cards.receives_deck_value(k)],",
         kindsWithoutDeckValue()},
        {"*[cards.suit_of_suit_card(k) for k in range(cards.SPADE_CARD, cards.DIAMOND_CARD + 1)],",
         {cards::suitOfSuitCard(cards::kSpadeCard), cards::suitOfSuitCard(cards::kHeartCard),
          cards::suitOfSuitCard(cards::kClubCard), cards::suitOfSuitCard(cards::kDiamondCard)}},
        {"*cards.GEN_SUITS,", {level::kGenSuits.begin(), level::kGenSuits.end()}},
        {"levelgen.RANK_NO_VALUE,", {level::kRankNoValue}},
        {"*sorted(plan.HARD_LEVELS),", {level::kHardLevels.begin(), level::kHardLevels.end()}},
        {"*[round(layout.SCALE_OF_CODE[c] * 100) for c in range(7)],",
         scaleHundredths({0, 1, 2, 3, 4, 5, 6})},
        {"*[round(preview.card_scale(c) * 100) for c in (11, 80, 87, 100)],",
         scaleHundredths({11, 80, 87, 100})},
    };
    return cases;
}

// Runs `script` with the generator's modules importable and answers its output, a list of
// numbers per line.
class LevelgenPython : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so a machine without Python reports
        // these tests as skipped and not as failed.
        if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    }

    // Each output line becomes one inner vector, and a blank line becomes an empty one. If the
    // process can't be started the result is empty, which the callers catch by checking the line
    // count.
    static std::vector<std::vector<int>> run(const std::string& script) {
        // One file per test: CTest runs the tests of this suite side by side.
        const std::string path = ::testing::TempDir() + "levelgen_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".py";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Python opens it.
        std::ofstream(path) << script;
        // The source directory must be a string literal macro, as it is joined to its neighbours
        // at compile time. The -B flag stops Python from writing bytecode caches into the source
        // tree.
        const std::string command =
            "PYTHONPATH='" SOLITAIRE_SOURCE_DIR "/tools/levelgen' python3 -B '" + path + "'";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return {};
        std::string output;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        // pclose waits for the script and returns its status, so an uncaught Python exception
        // fails the test here. The pipe is read to its end first, or a script still printing could
        // be broken off. The expectation is not fatal: whatever was printed is still parsed.
        EXPECT_EQ(pclose(pipe), 0) << output;
        std::vector<std::vector<int>> lines;
        std::istringstream text(output);
        for (std::string line; std::getline(text, line);) {
            std::istringstream numbers(line);
            lines.emplace_back();
            // Reading stops at the first word that is no whole number, so unexpected text shortens
            // the row and shows up as a mismatch.
            for (int n; numbers >> n;) lines.back().push_back(n);
        }
        return lines;
    }
};

TEST_F(LevelgenPython, NumbersCardsKindsAndScalesAsTheGame) {
    // All the expressions share one script and one Python start. A module named in the table must
    // also be imported here.
    std::string script = "import cards, layout, levelgen, plan, preview\n";
    for (const Agreement& a : agreements()) script += "print(*(" + std::string(a.python) + "))\n";
    const std::vector<std::vector<int>> lines = run(script);
    // Fatal, because the loop indexes the table by line. An expression that raises ends the
    // script, leaving its own line and all later ones out.
    ASSERT_EQ(lines.size(), agreements().size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], agreements()[i].expected) << agreements()[i].python;
}

// The generator sizes each stock so that a level's card records at set-up (table cards, the stock,
// the bandages' second copies) fit the card models: it must count them as the deck builder deals them.
TEST_F(LevelgenPython, CountsTheRecordsAtSetUpAsTheDeckBuilder) {
    // Prints one count per level, in file order. A stock of 0 or null falls through the "or" to
    // the automatic size, which depends on the product of two sums over the level's gen list.
    const std::vector<std::vector<int>> lines = run(R"(
import json, levelgen
for entry in json.loads(levelgen.LEVELS.read_text())["levels"]:
    gen = entry["gen"]
    allowed = sum(gen[0:4]) * sum(gen[4:17])
    size = entry["stock"] or levelgen.automatic_deck_size(entry["level"], entry["cards"], allowed, entry["stage"][13])
    print(levelgen.records_at_setup(entry["cards"], size))
)");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(level::kLevelCount));

    level::LevelTables& tables = level::LevelTables::instance();
    std::string error;
    ASSERT_TRUE(tables.loadFromFile(SOLITAIRE_SOURCE_DIR "/res/levels/levels.json", &error)) << error;
    common::Random random(1);
    for (int n = 1; n <= level::kLevelCount; ++n) {
        // Deals the level for real, so the expected count comes from the deck builder's own result
        // and not from a second formula.
        const level::DealtDeck dealt = level::buildDeck(n, tables.rows(n), false, {}, random);
        // Jokers in the stock are left out of the count: 20 table codes and 24 stock cards with
        // one joker among them make 43 records.
        const auto jokers = std::count(dealt.stock.begin(), dealt.stock.end(), cards::kJoker);
        const int records = static_cast<int>(dealt.tableCodes.size() + dealt.stock.size() - jokers);
        // Lines are matched by position, so the levels file must list its levels in ascending
        // order from 1.
        EXPECT_EQ(lines[n - 1], std::vector<int>{records}) << "level " << n;
    }
}

}  // namespace
