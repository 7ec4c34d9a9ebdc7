#include "shop/purchase_receiver.h"

#include "common/goods_store.h"

namespace store {

int creditOldestPurchase(const std::function<void(int product)>& credit) {
    goods::PendingPurchases& purchases = common::reportedPurchases();
    const int product = purchases.oldest();
    if (product == -1) return -1;
    purchases.removeOldest([&] { credit(product); });
    return product;
}

}  // namespace store
