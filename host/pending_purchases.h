#pragma once
// The products the host reports bought, on their way to the game thread. A report arrives on the
// host's thread, which only drops it into a lock-free queue; the game thread takes the queued
// reports into the goods' list of pending purchases (goods/pending_purchases.h, through
// common::reportedPurchases) at every look, and from then on they survive a kill.

#include <functional>

namespace host {

// Host thread: queues a product reported bought. -1 means nothing and is not queued.
void queueBoughtProduct(int product);

// Game thread: hands the queued reports to `keep`, oldest first, until it refuses one (the list it
// keeps them in is full); that report and the later ones stay queued for the next call.
void takeQueuedReports(const std::function<bool(int product)>& keep);

// Forgets the reports the host thread queued and the game thread has not yet seen (a new process;
// tests).
void clearQueuedReports();

}  // namespace host
