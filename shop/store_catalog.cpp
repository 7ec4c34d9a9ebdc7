/*
 * Fixed tables hold what the store sells, and small functions look the entries up by 1-based item
 * tag. A tap on a coin page item goes through coinItemRequest, which turns the tag into a purchase
 * message for the host. Nothing is cached here: the starter-pack tier is worked out from the saved
 * profile on each call.
 */
#include "shop/store_catalog.h"

#include <array>
#include <cstdlib>

#include "common/profile.h"

namespace store {

namespace {

// Row order is the item tag, so tag 4 reads index 3: 10 jokers for 800 coins.
const std::array<BoosterItem, kBoosterItemCount> kBoosterItems = {{
    {275, {.jokers = 3}, 39, 45},
    {200, {.shuffles = 3}, 40, 46},
    {70, {.undos = 3}, 41, 47},
    {800, {.jokers = 10}, 42, 45},
    {600, {.shuffles = 10}, 43, 46},
    {200, {.undos = 10}, 44, 47},
}};

const std::array<CoinPackItem, kCoinPackCount> kCoinPacks = {{
    {6, 34},
    {5, 32},
    {4, 33},
    {3, 36},
    {2, 31},
    {1, 35},
}};

struct TierPrice {
    double price;
    float coinScale;
};
// Indexed by tier - 1. A row left out would still compile and be zero-filled, giving a price of 0.
constexpr std::array<TierPrice, kStarterPackTierCount> kTierPrices = {{
    {1.99, 1.0f},
    {6.99, 1.0f},
    {15.99, 0.8f},
    {35.99, 0.8f},
    {59.99, 0.8f},
}};
// Tier t is product 7 + t.
constexpr int kStarterPackFirstProduct = 8;

constexpr float kFirstPurchaseXBesidePiggy = 2328.01f;
constexpr float kFirstPurchaseXAlone = 2023.01f;
constexpr float kContentHeight = 580;
constexpr float kContentWidthWithoutBoth = 2215;
constexpr float kItemStep = 305;

}  // namespace

const BoosterItem* boosterItem(int tag) {
    return tag >= 1 && tag <= kBoosterItemCount ? &kBoosterItems[tag - 1] : nullptr;
}

const CoinPackItem* coinPackItem(int tag) {
    return tag >= 1 && tag <= kCoinPackCount ? &kCoinPacks[tag - 1] : nullptr;
}

StarterPackTier offeredStarterPackTier() {
    int tier = 1;
    // The bound stops the loop at tier 5 even when all are bought, which keeps the index below
    // inside kTierPrices. With tiers 1 and 2 bought it stops at 3: product 10 at 15.99.
    while (tier < kStarterPackTierCount && common::getDefaultInt(common::key::starterPackBought(tier)) != 0)
        ++tier;
    const int product = kStarterPackFirstProduct + tier - 1;
    const ProductGoods& goods = *productGoods(product);
    const TierPrice& price = kTierPrices[tier - 1];
    return {tier, product, goods.coins, goods.boosters.jokers, price.price, price.coinScale};
}

std::optional<host::HostMessage> coinItemRequest(int tag) {
    if (const CoinPackItem* pack = coinPackItem(tag)) return host::buyProduct(pack->product);
    switch (tag) {
        case kStarterPackItem:
            return host::buyProduct(offeredStarterPackTier().product);
        case kFirstPurchaseItem:
            return host::buyProduct(kFirstPurchaseProduct);
        case kPiggyBankItem:
            return host::buyProduct(kPiggyBankProduct);
        default:
            return std::nullopt;
    }
}

CoinPageLayout coinPageLayout(bool firstPurchaseBought, bool piggyBankOpen) {
    const bool first = !firstPurchaseBought;
    // Each shown extra widens the content by one step: 2215 with none, 2520 with one, 2825 with
    // both.
    const int shownExtras = int(first) + int(piggyBankOpen);
    return {first, piggyBankOpen, piggyBankOpen ? kFirstPurchaseXBesidePiggy : kFirstPurchaseXAlone,
            kContentWidthWithoutBoth + kItemStep * shownExtras, kContentHeight};
}

bool closingOffersStarterPack(int closing) {
    return closing == 1 || closing == 4 || closing == 10 || closing == 15;
}

}  // namespace store
