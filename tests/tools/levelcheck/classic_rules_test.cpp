#include "tools/levelcheck/classic_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/tools/levelcheck/classic_test_decks.h"

namespace levelcheck {
namespace {

std::vector<ClassicState> movesOf(const ClassicRules& rules, const ClassicState& state, ClassicMove kind) {
    std::vector<ClassicState> next;
    rules.forEachMove(state, [&](ClassicMove move, const ClassicState& after) {
        if (move == kind) next.push_back(after);
    });
    return next;
}

ClassicState onlyMove(const ClassicRules& rules, const ClassicState& state, ClassicMove kind) {
    const std::vector<ClassicState> next = movesOf(rules, state, kind);
    EXPECT_EQ(next.size(), 1u);
    return next.empty() ? state : next.front();
}

TEST(ClassicRulesTest, ACardIsUncoveredOnceBothCardsBelowItHaveGone) {
    const uint32_t all = (1u << kPyramidCards) - 1;
    const uint32_t bottomRow = 0b1111111u << 21;
    EXPECT_EQ(ClassicRules::uncovered(all), bottomRow);
    // Removing the two left cards of the bottom row uncovers the card they covered, (5, 0).
    EXPECT_EQ(ClassicRules::uncovered(all & ~(0b11u << 21)), (bottomRow & ~(0b11u << 21)) | (1u << 15));
    EXPECT_EQ(ClassicRules::uncovered(1u), 1u);
    // The top card lies on every line of covering; a bottom corner only under its own edge.
    EXPECT_EQ(ClassicRules::unpairable(0), all & ~1u);
    EXPECT_EQ(ClassicRules::unpairable(21),
              (1u << 0) | (1u << 1) | (1u << 3) | (1u << 6) | (1u << 10) | (1u << 15));
}

TEST(ClassicRulesTest, DrawsKeepTheStockOrderAndRemovalsUncoverTheWasteBelow) {
    // Stock from the top: 6, 5, then 4 3 2 A ...: 6 and 5 pair with nothing at first.
    const ClassicRules rules(drawsDeck());
    ClassicState state = rules.start();
    EXPECT_EQ(ClassicRules::stockTop(state), 0);
    EXPECT_EQ(ClassicRules::wasteTop(state), -1);
    state = onlyMove(rules, state, ClassicMove::kDraw);
    state = onlyMove(rules, state, ClassicMove::kDraw);
    EXPECT_EQ(ClassicRules::stockTop(state), 2);
    EXPECT_EQ(ClassicRules::wasteTop(state), 1);
    // The stock's 4 takes either 9 of the bottom row; the next card, a 3, becomes the stock's top.
    const std::vector<ClassicState> removals = movesOf(rules, state, ClassicMove::kRemove);
    EXPECT_EQ(removals.size(), 3u);  // the 4 with each 9, and the bottom row's king
    ClassicState afterPair = state;
    afterPair.pyramid &= ~(1u << 21);
    afterPair.inPlay &= ~(1u << 2);
    afterPair.next = 3;
    EXPECT_NE(std::find(removals.begin(), removals.end(), afterPair), removals.end());
    EXPECT_EQ(ClassicRules::wasteTop(afterPair), 1);
}

TEST(ClassicRulesTest, TheWasteTurnsBackInItsFirstOrderAtMostTwice) {
    const ClassicRules rules(drawsDeck());
    ClassicState state = rules.start();
    state.inPlay = 0b1011u;  // cards 0, 1 and 3 left, as if 2 and the rest had been removed
    for (int recycle = 0; recycle <= kMaxRecycles; ++recycle) {
        for (int draw = 0; draw < 3; ++draw) state = onlyMove(rules, state, ClassicMove::kDraw);
        EXPECT_EQ(ClassicRules::stockTop(state), -1);
        EXPECT_EQ(ClassicRules::wasteTop(state), 3);
        EXPECT_TRUE(movesOf(rules, state, ClassicMove::kDraw).empty());
        if (recycle == kMaxRecycles) break;
        state = onlyMove(rules, state, ClassicMove::kRecycle);
        EXPECT_EQ(ClassicRules::stockTop(state), 0);
        EXPECT_EQ(ClassicRules::wasteTop(state), -1);
    }
    EXPECT_TRUE(movesOf(rules, state, ClassicMove::kRecycle).empty());
}

TEST(ClassicRulesTest, StockTopPairsWithWasteTopAndKingsGoAlone) {
    // The stock begins A, Q; only the pyramid's top king is left.
    const ClassicRules rules(pyramidPairsDeck());
    ClassicState state = rules.start();
    state.pyramid = 1u;
    state = onlyMove(rules, state, ClassicMove::kDraw);
    const std::vector<ClassicState> removals = movesOf(rules, state, ClassicMove::kRemove);
    ASSERT_EQ(removals.size(), 2u);
    EXPECT_EQ(removals[0].pyramid, 0u);
    EXPECT_EQ(removals[0].inPlay, state.inPlay);
    EXPECT_EQ(removals[1].pyramid, 1u);
    EXPECT_EQ(removals[1].inPlay, state.inPlay & ~0b11u);
    EXPECT_EQ(ClassicRules::stockTop(removals[1]), 2);
    EXPECT_EQ(ClassicRules::wasteTop(removals[1]), -1);
}

TEST(ClassicRulesTest, KeysTellStatesApart) {
    const ClassicState state{0x0ABCDEF, 0x00F0F0F, 17, 2};
    EXPECT_EQ(ClassicState::fromKey(state.key()), state);
    ClassicState other = state;
    other.recycles = 1;
    EXPECT_NE(other.key(), state.key());
}

}  // namespace
}  // namespace levelcheck
