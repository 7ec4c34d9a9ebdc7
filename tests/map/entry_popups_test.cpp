// The timing of the stars that fly into the chest, and what each chest holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "goods/chest.h"
#include "map/map_rules.h"

namespace levelmap {
namespace {

// For n stars the pops run from star n down to star 1, 0.3 s apart from 1.0 s on. The first copy
// leaves 0.6 s after the last pop, and the others follow at the same 0.3 s. With three stars the
// last pop is at 1.6 s, so the copies leave at 2.2, 2.5 and 2.8 s. chestIndex counts the copies
// from 1 in the order they leave, which is the reverse of the star numbers.
TEST(MapStarFlights, TheLastStarPopsFirstAndTheCopiesFollowInTurn) {
    struct Case {
        int stars;
        std::vector<StarFlight> flights;
    };
    const Case cases[] = {
        {1, {{1, 1.0f, 1, 1.6f}}},
        {2, {{2, 1.0f, 1, 1.9f}, {1, 1.3f, 2, 2.2f}}},
        {3, {{3, 1.0f, 1, 2.2f}, {2, 1.3f, 2, 2.5f}, {1, 1.6f, 3, 2.8f}}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        const std::vector<StarFlight> flights = starFlights(c.stars);
        // Stops here on a wrong count, since the loop indexes the expected list by the size of the
        // actual one.
        ASSERT_EQ(flights.size(), c.flights.size());
        for (size_t i = 0; i < flights.size(); ++i) {
            EXPECT_EQ(flights[i].star, c.flights[i].star);
            EXPECT_FLOAT_EQ(flights[i].popDelay, c.flights[i].popDelay);
            EXPECT_EQ(flights[i].chestIndex, c.flights[i].chestIndex);
            EXPECT_FLOAT_EQ(flights[i].chestDelay, c.flights[i].chestDelay);
        }
    }
}

// The argument is the number of chests opened before this one, so the first chest asks for row 0.
// Row 42 still pays; 43 and -1 lie outside the rows and give three empty rewards instead of
// reading past the table.
TEST(MapChestRewards, CoinsABoosterAndCoinsFromTheRowOfTheChestsOpened) {
    struct Case {
        int openedBefore;
        std::array<Reward, 3> rewards;
    };
    const Case cases[] = {
        {0, {{{gifts::kCoins, 60}, {gifts::kJokers, 1}, {gifts::kCoins, 70}}}},
        {1, {{{gifts::kCoins, 60}, {gifts::kShuffles, 1}, {gifts::kCoins, 40}}}},
        {4, {{{gifts::kCoins, 70}, {gifts::kBooster3, 1}, {gifts::kCoins, 25}}}},
        {38, {{{gifts::kCoins, 17}, {gifts::kBooster1, 1}, {gifts::kCoins, 8}}}},
        {42, {{{gifts::kCoins, 20}, {gifts::kBooster3, 1}, {gifts::kCoins, 15}}}},
        {43, {{{gifts::kNoReward, 0}, {gifts::kNoReward, 0}, {gifts::kNoReward, 0}}}},
        {-1, {{{gifts::kNoReward, 0}, {gifts::kNoReward, 0}, {gifts::kNoReward, 0}}}},
    };
    for (const Case& c : cases) {
        const std::array<Reward, 3> rewards = chestRewards(c.openedBefore);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rewards[i].type, c.rewards[i].type) << c.openedBefore << " reward " << i;
            EXPECT_EQ(rewards[i].amount, c.rewards[i].amount) << c.openedBefore << " reward " << i;
        }
    }
}

// Every row holds one of each kind of booster somewhere, and the list lasts longer than the stars do.
TEST(MapChestRewards, EveryChestThatCanBeOpenedHasARowWithABooster) {
    // Three stars on each of 220 levels make 660; at 20 stars a chest that fills 33. The integer
    // division drops leftover stars, which fill no chest.
    constexpr int kMostChests = 220 * 3 / goods::kStarsPerChest;
    static_assert(kMostChests <= kChestRewardRows);
    for (int row = 0; row < kChestRewardRows; ++row) {
        const std::array<Reward, 3> rewards = chestRewards(row);
        EXPECT_EQ(rewards[0].type, gifts::kCoins) << row;
        // The range check leans on the numeric order of the gift constants, so renumbering them
        // can break it.
        EXPECT_GE(rewards[1].type, gifts::kJokers) << row;
        EXPECT_LE(rewards[1].type, gifts::kBooster3) << row;
        EXPECT_EQ(rewards[1].amount, 1) << row;
        EXPECT_EQ(rewards[2].type, gifts::kCoins) << row;
        EXPECT_GT(rewards[0].amount + rewards[2].amount, 0) << row;
    }
}

}  // namespace
}  // namespace levelmap
