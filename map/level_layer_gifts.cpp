// The map's video gifts: the free-gift button while the host has a video to offer, the watch-gift
// button (kept hidden on the map: the watch gift is offered on the card table), and the dialog that
// pays what a watched video brought.

#include "common/button_feedback.h"
#include "common/profile.h"
#include "common/sound.h"
#include "host/host_bridge.h"
#include "hud/free_gift.h"
#include "map/level_layer.h"

namespace {

constexpr int kFreeGiftOrder = 10;
constexpr engine::Vec2 kGiftPlace{346.27f, 62};
constexpr engine::Vec2 kWatchGiftPlace{66, 590};

}  // namespace

void LevelLayer::initGifts() {
    if (engine::RefPtr<FreeGift> gift = FreeGift::create()) {
        addChild(gift, kFreeGiftOrder);
        gift->attachPanels(windows_);
        freeGift_ = gift.get();
    }
    showAsd_ = common::getDefaultBool(common::key::kShowAsd);
    giftButton_ = placeOfferButton("btn_gift", kGiftPlace, [this] {
        common::playSoundEffect("sound/Button");
        if (freeGift_) freeGift_->showGift();
    });
    watchGiftButton_ = placeOfferButton("btn_watch_gift", kWatchGiftPlace, [this] {
        common::playSoundEffect("sound/Button");
        if (freeGift_) freeGift_->showWatchGiftLayer();
    });
    if (watchGiftButton_) watchGiftButton_->setVisible(false);
    checkGiftButtons();
}

// Every frame: the free gift shows while a video is ready. A ready video also means ads may show
// here, which lets the gift show from then on ("bShowAsd").
void LevelLayer::checkGiftButtons() {
    const bool videoReady = isVideoReady();
    if (videoReady && !showAsd_) {
        showAsd_ = true;
        common::setDefaultBool(common::key::kShowAsd, true);
    }
    if (giftButton_) giftButton_->setVisible(videoReady && showAsd_);
    if (watchGiftButton_ && !videoReady) watchGiftButton_->setVisible(false);
}
