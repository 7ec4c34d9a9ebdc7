/*
 * Credits one pending product per call: the gaps go first, then the oldest product is read and
 * removed together with the caller's crediting.
 */
#include "shop/purchase_receiver.h"

#include "common/goods_store.h"
#include "engine/core/log.h"
#include "shop/product_goods.h"

namespace store {

int creditOldestPurchase(const std::function<void(int product)>& credit) {
    goods::PendingPurchases& purchases = common::reportedPurchases();
    if (const int dropped = purchases.dropGaps(kProductsSold))
        engine::log("store: %d pending purchase slot(s) held no product and were dropped", dropped);
    const int product = purchases.oldest();
    if (product == -1) return -1;
    // Three pending products therefore need three calls, oldest first.
    purchases.removeOldest([&] { credit(product); });
    return product;
}

}  // namespace store
