#pragma once
// The end of a piggy-bank purchase: first "Purchase Successful!" with the bank, then, on its button,
// the coins it held, while the coin displays count up to them and the bank's dialog greys its buy
// button. Each scene that holds the bank's dialog holds this one beside it.

#include "common/ui/dialog.h"

class GamePiggyBankSuccessLayer : public ui::Dialog {
  public:
    enum Mode { kBought = 1, kCollected = 2 };

    // Null when its scene file is missing.
    static engine::RefPtr<GamePiggyBankSuccessLayer> create();
    bool init() override;

    // kBought reads the coins still in the bank, so it opens before they move to the balance.
    void show(int mode);

    std::string windowName() const override { return "piggy_bank_success"; }
    void loadText() override;

    // The coins stay in view this long before the panel closes by itself.
    static constexpr float kCollectedSeconds = 2.5f;

  private:
    void onBtnCollectTouch();
    void closeGameLayerAni();
};
