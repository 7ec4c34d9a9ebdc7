#include "tools/levelcheck/level_greedy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/tools/levelcheck/level_test_tables.h"
#include "tools/levelcheck/level_deal.h"

namespace levelcheck {
namespace {

using rules::Move;
using testing::SmallLevel;

class LevelGreedyTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(level::LevelTables::instance().loadFromFile(
            std::string(SOLITAIRE_SOURCE_DIR) + "/res/levels/levels.json", &error))
            << error;
    }
};

// What a player who follows the hint does on the table as it stands.
void expectHintFollowed(const rules::StageState& state, const Move& move) {
    if (state.pairAvailable) {
        ASSERT_EQ(move.kind, Move::Kind::Removal);
        EXPECT_EQ(std::set<int>({move.first, move.second}), std::set<int>({state.tipFirst, state.tipSecond}));
    } else {
        EXPECT_EQ(move.kind, state.stockCount > 0 ? Move::Kind::Draw : Move::Kind::Turnover);
    }
}

TEST_F(LevelGreedyTest, TapsTheGamesHintPairElseDrawsElseTurnsOver) {
    for (int levelNumber : {4, 40, 120}) {
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            LevelDeal played(levelNumber, seed);
            const GreedyGame game = playGreedy(played.table());
            ASSERT_FALSE(game.moves.empty());
            // The same deal again, move by move: its random source gives the same hints.
            LevelDeal replay(levelNumber, seed);
            for (const Move& move : game.moves) {
                expectHintFollowed(replay.table().state(), move);
                ASSERT_TRUE(playAndLand(replay.table(), move).done);
            }
            EXPECT_EQ(replay.table().state(), played.table().state()) << "level " << levelNumber;
            EXPECT_EQ(game.cleared, replay.table().state().tableCount == 0);
            EXPECT_EQ(game.score, finalScore(replay.table()));
        }
    }
}

TEST_F(LevelGreedyTest, TheHintsRandomStartPicksBetweenEqualPairs) {
    // Two mixed pairs far apart: the ace of spades with the queen of hearts, the 3 of clubs with the
    // 10 of diamonds.
    const SmallLevel small{{{1, 200, 300}, {25, 400, 300}, {29, 600, 300}, {49, 800, 300}}, {}, 0, 1};
    std::set<int> firstCards;
    for (int seed = 0; seed < 20; ++seed) {
        common::Random random(seed);
        auto table = testing::smallTable(small, random);
        const rules::StageState start = table->state();
        const GreedyGame game = playGreedy(*table);
        ASSERT_TRUE(game.cleared);
        expectHintFollowed(start, game.moves[0]);
        firstCards.insert(std::min(game.moves[0].first, game.moves[0].second));
    }
    EXPECT_EQ(firstCards, std::set<int>({0, 2}));
}

TEST_F(LevelGreedyTest, ScoresTheCashInOnlyWhenTheTableIsCleared) {
    struct Case {
        SmallLevel level;
        bool cleared;
        int score;
    };
    const Case cases[] = {
        // A mixed pair (5), then the two stock cards cashed in (2 x 10).
        {{{{1, 200, 300}, {25, 400, 300}}, {33, 34}}, true, 25},
        // The 5 of spades never finds an 8: both stock cards drawn, nothing to turn over.
        {{{{5, 200, 300}}, {33, 35}}, false, 0},
    };
    for (const Case& c : cases) {
        common::Random random(3);
        auto table = testing::smallTable(c.level, random);
        const GreedyGame game = playGreedy(*table);
        EXPECT_EQ(game.cleared, c.cleared);
        EXPECT_EQ(game.score, c.score);
    }
}

TEST_F(LevelGreedyTest, TapsTheHintsKingLastSoThatItDoesNotLeaveAlone) {
    // A spade suit card on the table, the king of spades in the stock: once drawn, the hint pairs
    // the king (first) with the suit card, which takes it only when the king is tapped second.
    const SmallLevel small{{{0, 200, 300, rules::kSpadeCard}}, {13}, 0, 1};
    common::Random random(1);
    auto table = testing::smallTable(small, random);
    ASSERT_TRUE(playAndLand(*table, {Move::Kind::Draw}).done);
    ASSERT_EQ(table->state().tipFirst, 1);
    EXPECT_EQ(nextGreedyMove(*table), (Move{Move::Kind::Removal, 0, 1}));
    // The suit card turns into the king, which then leaves alone: a black chain of one.
    const GreedyGame game = playGreedy(*table);
    EXPECT_TRUE(game.cleared);
    EXPECT_EQ(game.score, 10);
}

}  // namespace
}  // namespace levelcheck
