#pragma once
// The store: the booster page (boosters for coins), the coin page (coin packs, the starter pack, the
// first-purchase offer and the piggy bank, all for real money) and the panel that confirms a gift
// pack. One store lives on the level map and one on the card table, each told by its scene which it
// is: on the map, closing the coin page may offer the starter pack. Whichever store is up credits the
// products the host reports bought, whatever dialog offered them.
//
// Coins are the player's goods (common/goods_store.h); every coin display follows the goods' change
// notice, so no caller refreshes a display of its own. payCoins is the payment a screen asks for.

#include <functional>
#include <string>

#include "common/ui/owner_screen.h"
#include "common/ui/scene_windows.h"
#include "engine/core/node.h"

class ExtraCoinsLayer;
class StorePage;
namespace store {
struct ProductGoods;
}

class ShopLayer : public engine::Node {
  public:
    // The confirmations a purchase ends with belong to the display, which the store does not know:
    // its owner hands them in.
    struct Tips {
        std::function<void(int coins)> coinsGot;
        std::function<void(int pack)> boostersGot;  // the booster page's item tag
    };

    // Takes `coins` when the balance holds them (every coin display jumps to the rest) and answers
    // true; otherwise takes nothing, asks for the coin page and answers false. Inside a transaction
    // of the goods it joins it, with what the coins buy.
    static bool payCoins(int coins);

    static engine::RefPtr<ShopLayer> create(ui::OwnerScreen owner, Tips tips);
    bool init(ui::OwnerScreen owner, Tips tips);
    ~ShopLayer() override;

    // Builds the store of the `owner` screen into `scene` at `order`, its pages counted among the
    // scene's windows; null when its scenes cannot be built.
    static ShopLayer* addTo(engine::Node* scene, ui::SceneWindows& windows, int order, ui::OwnerScreen owner,
                            Tips tips);

    void showPropShop();
    void hidePropShop();
    void showGoldShop();
    void hideGoldShop();
    bool isPropShopOpen() const;
    bool isGoldShopOpen() const;

    // Credits the oldest product the host reported bought, if any (run every frame).
    void checkBoughtItem(float dt);
    // Stores product k's goods and shows them; a number outside 1..23 is dropped with a log line.
    void handleItemBought(int k);

    // The coin page's starter-pack item and its layout of the optional items.
    void updateShopContent();
    void updateShowItemPos();
    void showLayerPurchaseSuccessful(int panel);

    // The coin counters of both pages.
    void showGold();
    void easeShowGold();
    void updateEaseShowGold(float dt);
    int shownGold() const { return shownGold_; }

    void onBtnBuyPropTouch(int tag);
    void onBtnBuyCoinTouch(int tag);
    void onBtnColseGTouch();
    void onBtnAddGoldPTouch();
    void onBtnOkTouch();

  private:
    bool buildPages();
    void wireBoosterPage();
    void wireCoinPage();
    void loadBoosterTexts(StorePage& page);
    void loadCoinTexts(StorePage& page);
    void loadSuccessTexts(StorePage& page);
    void showPiggyBankItem(bool shown);
    void showCoinsOnPages();
    void showStoreGoods(const store::ProductGoods& goods);
    void hideFirstPurchaseItem();
    void showCloseButtonLater();

    ui::OwnerScreen owner_ = ui::OwnerScreen::kLevelMap;
    Tips tips_;
    engine::RefPtr<StorePage> boosterPage_;
    engine::RefPtr<StorePage> coinPage_;
    engine::RefPtr<StorePage> successPanel_;
    // Offered 2 s after a coin purchase that marks it, while its window runs.
    engine::RefPtr<ExtraCoinsLayer> extraCoins_;
    int successPanelNumber_ = 0;

    int shownGold_ = 0;
    int targetGold_ = 0;
    bool countingGold_ = false;
};
