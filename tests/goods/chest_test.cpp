// The star chest: a won level's stars and the mark of the levels collected are one write, and a
// chest opens only with its 20 stars.

#include "goods/chest.h"

#include <gtest/gtest.h>

#include "goods/goods.h"
#include "goods/keys.h"
#include "tests/goods/memory_storage.h"

namespace goods {
namespace {

using testing::GoodsTest;

// The literal key names pin what is stored, while stars() and collectedBelow() check how the model
// reads the same values back.
TEST_F(GoodsTest, AWonLevelsStarsAndTheMarkAreStoredTogether) {
    EXPECT_TRUE(goods_.chest().collect(2, 3, [&] { storage_.writeInt("lv2sn", 2); }));
    EXPECT_EQ(goods_.chest().stars(), 2);
    EXPECT_EQ(goods_.chest().collectedBelow(), 3);
    EXPECT_EQ(storage_.stored("collectedStarIndex"), 3);
    EXPECT_EQ(storage_.stored("lv2sn"), 2);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].goods, (std::vector<Change>{{Good::kChestStars, Shown::kByCaller}}))
        << "the map's flight shows them";
}

TEST_F(GoodsTest, AChestOpensWithTwentyStarsAndNotBefore) {
    struct Case {
        int stars;
        bool opens;
        int starsAfter;
        int openedAfter;
    };
    // Columns are the stars held, whether the chest opens, the stars left and the chests opened
    // afterwards. Opening takes 20 and keeps the rest, so 27 leaves 7.
    const Case cases[] = {{0, false, 0, 4}, {19, false, 19, 4}, {20, true, 0, 5}, {27, true, 7, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        storage_.writeInt(keys::kChestStars.name, c.stars);
        storage_.writeInt(keys::kChestsOpened.name, 4);
        EXPECT_EQ(goods_.chest().full(), c.opens);
        // -1 stands for a callback that never ran, since an opened count is not negative.
        int paidFor = -1;
        EXPECT_EQ(goods_.chest().open([&](int openedBefore) {
            paidFor = openedBefore;
            goods_.credit(Good::kCoins, 60);
        }),
                  c.opens);
        // The callback is given the count from before this opening, 4, although opened() reads 5
        // once open() has returned.
        EXPECT_EQ(paidFor, c.opens ? 4 : -1) << "the rewards of the fifth chest, or none";
        EXPECT_EQ(goods_.chest().stars(), c.starsAfter);
        EXPECT_EQ(goods_.chest().opened(), c.openedAfter);
        EXPECT_EQ(goods_.count(Good::kCoins), c.opens ? 60 : 0);
        // All cases share one fixture, so the coins are spent back to 0; otherwise the 27-star
        // case would count 120 coins instead of 60.
        goods_.trySpend(Good::kCoins, goods_.count(Good::kCoins));
    }
}

}  // namespace
}  // namespace goods
