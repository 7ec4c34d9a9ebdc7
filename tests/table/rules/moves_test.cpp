// Listing the moves a player has and playing them through the game's own taps.

#include "table/rules/moves.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "table/rules/scoring.h"
#include "tests/table/rules/table_builder.h"

namespace rules {
namespace {

class MovesTest : public testing::TableTest {
  protected:
    // The list is made afresh from the present table on each call, so it stays right after a test
    // has rebuilt the table or played on it.
    std::vector<Move> moves() {
        std::vector<Move> listed;
        listMoves(*table_, listed);
        return listed;
    }
    // The comparison includes which card is tapped first, so (2, 0) and (0, 2) are different moves
    // here.
    bool listed(const Move& move) {
        const std::vector<Move> all = moves();
        return std::find(all.begin(), all.end(), move) != all.end();
    }
};

// A king leaves alone and is written with its own index twice, as in removal(1, 1).
Move removal(int first, int second) {
    return {Move::Kind::Removal, first, second};
}

TEST_F(MovesTest, ListsKingsPairsAndTheDrawInThatOrder) {
    build(TableBuilder().table(spade(3)).table(heart(13)).table(club(10)).table(diamond(9)).stock(club(2)));
    // The king comes before the pair of 3 and 10 although the pair starts at a lower index. The 9
    // finds no 4, and the pair is listed in one order only.
    EXPECT_EQ(moves(), (std::vector<Move>{removal(1, 1), removal(0, 2), {Move::Kind::Draw}}));
}

TEST_F(MovesTest, OnlyOpenTableCardsAndPileTopsTakePart) {
    // Card 1 lies face down under card 2; card 3 is moss-covered; card 5 lies under the waste's top.
    constexpr int kX = 1500;
    constexpr int kY = 1500;
    // Three queens could go with the ace at index 0, and each is ruled out for its own reason:
    // card 1 is buried on the table, card 3 is under moss and card 5 is buried in the waste.
    build(TableBuilder()
              .table(spade(1))
              .tableAt(heart(12), kPlain, kX, kY, 0)
              .faceDown()
              .tableAt(club(5), kPlain, kX, kY + 40, 0)
              .table(diamond(12), kMossCovered)
              .table(spade(7))
              .waste(heart(12))
              .waste(diamond(6)));
    EXPECT_FALSE(isSelectable(*table_, 1));
    EXPECT_FALSE(isSelectable(*table_, 3));
    EXPECT_FALSE(isSelectable(*table_, 5));
    EXPECT_TRUE(isSelectable(*table_, 6));
    // The only pair: the open 7 of spades with the 6 of diamonds on top of the waste.
    EXPECT_EQ(moves(), (std::vector<Move>{removal(4, 6)}));
}

TEST_F(MovesTest, AJokerTakesATableKingButNeverTwoPileTops) {
    build(TableBuilder().table(spade(13)).reserve(heart(4)).waste(kJoker).reserveSlots(2));
    // The king is tapped second so that it goes with the joker instead of alone.
    EXPECT_TRUE(listed(removal(2, 0)));
    // Both orders are tried because a listed move names its first tap. The joker on the waste and
    // the 4 on the reserve are both pile tops, so neither order may appear.
    EXPECT_FALSE(listed(removal(1, 2)));
    EXPECT_FALSE(listed(removal(2, 1)));
}

TEST_F(MovesTest, ASuitCardTakesItsPlainCardEitherWay) {
    build(TableBuilder().table(kNoCode, kHeartCard).table(heart(7)).table(spade(7)).stock(club(1)));
    EXPECT_TRUE(listed(removal(0, 1)));
    // The suit has to agree: the 7 of spades has the same rank as card 1 but does not fit a heart
    // card.
    EXPECT_FALSE(listed(removal(0, 2)));
    EXPECT_EQ(playMove(*table_, removal(0, 1)).done, true);
    // The suit card stays and takes over the code of the plain card, which is absorbed, so index 0
    // lives on as the 7 of hearts.
    EXPECT_EQ(card(0).code(), heart(7));
    EXPECT_EQ(card(1).location(), kAbsorbed);
}

TEST_F(MovesTest, TurnoverIsListedOnlyOntoAnEmptyStockWithTurnoversLeft) {
    struct Case {
        TableBuilder table;
        bool turnover;
    };
    // The first row meets all the conditions, and each later row breaks one: no turnovers left, a
    // card still in the stock, and no waste to turn over.
    const Case cases[] = {
        {TableBuilder().table(spade(3)).waste(club(2)).turnovers(1), true},
        {TableBuilder().table(spade(3)).waste(club(2)).turnovers(0), false},
        {TableBuilder().table(spade(3)).stock(club(4)).waste(club(2)).turnovers(1), false},
        {TableBuilder().table(spade(3)).turnovers(1), false},
    };
    for (const Case& c : cases) {
        build(c.table);
        EXPECT_EQ(listed({Move::Kind::Turnover}), c.turnover);
    }
}

TEST_F(MovesTest, PairingTellsWhatTheSecondTapDoes) {
    build(TableBuilder()
              .table(spade(1))
              .table(spade(12))
              .table(heart(5))
              .table(kNoCode, kClubCard)
              .table(club(4))
              .table(diamond(13))
              .reserve(kJoker)
              .waste(heart(2))
              .reserveSlots(2));
    using Kind = Pairing::Kind;
    struct Case {
        int first;
        int tapped;
        Kind kind;
        int title;
    };
    // By index, 3 is the club suit card, 5 the king, 6 the joker on the reserve and 7 the top of
    // the waste. Only a match carries a title. The 4 of clubs fits the suit card and the 5 of
    // hearts does not, and the joker takes the table king but not another pile top.
    const Case cases[] = {
        {0, 1, Kind::Match, kSpadePerfect}, {0, 2, Kind::Restart, kNoMatch},
        {3, 4, Kind::Transform, kNoMatch},  {3, 2, Kind::Reselect, kNoMatch},
        {6, 5, Kind::Match, kJokerRed},     {6, 7, Kind::Reselect, kNoMatch},
        {0, 5, Kind::Restart, kNoMatch},
    };
    for (const Case& c : cases) {
        const Pairing pairing = table_->pairing(c.first, c.tapped);
        EXPECT_EQ(pairing.kind, c.kind) << c.first << " then " << c.tapped;
        EXPECT_EQ(pairing.title, c.title) << c.first << " then " << c.tapped;
    }
    // The flag tells which of the two taps was the plain card, so swapping the same two cards
    // flips it.
    EXPECT_FALSE(table_->pairing(3, 4).firstIsPlain);
    EXPECT_TRUE(table_->pairing(4, 3).firstIsPlain);
}

TEST_F(MovesTest, EveryListedMovePlaysAndChangesTheTable) {
    build(TableBuilder()
              .table(spade(1))
              .table(spade(12))
              .table(heart(13))
              .table(kNoCode, kClubCard)
              .table(club(4))
              .stock(kJoker)
              .waste(club(9))
              .turnovers(1));
    // This is a copy of the state, so it stays as it was while the moves below change the table.
    const StageState start = state();
    for (const Move& move : moves()) {
        // The moves were listed once for the starting table, and their indices hold only there, so
        // each one is played from that same state.
        table_->restore(start);
        // The score is read after the restore. Read before it, it would still include the points
        // of the previous move.
        const int scoreBefore = state().score;
        const MovePlayed played = playMove(*table_, move);
        EXPECT_TRUE(played.done) << move.first << " " << move.second;
        EXPECT_NE(state(), start);
        EXPECT_EQ(state().score - scoreBefore, played.points);
        // Playing a move must leave no card selected, or the next tap would count as the second of
        // a pair.
        EXPECT_EQ(table_->firstSelected(), -1);
    }
}

TEST_F(MovesTest, PerfectMatchNamesTheLabelCardAndTheLastPairClears) {
    build(TableBuilder().table(spade(1)).table(spade(12)).table(heart(3)).table(club(10)));
    const MovePlayed perfect = playMove(*table_, removal(0, 1));
    EXPECT_EQ(perfect.points, 10 + kPerfectBonusPoints);
    // Either of the two cards left on the table may carry the label, so the test accepts both.
    EXPECT_TRUE(perfect.perfectBonusCard == 2 || perfect.perfectBonusCard == 3);
    EXPECT_FALSE(perfect.levelCleared);
    // The 3 and the 10 make 13 and are the last cards, with no stock or piles left, so this
    // removal reports the level as cleared.
    EXPECT_TRUE(playMove(*table_, removal(2, 3)).levelCleared);
}

TEST_F(MovesTest, TapsThatDoNotMakeTheMoveAreRefused) {
    build(TableBuilder().table(spade(1)).table(heart(5)).table(club(13)).stock(club(2)));
    // An ace and a 5 add up to 6, so the second tap makes no pair.
    EXPECT_FALSE(playMove(*table_, removal(0, 1)).done);
    // A king tapped first leaves alone, which is not the pair asked for.
    EXPECT_FALSE(playMove(*table_, removal(2, 0)).done);
    // A refused move has to clear its selection as well, so that a first tap without a partner
    // does not linger.
    EXPECT_EQ(table_->firstSelected(), -1);
}

}  // namespace
}  // namespace rules
