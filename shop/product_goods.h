#pragma once
// What each of the 23 real-money products gives, and the storing of it. The host only says which
// product was bought; everything the player gets for it is decided here, whatever dialog offered it.

#include <cstdint>

#include "goods/good.h"
#include "goods/pending_purchases.h"

namespace store {

inline constexpr int kFirstProduct = 1;
inline constexpr int kLastProduct = 23;
// The numbers the pending purchases keep; any other in a slot is damage and is dropped.
inline constexpr goods::ProductRange kProductsSold{kFirstProduct, kLastProduct};

// Boosters added by a product: the four in-game ones and each of the three pre-level ones.
struct BoosterGoods {
    int jokers = 0;
    int shuffles = 0;
    int undos = 0;
    int fireworks = 0;
    int eachPreLevel = 0;

    bool any() const { return jokers || shuffles || undos || fireworks || eachPreLevel; }
};

struct ProductGoods {
    int coins = 0;
    BoosterGoods boosters;
    bool unlimitedLives = false;  // two hours of unlimited lives, and a full count after them
    bool noAds = false;
    int starterPackTier = 0;     // 1..5: that tier of the coin page's starter pack is bought
    bool firstPurchase = false;  // the coin page's first-purchase offer is bought
    bool piggyBank = false;      // the piggy bank is bought (its coins are the piggy's own)
    // The panel that confirms a gift pack, -1 for none. A product with a panel shows its coins when
    // the panel is closed; the others count them up and show the coin tip at once.
    int successPanel = -1;
    bool extraCoinsOffer = false;      // the extra-coins offer follows the purchase
    const char* statistics = nullptr;  // sent to the host once credited
};

// The goods of product 1..23; null for any other number.
const ProductGoods* productGoods(int product);

// Credits the boosters to the player's goods; every booster display follows at once.
void storeBoosterGoods(const BoosterGoods& boosters);

// Credits the goods at `now`, with the store's own bookkeeping of the product. The booster counts
// and the lives are shown at once; the coins count up, unless a success panel or the piggy bank's
// panel shows them when it closes. Run it in the transaction that takes the product off the pending
// list.
void storeProductGoods(const ProductGoods& product, std::int64_t now);

}  // namespace store
