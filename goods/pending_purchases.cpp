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
// its first 64; a pair no build writes (a damaged profile) is read as the list it can still mean,
// never longer than the 64 slots.
PendingPurchases::Numbers PendingPurchases::numbers() const {
    const long long first = std::max(
        0, storage_.readInt(keys::kFirstPendingPurchase.name, keys::kFirstPendingPurchase.defaultValue));
    const long long end =
        storage_.readInt(keys::kNextPendingPurchase.name, keys::kNextPendingPurchase.defaultValue);
    const long long size = std::clamp(end - first, 0LL, static_cast<long long>(kPendingPurchaseSlots));
    const int shiftedFirst = static_cast<int>(first % kPendingPurchaseSlots);
    return {shiftedFirst, shiftedFirst + static_cast<int>(size)};
}

void PendingPurchases::storeNumbers(Numbers numbers) {
    if (numbers.first >= kPendingPurchaseSlots) {
        numbers.first -= kPendingPurchaseSlots;
        numbers.end -= kPendingPurchaseSlots;
    }
    storage_.writeInt(keys::kFirstPendingPurchase.name, numbers.first);
    storage_.writeInt(keys::kNextPendingPurchase.name, numbers.end);
}

int PendingPurchases::read(int number) const {
    return storage_.readInt(slotOf(number), kNoProduct);
}

bool PendingPurchases::commitTogether(const Writes& writes) {
    return model_ ? model_->commitTogether(writes) : storage_.commitTogether(writes);
}

std::vector<int> PendingPurchases::all() const {
    const Numbers list = numbers();
    std::vector<int> products;
    for (int number = list.first; number < list.end; ++number) products.push_back(read(number));
    return products;
}

int PendingPurchases::oldest() const {
    const Numbers list = numbers();
    return list.size() > 0 ? read(list.first) : kNoProduct;
}

bool PendingPurchases::full() const {
    return numbers().size() >= kPendingPurchaseSlots;
}

bool PendingPurchases::add(int product) {
    bool added = false;
    const bool committed = commitTogether([&] {
        Numbers list = numbers();
        if (list.size() >= kPendingPurchaseSlots) return;
        storage_.writeInt(slotOf(list.end), product);
        ++list.end;
        storeNumbers(list);
        added = true;
    });
    return added && committed;
}

bool PendingPurchases::removeOldest(const Writes& alsoWrites) {
    bool removed = false;
    const bool committed = commitTogether([&] {
        Numbers list = numbers();
        if (list.size() == 0) return;
        if (alsoWrites) alsoWrites();
        ++list.first;
        storeNumbers(list);
        removed = true;
    });
    return removed && committed;
}

// The products close up towards the oldest slot, so the list keeps its first number and ends
// earlier; the slots after the new end are free again and the next add overwrites them.
int PendingPurchases::dropGaps(ProductRange products) {
    // The game looks every frame: a sound list is only read, never rewritten.
    const auto isProduct = [products](int product) { return products.contains(product); };
    if (std::ranges::all_of(all(), isProduct)) return 0;
    int dropped = 0;
    const bool committed = commitTogether([&] {
        Numbers list = numbers();
        int kept = list.first;
        for (int number = list.first; number < list.end; ++number) {
            const int product = read(number);
            if (!isProduct(product)) continue;
            if (kept != number) storage_.writeInt(slotOf(kept), product);
            ++kept;
        }
        dropped = list.end - kept;
        if (dropped == 0) return;
        list.end = kept;
        storeNumbers(list);
    });
    return committed ? dropped : 0;
}

void PendingPurchases::adoptSingleSlot() {
    const int product =
        storage_.readInt(keys::kSingleSlotPurchase.name, keys::kSingleSlotPurchase.defaultValue);
    if (product == kNoProduct) return;
    commitTogether([&] {
        if (add(product)) storage_.writeInt(keys::kSingleSlotPurchase.name, kNoProduct);
    });
}

}  // namespace goods
