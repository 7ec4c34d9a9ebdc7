#include "common/goods_store.h"

#include "common/goods_display.h"
#include "common/profile.h"
#include "engine/services/settings_store.h"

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
    return playerGoods().purchases();
}

// One store connection serves both threads (its recursive mutex holds a transaction throughout),
// rather than a second connection of the host's: two connections would contend through SQLite's
// file locks, where a write meeting the other's transaction fails as "database is locked" instead
// of waiting its turn.
host::PurchaseReport keepReportedPurchase(int product) {
    if (!engine::SettingsStore::getInstance()) return host::PurchaseReport::kNoStore;
    SettingsStorage storage;
    goods::PendingPurchases hostsList(storage);
    if (hostsList.full()) return host::PurchaseReport::kListFull;
    return hostsList.add(product) ? host::PurchaseReport::kKept : host::PurchaseReport::kNotStored;
}

void acceptPurchaseReports() {
    host::setPurchaseKeeper(keepReportedPurchase);
}

}  // namespace common
