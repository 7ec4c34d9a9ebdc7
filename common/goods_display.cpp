#include "common/goods_display.h"

#include "engine/core/notification_center.h"

namespace common {
namespace {

void post(const char* notification) {
    engine::NotificationCenter::getInstance()->postNotification(notification);
}

}  // namespace

// In the order the goods changed (each good is in a notice once), "propflush" once; the lives last.
void showGoodsChange(const goods::ChangeNotice& notice) {
    bool boostersRead = false;
    for (const goods::Change& change : notice.goods) {
        if (change.shown == goods::Shown::kByCaller) continue;
        if (change.good == goods::Good::kCoins) {
            post(change.shown == goods::Shown::kAtOnce ? "showmoney" : "easeshowmoney");
        } else if (goods::isBooster(change.good) && !boostersRead) {
            post("propflush");
            boostersRead = true;
        }
    }
    if (notice.lives && *notice.lives != goods::Shown::kByCaller) post("flushHeart");
}

}  // namespace common
