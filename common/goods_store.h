#pragma once
// The player's goods (goods/goods.h) as the game keeps them: in its settings store. Every screen
// changes coins, boosters, lives, the star chest, the piggy bank's coins and the pending purchases
// through playerGoods(), and the displays follow its change notice (common/goods_display.h).

#include <functional>
#include <string_view>

#include "goods/goods.h"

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

// The purchases reported and not yet credited, with the reports the host has queued since the last
// look kept first (host/pending_purchases.h): from this look on they survive a kill. A report that
// finds the list full stays queued for a later look.
goods::PendingPurchases& reportedPurchases();

}  // namespace common
