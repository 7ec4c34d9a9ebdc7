/*
 * Reads the oldest pending product, lets the caller credit it, then drops it; -1 returns before
 * any transaction is opened.
 */
#include "shop/purchase_receiver.h"

#include "common/profile.h"
#include "host/host_bridge.h"

namespace store {

int creditOldestPurchase(const std::function<void(int product)>& credit) {
    const int product = getBoughtItemParm();
    if (product == -1) return -1;
    common::commitTogether([&] {
        credit(product);
        resetBoughtItemParam();
    });
    return product;
}

}  // namespace store
