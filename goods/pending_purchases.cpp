#include "goods/pending_purchases.h"

#include <algorithm>

#include "goods/goods.h"
#include "goods/keys.h"

namespace goods {
namespace {

constexpr int kNoProduct = -1;

std::string slotOf(int number) {
    return keys::pendingPurchaseSlot(number % kPendingPurchaseSlots);
}

}  // namespace

// Numbers that differ by a multiple of 64 name the same slots, so the stored pair is moved down to
// its first 64; a pair no build writes (a damaged profile) is read as the list it can still mean.
PendingPurchases::Numbers PendingPurchases::numbers() const {
    const long long first =
        std::max(0, goods_.read(keys::kFirstPendingPurchase.name, keys::kFirstPendingPurchase.defaultValue));
    const long long end =
        goods_.read(keys::kNextPendingPurchase.name, keys::kNextPendingPurchase.defaultValue);
    const long long size = std::clamp(end - first, 0LL, static_cast<long long>(kPendingPurchaseSlots));
    const int shiftedFirst = static_cast<int>(first % kPendingPurchaseSlots);
    return {shiftedFirst, shiftedFirst + static_cast<int>(size)};
}

void PendingPurchases::storeNumbers(Numbers numbers) {
    if (numbers.first >= kPendingPurchaseSlots) {
        numbers.first -= kPendingPurchaseSlots;
        numbers.end -= kPendingPurchaseSlots;
    }
    goods_.write(keys::kFirstPendingPurchase.name, numbers.first);
    goods_.write(keys::kNextPendingPurchase.name, numbers.end);
}

std::vector<int> PendingPurchases::all() const {
    const Numbers list = numbers();
    std::vector<int> products;
    for (int number = list.first; number < list.end; ++number)
        products.push_back(goods_.read(slotOf(number), kNoProduct));
    return products;
}

int PendingPurchases::oldest() const {
    const Numbers list = numbers();
    return list.size() > 0 ? goods_.read(slotOf(list.first), kNoProduct) : kNoProduct;
}

bool PendingPurchases::full() const {
    return numbers().size() >= kPendingPurchaseSlots;
}

bool PendingPurchases::add(int product) {
    bool added = false;
    const bool committed = goods_.commitTogether([&] {
        Numbers list = numbers();
        if (list.size() >= kPendingPurchaseSlots) return;
        goods_.write(slotOf(list.end), product);
        ++list.end;
        storeNumbers(list);
        added = true;
    });
    return added && committed;
}

bool PendingPurchases::removeOldest(const Writes& alsoWrites) {
    bool removed = false;
    const bool committed = goods_.commitTogether([&] {
        Numbers list = numbers();
        if (list.size() == 0) return;
        if (alsoWrites) alsoWrites();
        ++list.first;
        storeNumbers(list);
        removed = true;
    });
    return removed && committed;
}

void PendingPurchases::adoptSingleSlot() {
    const int product = goods_.read(keys::kSingleSlotPurchase.name, keys::kSingleSlotPurchase.defaultValue);
    if (product == kNoProduct) return;
    goods_.commitTogether([&] {
        if (add(product)) goods_.write(keys::kSingleSlotPurchase.name, kNoProduct);
    });
}

}  // namespace goods
