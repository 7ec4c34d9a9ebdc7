#pragma once
// The lives on the map: what the status bar shows of them, whether it must keep looking (they
// refill, or an unlimited period runs out), and the refill the buy-lives dialog sells for coins.
// The lives themselves are the goods model's (goods/lives.h).

#include <cstdint>

#include "goods/goods.h"

namespace levelmap {

struct LivesLook {
    int count = goods::kMaxLives;
    bool unlimited = false;
    bool full = true;
    int secondsToNext = 0;  // 0 while full or unlimited
};

class LivesController {
  public:
    // All five lives back for this many coins.
    static constexpr int kRefillPrice = 99;

    explicit LivesController(goods::Goods& goods) : goods_(goods) {}

    LivesLook look(std::int64_t now) const;
    // Lives change by themselves while they refill and while an unlimited period runs.
    bool changing(std::int64_t now) const;
    // The status bar's "+" offers more lives while they are not full.
    bool canBuyMore(std::int64_t now) const { return !look(now).full; }
    // The refill: the coins and the lives they buy in one transaction, only when the coins are
    // there. The caller shows the lives (`shown`) and offers coins when it answers false.
    bool refillForCoins(std::int64_t now, goods::Shown shown);

  private:
    goods::Goods& goods_;
};

}  // namespace levelmap
