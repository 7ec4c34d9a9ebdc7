/*
 * Turns each operation on a good into a bounded count in storage and a note of what changed.
 * Credits and spends read the count inside commitTogether and hand the result to change, which
 * writes it and adds to noted_. Notes gather across nested calls; when the outermost one ends they
 * are taken out and, if it committed, sent to the listeners.
 */
#include "goods/goods.h"

#include <algorithm>

#include "goods/keys.h"

namespace goods {
namespace {

constexpr int kPreLevelBoosterCount = 3;

std::string keyOf(Good good) {
    switch (good) {
        case Good::kCoins:
            return std::string(keys::kCoins.name);
        case Good::kJokers:
            return std::string(keys::kJokers.name);
        case Good::kShuffles:
            return std::string(keys::kShuffles.name);
        case Good::kUndos:
            return std::string(keys::kUndos.name);
        case Good::kFireworks:
            return std::string(keys::kFireworks.name);
        case Good::kPreLevelBooster1:
        case Good::kPreLevelBooster2:
        case Good::kPreLevelBooster3:
            // The key helper gets a zero-based index: kPreLevelBooster3 passes 2.
            return keys::preLevelBooster(static_cast<int>(good) - static_cast<int>(Good::kPreLevelBooster1));
        case Good::kChestStars:
            return std::string(keys::kChestStars.name);
        case Good::kPiggyBankCoins:
            return std::string(keys::kPiggyBankCoins.name);
    }
    return {};
}

// Every good but the lives reads 0 when never stored.
constexpr int kUnstoredCount = 0;

}  // namespace

int ceilingOf(Good good) {
    switch (good) {
        case Good::kCoins:
            return kMostCoins;
        case Good::kChestStars:
            return kMostChestStars;
        case Good::kPiggyBankCoins:
            return kPiggyBankCapacity;
        default:
            return kMostOfABooster;
    }
}

Good preLevelBooster(int k) {
    // An out-of-range k picks the nearest booster: 0 gives the first, 7 the third. The cast below
    // needs the three enumerators to stay consecutive.
    const int index = std::clamp(k, 1, kPreLevelBoosterCount) - 1;
    return static_cast<Good>(static_cast<int>(Good::kPreLevelBooster1) + index);
}

bool isBooster(Good good) {
    return good != Good::kCoins && good != Good::kChestStars && good != Good::kPiggyBankCoins;
}

Goods::Goods(Storage& storage) : storage_(storage) {}

int Goods::count(Good good) const {
    return std::clamp(read(keyOf(good), kUnstoredCount), 0, ceilingOf(good));
}

bool Goods::credit(Good good, int amount, Shown shown, const Writes& alsoWrites) {
    if (amount < 0) return false;
    return commitTogether([&] {
        const int held = count(good);
        // The sum is made in long long, so a huge amount cannot wrap before it is clamped: 9,990
        // jokers plus 50 store 9,999.
        change(good, held, static_cast<long long>(held) + amount, shown);
        if (alsoWrites) alsoWrites();
    });
}

bool Goods::trySpend(Good good, int amount, Shown shown, const Writes& alsoWrites) {
    if (amount < 0) return false;
    bool paid = false;
    const bool committed = commitTogether([&] {
        const int held = count(good);
        // Leaving here keeps paid false, so the answer is false even if the empty transaction
        // commits. An amount of 0 gets past and still runs alsoWrites.
        if (held < amount) return;
        paid = true;
        change(good, held, held - amount, shown);
        if (alsoWrites) alsoWrites();
    });
    return paid && committed;
}

bool Goods::startWith(std::span<const GoodCount> counts) {
    return commitTogether([&] {
        for (const GoodCount& start : counts) {
            write(keyOf(start.good), std::clamp(start.count, 0, ceilingOf(start.good)));
            // Noted even when the stored count was already the same, unlike in change.
            noteChanged(start.good, Shown::kByCaller);
        }
    });
}

bool Goods::commitTogether(const Writes& writes) {
    ++depth_;
    const bool committed = storage_.commitTogether(writes);
    // An inner call returns here and leaves its notes in place: a credit made while a chest opens
    // is told together with the star spend.
    if (--depth_ > 0) return committed;
    // Emptied before any listener runs, so that a change made by a listener starts a notice of its
    // own. After a rollback the notes are dropped.
    const ChangeNotice notice = std::exchange(noted_, {});
    if (committed && !notice.empty()) tellListeners(notice);
    return committed;
}

void Goods::change(Good good, int held, long long wanted, Shown shown) {
    const int bounded = static_cast<int>(std::clamp<long long>(wanted, 0, ceilingOf(good)));
    if (bounded == held) return;
    write(keyOf(good), bounded);
    noteChanged(good, shown);
}

void Goods::noteChanged(Good good, Shown shown) {
    auto noted = std::ranges::find(noted_.goods, good, &Change::good);
    if (noted == noted_.goods.end()) {
        noted_.goods.push_back({good, shown});
    } else {
        // Shown is declared from most to least immediate, so the smaller value wins: kByCaller
        // followed by kAtOnce becomes kAtOnce.
        noted->shown = std::min(noted->shown, shown);
    }
}

void Goods::noteLivesChanged(Shown shown) {
    noted_.lives = noted_.lives ? std::min(*noted_.lives, shown) : shown;
}

int Goods::addListener(Listener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Goods::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// A listener may add or remove listeners, or change goods again: it is told from a copy.
void Goods::tellListeners(const ChangeNotice& notice) {
    // A listener removed during this round still hears this notice; one added during it waits for
    // a later notice.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(notice);
}

}  // namespace goods
