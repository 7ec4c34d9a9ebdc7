#include "host/pending_purchases.h"

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/core/log.h"

namespace host {

namespace {

// Reports the game thread has not looked at yet: one producer (the host thread), one consumer (the
// game thread), so two counters and release/acquire ordering make it safe without a lock. A host
// that reports this many purchases within one frame is not a host.
constexpr uint32_t kQueueSize = 64;
std::array<std::atomic<int>, kQueueSize> queued;
std::atomic<uint32_t> queuedEnd{0};   // written by the host thread only
std::atomic<uint32_t> queuedNext{0};  // written by the game thread only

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

void takeQueuedReports(const std::function<bool(int product)>& keep) {
    uint32_t next = queuedNext.load(std::memory_order_relaxed);
    const uint32_t end = queuedEnd.load(std::memory_order_acquire);
    for (; next != end; ++next) {
        if (!keep(queued[next % kQueueSize].load(std::memory_order_relaxed))) break;
    }
    queuedNext.store(next, std::memory_order_release);
}

void clearQueuedReports() {
    queuedNext.store(queuedEnd.load());
}

}  // namespace host
