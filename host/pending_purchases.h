#pragma once
// The products the host has reported bought and the game has not credited yet, oldest first.
//
// A report arrives on the host's thread, which only drops it into a lock-free queue. The game thread
// moves each report into the settings store the first time it looks (every poll of the bought item,
// every listing), so from then on the purchase survives a kill or a crash. Crediting takes the oldest
// product off the list; its caller stores the goods in the same transaction (see creditOldestPurchase
// in the store), so a kill leaves either both the goods and the removal or neither.

#include <vector>

namespace host {

// Host thread: queues a product reported bought. -1 means nothing and is not queued.
void queueBoughtProduct(int product);

// Game thread: every product reported and not yet taken off, oldest first.
std::vector<int> pendingProducts();
// Game thread: the oldest of them, -1 for none.
int oldestPendingProduct();
// Game thread: takes the oldest product off the list (nothing when there is none).
void removeOldestPendingProduct();
// Game thread: a purchase kept by an older build in its single slot joins the list.
void adoptSingleSlotPurchase();

// Forgets the reports the host thread queued and the game thread has not yet seen (a new process;
// tests). What the settings store holds stays.
void clearQueuedReports();

}  // namespace host
