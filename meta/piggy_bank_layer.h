#pragma once
// The piggy bank's dialog: the coins saved, the buy button from 300 coins on, "Full" at 600, and on
// its very first opening the introduction instead. One dialog serves the whole run: each scene that
// shows it attaches the same instance. Buying asks the host for the bank's product; the coins move
// when the host reports it bought (common::piggyBankBought).

#include "common/ui/dialog.h"
#include "host/host_message.h"

class GamePiggyBankLayer : public ui::Dialog {
  public:
    // Built on first use; null when its scene file is missing.
    static GamePiggyBankLayer* getInstance();
    // Forgets the instance, so the next use builds a fresh one (a new director: tests).
    static void destroyInstance();

    bool init() override;

    // Opens the dialog for the bank as it is now. `full` (the bank can be bought) is the caller's
    // reading; the dialog reads the bank itself.
    void show(bool full);
    // After the purchase: the bank is empty and cannot be bought.
    void updatePiggyBankState();
    void updateLanguage();

    std::string windowName() const override { return "piggy_bank"; }
    void loadText() override { updateLanguage(); }

    static constexpr host::HostMessage kBuyRequest = host::buyProduct(14);  // the bank's product

  private:
    void onBtnCollectTouch();
    void onBtnOffTouch();
    void closeGameLayerAni();
    void closeGameBuyLivesLayer();
    void showBuyButton(bool buyable);
    void setCloseTouchable(bool touchable);

    static engine::RefPtr<GamePiggyBankLayer> m_gamePiggyBankLayer;
};
