#pragma once
// The store's extra-coins offer: three coin packs at a bargain for twenty minutes, opened a moment
// after a coin purchase while its window runs. The store builds it with its coin page, starts the
// window when the store is created (initExtraCoinsLayer) and asks for it after a purchase
// (showExtraCoinsLayer); the panel keeps its own time from the clock.

#include "common/base/offer_rules.h"
#include "shop/offer_layer.h"

class ExtraCoinsLayer : public OfferLayer {
  public:
    static constexpr int kFirstProduct = 21;  // packs 1..3 are products 21, 22, 23

    static engine::RefPtr<ExtraCoinsLayer> create();
    bool init() override;

    // The store's creation: a window that is not running starts now ("bShowExtraCoins",
    // "extra_coins_old_time"); a running one keeps its start.
    void initExtraCoinsLayer();
    // Opens the panel while the window runs; after it the offer is over until the next window.
    void showExtraCoinsLayer();
    bool isWindowRunning() const { return window_.running; }

    void update(float dt) override;

  private:
    offers::ShortWindow window_;
};
