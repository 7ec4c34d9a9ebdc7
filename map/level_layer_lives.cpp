// The map's lives: the count and countdown in the status bar, and the buy-lives dialog.

#include <string>

#include "common/base/clock.h"
#include "common/button_feedback.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/numbers.h"
#include "common/sound.h"
#include "engine/core/event_channel.h"
#include "engine/ui/widget.h"
#include "hud/display_text.h"
#include "map/buy_heart_layer.h"
#include "map/level_layer.h"

namespace {

constexpr int kBuyHeartOrder = 10;
constexpr const char* kHeartTimerKey = "heart_update";

}  // namespace

void LevelLayer::buildLives() {
    buyHeart_ = windows_.attach(this, BuyHeartLayer::create(), kBuyHeartOrder);
    onButtonTapped(statusBar("game_level_heart/btn_add_lives"), [this] { onBtnAddHeartTouch(); });
    engine::EventChannel::getInstance()->listen<events::LivesChanged>(this, [this] { onFlushHeart(); });
    showLives();
}

void LevelLayer::showBuyLives() {
    if (buyHeart_) buyHeart_->show();
}

// Shows the lives now, and keeps them current every frame for as long as they can change by
// themselves: while refilling, and while unlimited (the period runs out).
void LevelLayer::showLives() {
    updateLives(0);
    if (livesController_.changing(common::getTimeSec()) && !isScheduled(kHeartTimerKey))
        schedule([this](float dt) { updateLives(dt); }, 0, kHeartTimerKey);
}

void LevelLayer::updateLives(float /*dt*/) {
    const std::int64_t now = common::getTimeSec();
    const levelmap::LivesLook lives = livesController_.look(now);
    setDisplayText(statusBar("game_level_heart/num"), std::to_string(lives.count));
    if (engine::Node* sign = statusBar("game_level_heart/sprite_unlimited"))
        sign->setVisible(lives.unlimited);
    if (engine::Node* text = statusBar("game_level_heart/text_full")) text->setVisible(lives.full);
    if (engine::Node* time = statusBar("game_level_heart/num_time")) {
        time->setVisible(!lives.full);
        if (!lives.full) setDisplayText(time, common::lifeCountdownText(lives.secondsToNext));
    }
    if (auto* add = dynamic_cast<engine::Widget*>(statusBar("game_level_heart/btn_add_lives"))) {
        add->setEnabled(!lives.full);
    }
    if (!livesController_.changing(now)) unschedule(kHeartTimerKey);
}

std::string LevelLayer::livesText() const {
    const levelmap::LivesLook lives = livesController_.look(common::getTimeSec());
    return lives.full ? "Full" : common::lifeCountdownText(lives.secondsToNext);
}

void LevelLayer::onBtnAddHeartTouch() {
    if (!livesController_.canBuyMore(common::getTimeSec())) return;
    common::playSoundEffect("sound/Button");
    showBuyLives();
}

// Lives were bought or given: the count catches up, and a map entered for a level reopens its panel.
void LevelLayer::onFlushHeart() {
    showLives();
    if (!isTargetOpen()) showEntryTargetNode();
}
