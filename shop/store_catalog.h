#pragma once
// What the store's two pages sell and how the coin page is laid out: prices, goods, text rows and
// the requests sent to the host. The pages only show these; the decisions are made here.

#include <optional>

#include "host/host_message.h"
#include "shop/product_goods.h"

namespace store {

// The booster page: item tag 1..6.
struct BoosterItem {
    int price;  // coins
    BoosterGoods goods;
    int titleRow;
    int subtitleRow;
};
inline constexpr int kBoosterItemCount = 6;
// Null outside 1..6.
const BoosterItem* boosterItem(int tag);

// The coin page's coin packs: item tag 1..6, the dearest first.
// It shows the coins of its product (productGoods).
struct CoinPackItem {
    int product;
    int titleRow;
};
inline constexpr int kCoinPackCount = 6;
const CoinPackItem* coinPackItem(int tag);

// The coin page's other items.
inline constexpr int kStarterPackItem = 7;
inline constexpr int kFirstPurchaseItem = 8;
inline constexpr int kPiggyBankItem = 9;
inline constexpr int kCoinItemCount = 9;
inline constexpr int kFirstPurchaseProduct = 13;
inline constexpr int kPiggyBankProduct = 14;
inline constexpr int kStarterPackTierCount = 5;

// The starter-pack tier item 7 offers: the first not yet bought, else the last.
struct StarterPackTier {
    int tier;  // 1..5
    int product;
    int coins;
    int boostersEach;
    double price;     // dollars, as the label shows it
    float coinScale;  // the coin count's label is smaller for the longer numbers
};
StarterPackTier offeredStarterPackTier();

// The request a coin page item sends; none for a tag outside 1..9.
std::optional<host::HostMessage> coinItemRequest(int tag);

// The coin page's scroll content: item 8 while the first purchase is not bought, item 9 once the
// piggy bank was introduced; where item 8 sits and how wide the content is follow from both.
struct CoinPageLayout {
    bool firstPurchaseShown;
    bool piggyBankShown;
    float firstPurchaseX;
    float contentWidth;
    float contentHeight;
};
CoinPageLayout coinPageLayout(bool firstPurchaseBought, bool piggyBankOpen);

// Closing the coin page on the map for the `closing`th time (1, 2, ...) offers the starter pack on
// the 1st, 4th, 10th and 15th time.
bool closingOffersStarterPack(int closing);

}  // namespace store
