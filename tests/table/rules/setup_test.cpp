// A level's start: records from the level rows and the dealt deck, and the covering they give.

#include <string>

#include <gtest/gtest.h>

#include "tests/table/rules/table_builder.h"

namespace rules {
namespace {

// A level row of three table cards: two stacked (the second turned a quarter) and one apart.
level::LevelRows threeCardLevel() {
    level::LevelRows rows;
    // The layout is one flat array with kRecordFields numbers for each record. Record 0 is the
    // header, so card i is written to record i + 1.
    auto set = [&](int record, int field, int value) {
        rows.layout[record * level::kRecordFields + field] = value;
    };
    set(0, level::kHeaderScaleCode, 4);
    // Each row holds kind, layer, y, x and rotation, with y before x. The first two cards are 30
    // px apart, on layers 1 and 2; the lock is 500 px to the side.
    const int cards[3][5] = {{1, 1, 300, 400, 0}, {kKey, 2, 330, 400, 90}, {kLock, 1, 300, 900, 15}};
    for (int i = 0; i < 3; ++i) {
        set(i + 1, level::kFieldKind, cards[i][0]);
        set(i + 1, level::kFieldLayer, cards[i][1]);
        set(i + 1, level::kFieldY, cards[i][2]);
        set(i + 1, level::kFieldX, cards[i][3]);
        set(i + 1, level::kFieldRotation, cards[i][4]);
    }
    rows.stage[level::kStageTurnovers] = 2;
    return rows;
}

TEST(SetUpTest, RecordsFromTheLevelAndTheDeck) {
    level::DealtDeck deck;
    // Codes go to the table cards in layout order, so card 1 gets 18 and card 2 gets 31.
    deck.tableCodes = {5, 18, 31};
    deck.stock = {40, 41, 42};  // 40 on top
    const StageState state = initStatus(threeCardLevel(), deck, true);
    ASSERT_EQ(state.cardCount(), 6);
    EXPECT_EQ(state.cards[1], tableCard(kKey, 2, 330, 400, 90, 18));
    EXPECT_EQ(state.cards[2], tableCard(kLock, 1, 300, 900, 15, 31));
    // Stock cards follow the table cards from the top down: card 3 is the top with order 2, card 5
    // the bottom with order 0.
    EXPECT_EQ(state.cards[3], stockCard(40, 2));
    EXPECT_EQ(state.cards[5], stockCard(42, 0));
    EXPECT_EQ(state.tableCount, 3);
    EXPECT_EQ(state.stockCount, 3);
    // The level gives 2 turnovers and the true passed to initStatus adds one; the tests that pass
    // false keep 2.
    EXPECT_EQ(state.turnoversLeft, 3);
    EXPECT_EQ(state.score, 0);
    EXPECT_FLOAT_EQ(levelCardScale(threeCardLevel()), 0.8f);
}

TEST(SetUpTest, ShortDeckLeavesCardsWithoutAValue) {
    level::DealtDeck deck;
    deck.tableCodes = {5};
    const StageState state = initStatus(threeCardLevel(), deck, false);
    // One code for three table cards: the cards beyond it are still made, with kNoCode as their
    // value.
    EXPECT_EQ(state.cards[2].code(), kNoCode);
    EXPECT_EQ(state.stockCount, 0);
    EXPECT_EQ(state.turnoversLeft, 2);
}

TEST(SetUpTest, DealEndTurnsTheUncoveredCardsFaceUp) {
    level::DealtDeck deck;
    deck.tableCodes = {5, 18, 31};
    common::Random random(1);
    TableLayout layout;
    layout.cardScale = levelCardScale(threeCardLevel());
    Table table(initStatus(threeCardLevel(), deck, false), layout, random);
    // Card 1 lies on the higher layer over card 0. The lock is too far away to cover anything.
    EXPECT_TRUE(table.covers(1, 0));
    EXPECT_FALSE(table.covers(2, 0));
    // Locks stay face down; the covered card waits.
    EXPECT_EQ(table.updateCardFlipData(), std::vector<int>{1});
    EXPECT_FALSE(table.state().cards[0].faceUp());
}

TEST(SetUpTest, EveryLevelOfTheDataFitsTheCardModels) {
    std::string error;
    level::LevelTables& tables = level::LevelTables::instance();
    // Without the level data the loop below would have nothing valid to check, so a failed load
    // ends the test.
    ASSERT_TRUE(tables.loadFromFile(std::string(SOLITAIRE_SOURCE_DIR) + "/res/levels/levels.json", &error))
        << error;
    for (int number = 1; number <= level::kLevelCount; ++number) {
        const level::LevelRows& rows = tables.rows(number);
        // Seeding with the level number gives the same deal on each run, so a failing level can be
        // repeated.
        common::Random random(number);
        const level::DealtDeck deck = level::buildDeck(number, rows, false, {}, random);
        Table table(initStatus(rows, deck, false), TableLayout{{90, 128}, levelCardScale(rows), {}, 1},
                    random);
        // A layout with more cards than the deck has codes would give a larger count and fail
        // here.
        ASSERT_EQ(table.state().cardCount(), static_cast<int>(deck.tableCodes.size() + deck.stock.size()));
        EXPECT_TRUE(testing::countersAgree(table.state()));
        EXPECT_LE(table.state().cardCount(), 124) << "level " << number;  // the card models made at loading
    }
}

}  // namespace
}  // namespace rules
