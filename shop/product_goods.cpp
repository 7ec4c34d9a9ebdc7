/*
 * Holds what each shop product contains and hands it to the player. productGoods looks up a
 * product's row by number, and storeProductGoods credits the boosters, coins, lives and flags of
 * that row as one change. The table only describes, so a new product is mostly a new row. The
 * success panel, statistics name and extra-coins mark are carried in the row for the caller; of
 * these, storing looks only at the panel, to choose how the coins are shown.
 */
#include "shop/product_goods.h"

#include <array>

#include "common/goods_store.h"
#include "common/profile.h"

namespace store {

namespace {

constexpr int kPreLevelBoosters = 3;

// The count goes to every kind except fireworks, and eachPreLevel applies to each of the three
// pre-level boosters. Tier 4 with 5 each therefore gives 5 jokers, 5 shuffles, 5 undos and 15
// pre-level boosters, 30 in all.
BoosterGoods eachBooster(int count) {
    return {.jokers = count, .shuffles = count, .undos = count, .eachPreLevel = count};
}

BoosterGoods jokers(int count) {
    return {.jokers = count};
}

ProductGoods coinPack(int coins, bool unlimitedLives, bool noAds) {
    return {.coins = coins,
            .boosters = {},
            .unlimitedLives = unlimitedLives,
            .noAds = noAds,
            .extraCoinsOffer = true};
}

ProductGoods starterPack(int tier, int coins, int boostersEach) {
    return {.coins = coins,
            .boosters = eachBooster(boostersEach),
            .noAds = true,
            .starterPackTier = tier,
            .extraCoinsOffer = true};
}

// The panel number also settles how the coins appear: with one set, coinsShown leaves them to the
// caller.
ProductGoods giftPack(int coins, BoosterGoods boosters, int panel, const char* statistics = nullptr) {
    return {.coins = coins, .boosters = boosters, .successPanel = panel, .statistics = statistics};
}

// A row's place is its product number, so a row added or removed in the middle would give every
// later product the wrong goods.
const std::array<ProductGoods, kLastProduct> kProducts = {
    coinPack(150, false, false),                                        // 1: coin page item 6
    coinPack(500, false, true),                                         // 2: item 5
    coinPack(1000, true, true),                                         // 3: item 4
    coinPack(2500, true, true),                                         // 4: item 3
    coinPack(5000, true, true),                                         // 5: item 2
    coinPack(12500, true, true),                                        // 6: item 1
    ProductGoods{.coins = 1000, .boosters = jokers(2), .noAds = true},  // 7: the starter-pack dialog
    starterPack(1, 200, 1),  // 8..12: the coin page's starter pack, tiers 1..5
    starterPack(2, 500, 1),
    starterPack(3, 1000, 3),
    starterPack(4, 2500, 5),
    starterPack(5, 5000, 8),
    ProductGoods{.coins = 125,
                 .boosters = jokers(2),
                 .unlimitedLives = true,
                 .noAds = true,
                 .firstPurchase = true},              // 13: the first-purchase offer
    ProductGoods{.boosters = {}, .piggyBank = true},  // 14: the piggy bank
    ProductGoods{.boosters = eachBooster(2),
                 .unlimitedLives = true,
                 .noAds = true,
                 .successPanel = 0},  // 15: the planet gift
    giftPack(80, jokers(1), 1),       // 16..18: the packs of jokers
    giftPack(100, jokers(5), 2),
    giftPack(150, jokers(8), 3),
    giftPack(0, {.fireworks = 1}, 4, "game_fireworks_dialog_buy_success"),         // 19: quick purchase
    giftPack(100, {.fireworks = 1}, 5, "game_fireworks_gift_dialog_buy_success"),  // 20: rocket gift
    ProductGoods{.coins = 500, .boosters = {}},  // 21..23: the extra-coins offer
    ProductGoods{.coins = 1300, .boosters = {}},
    ProductGoods{.coins = 3700, .boosters = {}},
};

// The test is >= 0 because panel 0 is a real panel, the planet gift's. Coins of products with
// neither a panel nor the piggy bank count up at once.
goods::Shown coinsShown(const ProductGoods& product) {
    return product.successPanel >= 0 || product.piggyBank ? goods::Shown::kByCaller
                                                          : goods::Shown::kCountingUp;
}

}  // namespace

void storeBoosterGoods(const BoosterGoods& boosters) {
    goods::Goods& goods = common::playerGoods();
    // This group also runs nested inside the one of storeProductGoods, so commitTogether has to
    // allow nesting.
    goods.commitTogether([&] {
        goods.credit(goods::Good::kJokers, boosters.jokers);
        goods.credit(goods::Good::kShuffles, boosters.shuffles);
        goods.credit(goods::Good::kUndos, boosters.undos);
        goods.credit(goods::Good::kFireworks, boosters.fireworks);
        for (int k = 1; k <= kPreLevelBoosters; ++k)
            goods.credit(goods::preLevelBooster(k), boosters.eachPreLevel);
    });
}

// The pointer leads into the constant table: it stays valid while the program runs and is not the
// caller's to free. A number outside the range gives null, so check before use.
const ProductGoods* productGoods(int product) {
    if (product < kFirstProduct || product > kLastProduct) return nullptr;
    return &kProducts[product - kFirstProduct];
}

// The boosters come first: the booster counts are told before the coins.
void storeProductGoods(const ProductGoods& product, std::int64_t now) {
    goods::Goods& goods = common::playerGoods();
    goods.commitTogether([&] {
        storeBoosterGoods(product.boosters);
        goods.credit(goods::Good::kCoins, product.coins, coinsShown(product));
        if (product.unlimitedLives) goods.lives().grantUnlimited(now, goods::Shown::kAtOnce);
        // Flags are only ever switched on here; a product without noAds leaves an earlier
        // purchase's setting alone.
        if (product.noAds) common::setDefaultBool(common::key::kNoAds, true);
        // Tier 0 means the product is no starter pack; each tier has its own bought mark.
        if (product.starterPackTier > 0)
            common::setDefaultInt(common::key::starterPackBought(product.starterPackTier), 1);
        if (product.firstPurchase) common::setDefaultBool(common::key::kFirstPurchase, true);
        if (product.piggyBank) {
            // The piggy bank's full notices come back for its next filling.
            common::setDefaultBool(common::key::kPiggyBankFullShown, false);
            common::setDefaultBool(common::key::kPiggyBankFullFirst, false);
        }
    });
}

}  // namespace store
