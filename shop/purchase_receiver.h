#pragma once
// The one way a reported product is credited: its goods and its removal from the pending purchases
// (goods/pending_purchases.h) are a single settings-store transaction, so a kill between them can
// neither lose the purchase nor pay it twice.

#include <functional>

namespace store {

// Drops the pending slots that hold no product (a damaged profile; logged), then credits the oldest
// pending product, if there is one: `credit` stores its goods through the goods
// model (and may show them), inside the transaction that takes the product off the list. Answers the
// product credited, -1 when none was pending.
int creditOldestPurchase(const std::function<void(int product)>& credit);

}  // namespace store
