#pragma once
// The player's goods (goods/goods.h) as the game keeps them: in its settings store. Every screen
// changes coins, boosters, lives, the star chest, the piggy bank's coins and the pending purchases
// through playerGoods(), and the displays follow its change notice (common/goods_display.h).

#include <functional>
#include <string_view>

#include "goods/goods.h"
#include "host/host_bridge.h"

namespace common {

// The settings store as the goods' storage. Each call goes to the store installed at that moment;
// without one a read gives its default, a write is dropped with a log line and a transaction runs
// its writes, as every profile write does then.
class SettingsStorage : public goods::Storage {
  public:
    int readInt(std::string_view key, int defaultValue) override;
    void writeInt(std::string_view key, int value) override;
    std::optional<std::int64_t> readTime(std::string_view key) override;
    void writeTime(std::string_view key, std::int64_t moment) override;
    bool commitTogether(const std::function<void()>& writes) override;
};

// The game's one model of the goods, over the settings store, its notice wired to the displays.
goods::Goods& playerGoods();

// The purchases reported and not yet credited, as the host's thread stored them; the game thread
// looks at them here at its polls and credits them through the store (shop/purchase_receiver.h).
goods::PendingPurchases& reportedPurchases();

// Host's thread: keeps a product the host reports bought at the end of the pending list, committed
// before it returns. It writes through a list of its own over the settings store, never through
// playerGoods(), so that nothing of the game thread's goods model (its open transaction, its
// listeners, the displays' events) runs or changes on the host's thread; the store's lock keeps the
// add whole against the game thread's reads, credits and transactions.
host::PurchaseReport keepReportedPurchase(int product);

// Installs keepReportedPurchase as the host bridge's keeper: from here on the host's reports are
// taken. Call it once the settings store is open.
void acceptPurchaseReports();

}  // namespace common
