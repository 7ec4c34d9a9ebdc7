#include "common/goods_display.h"

#include "common/events.h"
#include "engine/core/event_channel.h"

namespace common {
// In the order the goods changed (each good is in a notice once), the boosters once; the lives last.
void showGoodsChange(const goods::ChangeNotice& notice) {
    bool boostersRead = false;
    for (const goods::Change& change : notice.goods) {
        if (change.shown == goods::Shown::kByCaller) continue;
        if (change.good == goods::Good::kCoins) {
            if (change.shown == goods::Shown::kAtOnce) {
                engine::postEvent(events::ShowCoinBalance{});
            } else {
                engine::postEvent(events::CountToCoinBalance{});
            }
        } else if (goods::isBooster(change.good) && !boostersRead) {
            engine::postEvent(events::BoostersChanged{});
            boostersRead = true;
        }
    }
    if (notice.lives && *notice.lives != goods::Shown::kByCaller) engine::postEvent(events::LivesChanged{});
}

}  // namespace common
