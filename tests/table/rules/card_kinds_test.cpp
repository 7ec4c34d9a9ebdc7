// Keys and locks, twins, moss, bandages and turning uncovered cards face up.

#include <gtest/gtest.h>

#include "tests/table/rules/table_builder.h"

namespace rules {
namespace {

// Cards are addressed by the order in which the builder adds them, with table and pile cards
// counted together. In the first test the 2 of spades is card 0, the lock is card 2 and the
// stock's 8 of clubs is card 3, so inserting a card into a setup shifts each later index in the
// expectations.
class SpecialCardsTest : public testing::TableTest {};

// Spots far from the grid of TableBuilder::table, where cards can be stacked on purpose.
constexpr int kStackX = 1500;
constexpr int kStackY = 1500;

TEST_F(SpecialCardsTest, KeyOpensALockThatThenTurnsFaceUp) {
    build(TableBuilder()
              .table(spade(2))
              .table(heart(11), kKey)
              .table(club(4), kLock)
              .faceDown()
              .stock(club(8)));
    // Ranks 2 and 11 add up to 13, so the two cards leave as an ordinary pair, and the key acts as
    // part of that same removal.
    const RemovalResult removal = tapPair(0, 1).removal;
    // This has to be an ASSERT, because the next line reads element 0 and must not run on an empty
    // list.
    ASSERT_EQ(removal.special.locksOpened.size(), 1u);
    // The lock comes first in the pair and the key second: card 2 was opened by card 1.
    EXPECT_EQ(removal.special.locksOpened[0], (CardPair{2, 1}));
    EXPECT_EQ(card(2).kind(), kPlain);
    EXPECT_TRUE(card(2).faceUp());
    EXPECT_EQ(removal.special.flipped, std::vector<int>{2});
}

TEST_F(SpecialCardsTest, RedKeyOpensOnlyTheFirstRedLock) {
    build(TableBuilder()
              .table(spade(2))
              .table(heart(11), kRedKey)
              .table(club(4), kRedLock)
              .faceDown()
              .table(club(5), kRedLock)
              .faceDown()
              .stock(club(8)));
    const RemovalResult removal = tapPair(0, 1).removal;
    // Both red locks are there to be opened, but one key opens one lock. The search reaches card 2
    // before card 3, so the lower index wins.
    EXPECT_EQ(removal.special.locksOpened, (std::vector<CardPair>{{2, 1}}));
    EXPECT_EQ(card(3).kind(), kRedLock);
}

TEST_F(SpecialCardsTest, RedKeyBesidePlainKeyLooksOnlyAtRedLocks) {
    build(TableBuilder()
              .table(spade(2), kKey)
              .table(heart(11), kRedKey)
              .table(club(4), kLock)
              .faceDown()
              .table(club(5), kRedLock)
              .faceDown()
              .stock(club(8)));
    const RemovalResult removal = tapPair(0, 1).removal;
    // Both keys leave in this one removal, yet just one lock opens. The red key, card 1, passes
    // over the plain lock at index 2 and takes the red one at index 3, and the plain key opens
    // nothing beside it.
    EXPECT_EQ(removal.special.locksOpened, (std::vector<CardPair>{{3, 1}}));
    EXPECT_EQ(card(2).kind(), kLock);
}

TEST_F(SpecialCardsTest, HiddenTwinWaitsForAnUncoveredCover) {
    // The cover lies under a card; the hidden twin lies open.
    build(TableBuilder()
              .table(spade(2))
              .table(heart(11))
              .table(diamond(7), kHiddenTwin)
              .faceDown()
              .tableAt(club(9), kTwinCover, kStackX, kStackY, 0)
              .faceDown()
              .tableAt(heart(4), kPlain, kStackX, kStackY + 40, 0)
              .table(club(9))
              .stock(club(8)));
    // Nothing joins yet: the hidden twin, card 2, is open, but its cover, card 3, still lies under
    // card 4.
    EXPECT_TRUE(tapPair(0, 1).removal.special.twinsJoined.empty());
    EXPECT_EQ(card(2).kind(), kHiddenTwin);
    EXPECT_EQ(table_->tapTarget({500, 100}, {}).kind, TapTarget::Kind::Nothing);  // face down: not selectable

    // The 4 and the 9 make 13. Taking card 4 off the stack uncovers the cover, and the join
    // follows within the same removal.
    const RemovalResult removal = tapPair(4, 5).removal;
    EXPECT_EQ(removal.special.twinsJoined, (std::vector<CardPair>{{2, 3}}));
    EXPECT_EQ(card(2).kind(), kPlain);
    // The twin stays in play as a plain card and turns up, while the cover is absorbed instead of
    // matched. The pair above therefore reads twin first, cover second.
    EXPECT_EQ(card(3).location(), kAbsorbed);
    EXPECT_EQ(removal.special.flipped, std::vector<int>{2});
    // An absorbed card leaves play by another way than a match, so the counts kept in the state
    // are checked against the cards here.
    EXPECT_TRUE(testing::countersAgree(state()));
}

TEST_F(SpecialCardsTest, TheTwinFoundFirstFromTheTopIsJoined) {
    build(TableBuilder()
              .table(spade(2))
              .table(heart(11))
              .table(diamond(7), kHiddenTwin)
              .faceDown()
              .table(diamond(8), kHiddenTwin)
              .faceDown()
              .table(club(9), kTwinCover)
              .faceDown()
              .stock(club(8)));
    const RemovalResult removal = tapPair(0, 1).removal;
    // Cards 2 and 3 are both hidden twins that could take the cover, card 4. The higher index is
    // met first, so card 3 joins and card 2 goes on waiting.
    EXPECT_EQ(removal.special.twinsJoined, (std::vector<CardPair>{{3, 4}}));
    EXPECT_EQ(card(2).kind(), kHiddenTwin);
}

TEST_F(SpecialCardsTest, CoverLyingOnItsTwinJoinsIt) {
    build(TableBuilder()
              .table(spade(2))
              .table(heart(11))
              .tableAt(diamond(7), kHiddenTwin, kStackX, kStackY, 0)
              .faceDown()
              .tableAt(club(9), kTwinCover, kStackX, kStackY + 40, 0)
              .faceDown()
              .stock(club(8)));
    // The twin is covered here, but only by its own cover. That must not block the join, or the
    // two would wait for each other.
    const RemovalResult removal = tapPair(0, 1).removal;
    EXPECT_EQ(removal.special.twinsJoined, (std::vector<CardPair>{{2, 3}}));
}

TEST_F(SpecialCardsTest, LastMossRootFreesEveryMossCoveredCard) {
    build(TableBuilder()
              .table(spade(2), kMossRoot)
              .table(heart(11))
              .table(club(4), kMossCovered)
              .tableAt(club(5), kMossCovered, kStackX, kStackY, 0)
              .faceDown()
              .tableAt(club(6), kPlain, kStackX, kStackY + 40, 0)
              .stock(club(8)));
    const RemovalResult removal = tapPair(0, 1).removal;
    // Card 0 was the only root, so its leaving frees the moss cards in index order, and card 3 is
    // among them although card 4 lies on it.
    EXPECT_EQ(removal.special.mossFreed, (std::vector<int>{2, 3}));
    EXPECT_EQ(card(2).kind(), kPlain);
    EXPECT_TRUE(card(2).faceUp());  // an uncovered one can be taken at once
    // Being freed and turning up are separate steps: card 3 has lost its moss but stays face down
    // under card 4.
    EXPECT_FALSE(card(3).faceUp());
}

TEST_F(SpecialCardsTest, MossStaysWhileARootIsLeft) {
    build(TableBuilder()
              .table(spade(2), kMossRoot)
              .table(heart(11))
              .table(club(4), kMossRoot)
              .table(club(5), kMossCovered)
              .stock(club(8)));
    // Card 2 is a second root, so the pair of 2 and 11 takes away one root of two and card 3 keeps
    // its moss.
    EXPECT_TRUE(tapPair(0, 1).removal.special.mossFreed.empty());
    EXPECT_EQ(card(3).kind(), kMossCovered);
}

TEST_F(SpecialCardsTest, MossRootSentToTheStockByAJokerCountsAsGone) {
    build(
        TableBuilder().table(spade(2), kMossRoot).table(kJoker).table(club(5), kMossCovered).stock(club(8)));
    // The joker is tapped first and the root second. A joker's partner goes back to the stock
    // instead of being matched.
    const RemovalResult removal = tapPair(1, 0).removal;
    EXPECT_EQ(card(0).location(), kInStock);
    EXPECT_EQ(card(0).kind(), kMossRoot);  // it keeps its kind in the stock
    // Card 0 is still a root by kind, so a search for roots has to look at the location too.
    // Counting by kind alone would leave card 2 covered for good.
    EXPECT_EQ(removal.special.mossFreed, std::vector<int>{2});
}

TEST_F(SpecialCardsTest, BandagedCardNeedsTwoMatches) {
    // Cards 0 and 2 both have rank 2, so each of them makes 13 with the bandaged 11 in turn.
    build(TableBuilder().table(spade(2)).table(heart(11), kBandaged).table(diamond(2)).stock(club(8)));
    const RemovalResult removal = tapPair(0, 1).removal;
    // This field holds the index of the card that was kept, not a count. It is -1 when no bandage
    // came into play, as after the second match below.
    EXPECT_EQ(removal.special.bandagesKept, 1);
    EXPECT_EQ(card(0).location(), kMatched);
    EXPECT_EQ(card(1).location(), kOnTable);
    // The first match uses up the bandage by making the card plain, which is why the second one
    // can take it.
    EXPECT_EQ(card(1).kind(), kPlain);
    EXPECT_EQ(card(1).order(), 1);  // back on its layer
    EXPECT_TRUE(testing::countersAgree(state()));

    EXPECT_EQ(tapPair(2, 1).removal.special.bandagesKept, -1);
    EXPECT_EQ(card(1).location(), kMatched);
}

TEST_F(SpecialCardsTest, BandagedJokerPartnerStaysAndCopiesItsValueOntoTheStock) {
    build(TableBuilder().table(kJoker).table(heart(11), kBandaged).table(diamond(2)).stock(club(8)));
    const RemovalResult removal = tapPair(0, 1).removal;
    // The joker's partner would normally move to the stock itself. The bandage holds it on the
    // table, so nothing is returned and a new card stands in for it there.
    EXPECT_EQ(removal.returnedToStock, -1);
    // The setup has cards 0 to 3, so the copy is appended as card 4. The ASSERT guards the read of
    // that record further down.
    ASSERT_EQ(removal.stockCopy, 4);
    EXPECT_EQ(removal.special.bandagesKept, 1);
    EXPECT_EQ(card(1).location(), kOnTable);
    EXPECT_EQ(card(1).kind(), kPlain);
    const CardRecord& copy = card(4);
    EXPECT_EQ(copy.code(), heart(11));
    EXPECT_EQ(copy.location(), kInStock);
    // The 8 of clubs was alone in the stock, so the copy takes order 1 and the stock count rises
    // from 1 to 2.
    EXPECT_EQ(copy.order(), 1);
    EXPECT_EQ(state().stockCount, 2);
    EXPECT_TRUE(testing::countersAgree(state()));
}

TEST_F(SpecialCardsTest, OnlyUncoveredCardsTurnFaceUp) {
    // Card 2 lies under 3 and 4; taking 3 and 4 uncovers it, while 5 stays under 6.
    build(TableBuilder()
              .table(spade(9))
              .table(heart(11))
              .tableAt(club(3), kPlain, kStackX, kStackY, 0)
              .faceDown()
              .tableAt(spade(1), kPlain, kStackX - 60, kStackY + 60, 0)
              .tableAt(heart(12), kPlain, kStackX + 60, kStackY + 60, 0)
              .tableAt(club(4), kPlain, kStackX, kStackY - 300, 0)
              .faceDown()
              .tableAt(diamond(5), kHeartCard, kStackX, kStackY - 280, 0)
              .faceDown()
              .stock(club(8)));
    // The ace and the queen make 13. They overlap card 2 from either side, so it turns up only
    // because both leave in this removal.
    EXPECT_EQ(tapPair(3, 4).removal.special.flipped, std::vector<int>{2});
    EXPECT_TRUE(card(2).faceUp());
    // Card 6 lies just 20 units from card 5 and still covers it, and this removal does not touch
    // that stack.
    EXPECT_FALSE(card(5).faceUp());
    EXPECT_TRUE(card(6).faceUp());  // the suit card shows its mark face down, with no turn to show
}

}  // namespace
}  // namespace rules
