#include "common/goods_store.h"

#include "common/goods_display.h"
#include "common/profile.h"
#include "engine/services/settings_store.h"
#include "host/pending_purchases.h"

namespace common {

int SettingsStorage::readInt(std::string_view key, int defaultValue) {
    return getDefaultInt(key, defaultValue);
}

void SettingsStorage::writeInt(std::string_view key, int value) {
    setDefaultInt(key, value);
}

std::optional<std::int64_t> SettingsStorage::readTime(std::string_view key) {
    return findInt64(TimeKey{key});
}

void SettingsStorage::writeTime(std::string_view key, std::int64_t moment) {
    setDefaultInt64(key, moment);
}

bool SettingsStorage::commitTogether(const std::function<void()>& writes) {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    if (!store) {
        writes();
        return true;
    }
    return store->commitTogether(writes);
}

goods::Goods& playerGoods() {
    static SettingsStorage storage;
    static goods::Goods goods(storage);
    static const int displaysFollow = goods.addListener(showGoodsChange);
    (void)displaysFollow;
    return goods;
}

goods::PendingPurchases& reportedPurchases() {
    goods::PendingPurchases& list = playerGoods().purchases();
    host::takeQueuedReports([&list](int product) { return list.add(product); });
    return list;
}

}  // namespace common
