// The level's video gifts: the free gift and the watch gift of the display's buttons, and the
// collect panel a watched video opens, as on the map.

#include "hud/free_gift.h"
#include "table/game_layer.h"

namespace {

constexpr int kFreeGiftOrder = 5;

}  // namespace

void GameLayer::addFreeGift() {
    engine::RefPtr<FreeGift> gift = FreeGift::create();
    if (!gift) return;
    addChild(gift, kFreeGiftOrder);
    gift->attachPanels(windows_);
    freeGift_ = gift.get();
}

void GameLayer::giftPressed() {
    if (freeGift_) freeGift_->showGift();
}

void GameLayer::watchGiftPressed() {
    if (freeGift_) freeGift_->showWatchGiftLayer();
}
