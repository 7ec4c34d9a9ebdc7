#pragma once
// The products the host has reported bought and the game has not credited yet, oldest first, kept
// in the storage from the moment the game thread first sees a report (host/pending_purchases.h
// queues them until then), so that a purchase survives a kill or a crash.
//
// The list: products numbered in the order they arrived, the oldest still pending at
// "game_bought_first", the next free number at "game_bought_end", each product in the slot of its
// number mod 64. The slots are reused, so the storage holds a bounded number of keys however many
// purchases a player makes; the numbers are kept below 128 the same way, so they never overflow.
// A list with all 64 slots taken takes no further report: that report waits where it is until
// crediting frees a slot, and nothing pending is ever overwritten.

#include <vector>

#include "goods/good.h"

namespace goods {

class Goods;

inline constexpr int kPendingPurchaseSlots = 64;

class PendingPurchases {
  public:
    explicit PendingPurchases(Goods& goods) : goods_(goods) {}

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

    Goods& goods_;
};

}  // namespace goods
