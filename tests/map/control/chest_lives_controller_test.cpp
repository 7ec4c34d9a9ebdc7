// The star chest and the lives on the map, with no engine: the stars the chest's button shows while
// a win's stars fly in against those credited, the chest that opens at 20, and the lives the status
// bar shows and the refill sold for coins.

#include <gtest/gtest.h>

#include "map/control/chest_controller.h"
#include "map/control/lives_controller.h"
#include "tests/goods/memory_storage.h"

namespace levelmap {
namespace {

using goods::testing::GoodsTest;

constexpr int kNow = 1'700'000'000;

// The level's result credits the stars before the map opens: the flight only shows them.
TEST_F(GoodsTest, TheChestShowsFlyingStarsAsTheyLandThoughTheyAreCreditedAlready) {
    goods_.chest().collect(3, 6);  // 2 in the chest before, 3 from the win
    goods_.credit(goods::Good::kChestStars, 2);
    ChestController chest(goods_);
    chest.beginFlight(3);
    EXPECT_EQ(chest.stars(), 5);
    EXPECT_EQ(chest.shownStars(), 2);
    chest.starLanded();
    chest.starLanded();
    EXPECT_EQ(chest.shownStars(), 4);
    chest.starLanded();
    EXPECT_EQ(chest.shownStars(), chest.stars());
    chest.beginFlight(9);
    EXPECT_EQ(chest.shownStars(), 0) << "never below none";
}

TEST_F(GoodsTest, TheChestOpensAtTwentyStarsAndNotAtNineteen) {
    struct Case {
        int stars;
        bool opens;
        int starsAfter;
    };
    const Case cases[] = {{19, false, 19}, {20, true, 0}, {23, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        goods_.startWith(std::array{goods::GoodCount{goods::Good::kChestStars, c.stars}});
        ChestController chest(goods_);
        EXPECT_EQ(chest.full(), c.opens);
        int paidFor = -1;
        const int openedBefore = goods_.chest().opened();
        EXPECT_EQ(chest.open([&](int before) { paidFor = before; }), c.opens);
        EXPECT_EQ(paidFor, c.opens ? openedBefore : -1) << "rewards paid only by an opened chest";
        EXPECT_EQ(chest.stars(), c.starsAfter);
        if (c.opens) {
            EXPECT_EQ(chest.shownStars(), c.starsAfter);
        }
    }
}

// The dialog opens on what will be left; a chest closed without its rewards keeps its stars.
TEST_F(GoodsTest, AnOpeningChestShowsTheStarsLeftButSpendsThemOnlyWithItsRewards) {
    goods_.startWith(std::array{goods::GoodCount{goods::Good::kChestStars, 21}});
    ChestController chest(goods_);
    chest.showOpening();
    EXPECT_EQ(chest.shownStars(), 1);
    EXPECT_EQ(chest.stars(), 21);
}

TEST_F(GoodsTest, TheStatusBarShowsTheLivesAndKeepsLookingWhileTheyChange) {
    LivesController lives(goods_);
    EXPECT_FALSE(lives.changing(kNow)) << "five lives, no loss yet";
    EXPECT_FALSE(lives.canBuyMore(kNow));
    goods_.lives().lose(kNow, goods::Shown::kAtOnce);
    const LivesLook after = lives.look(kNow + 60);
    EXPECT_EQ(after.count, 4) << "a loss costs a life";
    EXPECT_FALSE(after.full);
    EXPECT_EQ(after.secondsToNext, goods::kSecondsPerLife - 60);
    EXPECT_TRUE(lives.changing(kNow + 60));
    EXPECT_TRUE(lives.canBuyMore(kNow + 60));
    EXPECT_TRUE(lives.look(kNow + goods::kSecondsPerLife).full) << "it comes back in 15 minutes";
    goods_.lives().grantUnlimited(kNow, goods::Shown::kAtOnce);
    EXPECT_TRUE(lives.look(kNow).unlimited);
    EXPECT_TRUE(lives.changing(kNow)) << "the unlimited period runs out";
}

TEST_F(GoodsTest, TheRefillIsSoldForCoinsOnlyWhenTheyAreThere) {
    struct Case {
        int coins;
        bool sold;
        int coinsAfter;
        int livesAfter;
    };
    const int price = LivesController::kRefillPrice;
    const Case cases[] = {{price - 1, false, price - 1, 3}, {price, true, 0, 5}, {price + 7, true, 7, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        goods_.startWith(std::array{goods::GoodCount{goods::Good::kCoins, c.coins}});
        goods_.lives().refill(kNow, goods::Shown::kAtOnce);
        goods_.lives().lose(kNow, goods::Shown::kAtOnce);
        goods_.lives().lose(kNow, goods::Shown::kAtOnce);
        LivesController lives(goods_);
        EXPECT_EQ(lives.refillForCoins(kNow, goods::Shown::kByCaller), c.sold);
        EXPECT_EQ(goods_.count(goods::Good::kCoins), c.coinsAfter);
        EXPECT_EQ(lives.look(kNow).count, c.livesAfter);
    }
}

}  // namespace
}  // namespace levelmap
