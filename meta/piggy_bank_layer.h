#pragma once
// The piggy bank's dialog: the coins saved, the buy button from 300 coins on, "Full" at 600, and on
// its very first opening the introduction instead. The map and the card table each hold one, built
// knowing which of them it opens over. Buying asks the host for the bank's product; the coins move
// when the host reports it bought (common::piggyBankBought).

#include "common/ui/dialog.h"
#include "common/ui/owner_screen.h"
#include "host/host_message.h"

class GamePiggyBankLayer : public ui::Dialog {
  public:
    // Null when its scene file is missing.
    static engine::RefPtr<GamePiggyBankLayer> create(ui::OwnerScreen owner);
    bool init(ui::OwnerScreen owner);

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
    // Made only for its screen: the base's bare init() is kept out of reach, not hidden by mistake.
    using ui::Dialog::init;

    bool onTable() const { return owner_ == ui::OwnerScreen::kTable; }
    void onBtnCollectTouch();
    void onBtnOffTouch();
    void closeGameLayerAni();
    void closeGameBuyLivesLayer();
    void showBuyButton(bool buyable);
    void setCloseTouchable(bool touchable);

    ui::OwnerScreen owner_ = ui::OwnerScreen::kLevelMap;
};
