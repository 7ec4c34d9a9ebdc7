#include "host/pending_purchases.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/services/settings_store.h"

namespace host {

namespace {

// Reports the game thread has not looked at yet: one producer (the host thread), one consumer (the
// game thread), so two counters and release/acquire ordering make it safe without a lock. A host
// that reports this many purchases within one frame is not a host.
constexpr uint32_t kQueueSize = 64;
std::array<std::atomic<int>, kQueueSize> queued;
std::atomic<uint32_t> queuedEnd{0};   // written by the host thread only
std::atomic<uint32_t> queuedNext{0};  // written by the game thread only

// The list in the settings store: products numbered in the order they arrived, the oldest still
// pending at "first", the next free number at "end", each kept in the slot of its number. The slots
// are reused, so the store holds a bounded number of keys however many purchases a player makes.
constexpr int kSlots = 64;
constexpr const char* kFirstKey = "game_bought_first";
constexpr const char* kEndKey = "game_bought_end";
// The single slot of builds that kept one pending product only.
constexpr const char* kSingleSlotKey = "game_bought_item";

std::string slotKey(int number) {
    return "game_bought_item_" + std::to_string(number % kSlots);
}

engine::SettingsStore* store() {
    return engine::SettingsStore::getInstance();
}

// False when the list is full or the store cannot take it: the report then waits for a later look.
bool appendToStore(engine::SettingsStore& settings, int product) {
    const int end = settings.getInt(kEndKey, 0);
    if (end - settings.getInt(kFirstKey, 0) >= kSlots) return false;
    return settings.commitTogether([&] {
        settings.setInt(slotKey(end), product);
        settings.setInt(kEndKey, end + 1);
    });
}

// Moves every report the host thread queued into the store, oldest first.
void takeQueuedReports() {
    engine::SettingsStore* settings = store();
    if (!settings) return;
    uint32_t next = queuedNext.load(std::memory_order_relaxed);
    const uint32_t end = queuedEnd.load(std::memory_order_acquire);
    for (; next != end; ++next) {
        if (!appendToStore(*settings, queued[next % kQueueSize].load(std::memory_order_relaxed))) break;
    }
    queuedNext.store(next, std::memory_order_release);
}

}  // namespace

void queueBoughtProduct(int product) {
    if (product == -1) return;
    const uint32_t end = queuedEnd.load(std::memory_order_relaxed);
    if (end - queuedNext.load(std::memory_order_acquire) >= kQueueSize) {
        engine::log("host: product %d reported while %u reports wait; dropped", product, kQueueSize);
        return;
    }
    queued[end % kQueueSize].store(product, std::memory_order_relaxed);
    queuedEnd.store(end + 1, std::memory_order_release);
}

std::vector<int> pendingProducts() {
    takeQueuedReports();
    std::vector<int> products;
    engine::SettingsStore* settings = store();
    if (!settings) return products;
    const int end = settings->getInt(kEndKey, 0);
    for (int number = settings->getInt(kFirstKey, 0); number < end; ++number) {
        products.push_back(settings->getInt(slotKey(number), -1));
    }
    return products;
}

int oldestPendingProduct() {
    takeQueuedReports();
    engine::SettingsStore* settings = store();
    if (!settings) return -1;
    const int first = settings->getInt(kFirstKey, 0);
    if (first >= settings->getInt(kEndKey, 0)) return -1;
    return settings->getInt(slotKey(first), -1);
}

void removeOldestPendingProduct() {
    engine::SettingsStore* settings = store();
    if (!settings) return;
    const int first = settings->getInt(kFirstKey, 0);
    if (first < settings->getInt(kEndKey, 0)) settings->setInt(kFirstKey, first + 1);
}

void adoptSingleSlotPurchase() {
    engine::SettingsStore* settings = store();
    if (!settings) return;
    const int product = settings->getInt(kSingleSlotKey, -1);
    if (product == -1) return;
    settings->commitTogether([&] {
        if (appendToStore(*settings, product)) settings->setInt(kSingleSlotKey, -1);
    });
}

void clearQueuedReports() {
    queuedNext.store(queuedEnd.load());
}

}  // namespace host
