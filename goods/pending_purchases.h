#pragma once
// The products the host has reported bought and the game has not credited yet, oldest first, kept
// in the storage from the moment the host's report returns (common/goods_store.h: the host's
// thread writes the report itself), so that a purchase survives a kill or a crash.
//
// The list: products numbered in the order they arrived, the oldest still pending at
// "game_bought_first", the next free number at "game_bought_end", each product in the slot of its
// number mod 64. The slots are reused, so the storage holds a bounded number of keys however many
// purchases a player makes; the numbers are kept below 128 the same way, so they never overflow.
// A list with all 64 slots taken takes no further report: the host keeps that one and reports it
// again, and nothing pending is ever overwritten.
//
// Two writers share the list. The game thread's list belongs to the goods model (Goods::purchases):
// its transactions are the model's, so the goods credited with a removal are told once committed.
// The host's thread has a list of its own over the same storage and no model, and only adds: it runs
// none of the model's bookkeeping, and the storage's transaction keeps each add whole.

#include <vector>

#include "goods/good.h"
#include "goods/storage.h"

namespace goods {

class Goods;

inline constexpr int kPendingPurchaseSlots = 64;

// The numbers that name a product the store sells (the store says which: goods/ knows no products).
struct ProductRange {
    int first = 0;
    int last = -1;
    bool contains(int product) const { return product >= first && product <= last; }
};

class PendingPurchases {
  public:
    // The list alone, with transactions of `storage` itself: the host thread's writer.
    explicit PendingPurchases(Storage& storage) : storage_(storage) {}
    // The goods model's own list, with the model's transactions.
    PendingPurchases(Storage& storage, Goods& model) : storage_(storage), model_(&model) {}

    std::vector<int> all() const;
    // The oldest product pending, -1 for none.
    int oldest() const;
    bool full() const;

    // Keeps a reported product at the end of the list. False, with nothing written, when the list
    // is full or the transaction was rolled back: the report then has to wait.
    bool add(int product);
    // Takes the oldest product off the list in one transaction with `alsoWrites` (its goods), so a
    // kill keeps both or neither. False when none was pending (nothing is run) or when rolled back.
    bool removeOldest(const Writes& alsoWrites = {});
    // Drops every slot that holds no product of `products` (a missing one reads -1: a damaged
    // profile), keeping the others in their order, in one transaction. Answers how many it dropped
    // (0 when it was rolled back), so that a gap blocks neither the credits nor the free slots.
    int dropGaps(ProductRange products);
    // A purchase an older build kept in its single slot ("game_bought_item") joins the end of the
    // list and the slot is emptied, both or neither; it stays there while the list is full.
    void adoptSingleSlot();

  private:
    // The list's numbers as stored, made safe: 0 <= first < 64 and first <= end <= first + 64.
    struct Numbers {
        int first = 0;
        int end = 0;
        int size() const { return end - first; }
    };
    Numbers numbers() const;
    void storeNumbers(Numbers numbers);
    int read(int number) const;
    bool commitTogether(const Writes& writes);

    Storage& storage_;
    Goods* model_ = nullptr;
};

}  // namespace goods
