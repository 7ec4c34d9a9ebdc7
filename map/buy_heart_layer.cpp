#include "map/buy_heart_layer.h"

#include "common/base/clock.h"
#include "common/events.h"
#include "common/goods_display.h"
#include "common/goods_store.h"
#include "common/numbers.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "engine/ui/widget.h"
#include "hud/display_text.h"

namespace {

constexpr const char* kSceneFile = "layer_buy_lives.csb";
constexpr const char* kTimerKey = "buy_heart_timer";
// The refill is told to the map once the closing has mostly played, so that the target panel it may
// reopen does not open under the closing dialog.
constexpr float kFlushDelay = 0.333f;

}  // namespace

engine::RefPtr<BuyHeartLayer> BuyHeartLayer::create() {
    return engine::makeRef<BuyHeartLayer>();
}

bool BuyHeartLayer::init() {
    if (!initDialog(kSceneFile)) return false;
    setText("action_node/btn_refill/num", std::to_string(kRefillPrice));
    wireButton("action_node/btn_refill", ui::ButtonSound::kClick, [this] { onBtnBuyHeartTouch(); });
    wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { onBtnCloseTouch(); });
    return true;
}

void BuyHeartLayer::loadText() {
    setRowText("action_node/text_title", 49);
    setRowText("action_node/text_des1", 50);
    setRowText("action_node/text_next", 51);
    setRowText("action_node/btn_refill/text", 52);
}

void BuyHeartLayer::show() {
    bought_ = false;
    enableRefill(true);
    updateLives(0);
    if (!isScheduled(kTimerKey) && !bought_) schedule([this](float dt) { updateLives(dt); }, 0, kTimerKey);
    open();
}

void BuyHeartLayer::hide() {
    unschedule(kTimerKey);
    close();
}

// Counts down to the next life; once lives are full (time passed, or unlimited) there is nothing
// left to buy.
void BuyHeartLayer::updateLives(float /*dt*/) {
    const levelmap::LivesLook lives = lives_.look(common::getTimeSec());
    setDisplayText(find("action_node/heart_count"), std::to_string(lives.count));
    if (lives.full) {
        setDisplayText(find("action_node/num_time"), common::lifeCountdownText(0));
        unschedule(kTimerKey);
        bought_ = true;
        enableRefill(false);
        return;
    }
    setDisplayText(find("action_node/num_time"), common::lifeCountdownText(lives.secondsToNext));
}

void BuyHeartLayer::enableRefill(bool enabled) {
    if (auto* refill = dynamic_cast<engine::Widget*>(find("action_node/btn_refill")))
        refill->setEnabled(enabled);
}

void BuyHeartLayer::onBtnBuyHeartTouch() {
    if (bought_) return;
    // The status bar shows the lives once the dialog has gone. Too few coins: the coin page opens
    // over the dialog, which waits beneath it.
    if (!lives_.refillForCoins(common::getTimeSec(), goods::Shown::kByCaller)) {
        engine::postEvent(events::OpenCoinStore{});
        return;
    }
    bought_ = true;
    hide();
    scheduleOnce([](float) { common::showGoodsChange({.goods = {}, .lives = goods::Shown::kAtOnce}); },
                 kFlushDelay, "flush_heart");
}

void BuyHeartLayer::onBtnCloseTouch() {
    hide();
}
