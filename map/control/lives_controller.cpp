/*
 * Answers from the lives model at the time the caller passes in, and sells the refill as a coin
 * spend.
 */
#include "map/control/lives_controller.h"

namespace levelmap {

LivesLook LivesController::look(std::int64_t now) const {
    const goods::Lives& lives = goods_.lives();
    const int count = lives.current(now);
    return {count, lives.unlimited(now), count >= goods::kMaxLives, lives.secondsToNext(now)};
}

bool LivesController::changing(std::int64_t now) const {
    const LivesLook shown = look(now);
    return !shown.full || shown.unlimited;
}

bool LivesController::refillForCoins(std::int64_t now, goods::Shown shown) {
    // The coin change is shown at once; `shown` governs only how the lives appear.
    return goods_.trySpend(goods::Good::kCoins, kRefillPrice, goods::Shown::kAtOnce,
                           [&] { goods_.lives().refill(now, shown); });
}

}  // namespace levelmap
