#pragma once
// The buy-lives dialog: the time to the next life, and a refill of all five lives for coins, once
// per opening. The map opens it when a level is chosen with no life left, or from the lives in the
// status bar; a refill tells the map through events::LivesChanged.

#include <string>

#include "common/goods_store.h"
#include "common/ui/dialog.h"
#include "map/control/lives_controller.h"

class BuyHeartLayer : public ui::Dialog {
  public:
    static constexpr int kRefillPrice = levelmap::LivesController::kRefillPrice;

    static engine::RefPtr<BuyHeartLayer> create();
    bool init() override;

    void show();
    void hide();
    std::string windowName() const override { return "buy_lives"; }
    void loadText() override;

    void onBtnBuyHeartTouch();
    void onBtnCloseTouch();

  private:
    void updateLives(float dt);
    void enableRefill(bool enabled);

    levelmap::LivesController lives_{common::playerGoods()};
    // The refill of this opening is used up, or lives are full.
    bool bought_ = false;
};
