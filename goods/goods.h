#pragma once
// The player's goods and their one owner: coins, the boosters, the lives, the star chest, the piggy
// bank's coins and the purchases not yet credited. Every change goes through this model: a typed
// operation on a bounded count, committed in one storage transaction together with whatever its
// caller settles, and followed by one change notice that every display follows
// (common/goods_display.h turns it into the screens' events). Nothing is cached: every look
// reads the storage.
//
// Bounds: a count never goes below 0 nor past its ceiling (good.h). A credit stops at the ceiling,
// it never wraps; a spend of more than the count takes nothing. A stored count outside its bounds
// (a damaged profile) reads as the nearest bound.

#include <span>
#include <utility>
#include <vector>

#include "goods/chest.h"
#include "goods/good.h"
#include "goods/lives.h"
#include "goods/pending_purchases.h"
#include "goods/storage.h"

namespace goods {

struct GoodCount {
    Good good;
    int count;
};

class Goods {
  public:
    using Listener = std::function<void(const ChangeNotice&)>;

    explicit Goods(Storage& storage);
    Goods(const Goods&) = delete;
    Goods& operator=(const Goods&) = delete;

    int count(Good good) const;

    // Adds `amount` (0 or more), up to the good's ceiling, in one transaction with `alsoWrites`.
    // False for a negative amount (nothing is done) and when the transaction was rolled back.
    bool credit(Good good, int amount, Shown shown = Shown::kAtOnce, const Writes& alsoWrites = {});
    // Takes `amount` (0 or more) when the good holds that many, in one transaction with
    // `alsoWrites`, and answers true. Otherwise it takes nothing, leaves `alsoWrites` unrun and
    // answers false; false too when the transaction was rolled back.
    bool trySpend(Good good, int amount, Shown shown = Shown::kAtOnce, const Writes& alsoWrites = {});
    // A new player's goods, each count stored as given (within its bounds), in one transaction.
    // Nothing is on screen yet to show them.
    bool startWith(std::span<const GoodCount> counts);

    // Runs `writes` (operations of this model and the caller's own writes) as one transaction and
    // then tells the listeners once what it changed. An operation inside joins it, and so does a
    // commitTogether inside. False when it was rolled back: then nothing of it is stored or told.
    bool commitTogether(const Writes& writes);

    Lives& lives() { return lives_; }
    const Lives& lives() const { return lives_; }
    Chest& chest() { return chest_; }
    const Chest& chest() const { return chest_; }
    PendingPurchases& purchases() { return purchases_; }
    const PendingPurchases& purchases() const { return purchases_; }

    // A listener hears of every committed transaction that changed a good or the lives, once, in the
    // order added. Answers the id that removes it.
    int addListener(Listener listener);
    void removeListener(int id);

  private:
    friend class Lives;
    friend class Chest;

    int read(std::string_view key, int defaultValue) const { return storage_.readInt(key, defaultValue); }
    void write(std::string_view key, int value) { storage_.writeInt(key, value); }
    std::optional<std::int64_t> readTime(std::string_view key) const { return storage_.readTime(key); }
    void writeTime(std::string_view key, std::int64_t moment) { storage_.writeTime(key, moment); }
    // Stores the count `wanted` of a good that holds `held`, within its bounds, and notes the change
    // for the notice; nothing when the count stays as it is.
    void change(Good good, int held, long long wanted, Shown shown);
    void noteChanged(Good good, Shown shown);
    void noteLivesChanged(Shown shown);
    void tellListeners(const ChangeNotice& notice);

    Storage& storage_;
    int depth_ = 0;       // commitTogether calls open, outermost first
    ChangeNotice noted_;  // what the open transaction changed so far
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListenerId_ = 1;
    Lives lives_{*this};
    Chest chest_{*this};
    PendingPurchases purchases_{storage_, *this};
};

}  // namespace goods
