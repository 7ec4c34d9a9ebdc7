// The store on the level map: the store button opens its booster page, the coin counter's button and
// every events::OpenCoinStore its coin page.

#include "common/button_feedback.h"
#include "common/sound.h"
#include "map/level_layer.h"
#include "shop/shop_layer.h"
#include "table/store_dialogs.h"

namespace {

// Over the target panel, under the blocker that stops touches while the scene changes.
constexpr int kStoreOrder = 9;

}  // namespace

void LevelLayer::addStore() {
    const StoreDialogs store = addStoreDialogs(this, windows_, kStoreOrder, ui::OwnerScreen::kLevelMap);
    shop_ = store.shop;
    goldTips_ = store.goldTips;
    if (!shop_) return;
    onButtonTapped(find("btn_store"), [this] {
        common::playSoundEffect("sound/Button");
        shop_->showPropShop();
    });
    onButtonTapped(statusBar("btn_add_gold"), [this] {
        common::playSoundEffect("sound/Button");
        shop_->showGoldShop();
    });
}
