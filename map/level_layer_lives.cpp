// The map's lives: the count and countdown in the status bar, and the buy-lives dialog.

#include <string>

#include "common/base/clock.h"
#include "common/button_feedback.h"
#include "common/events.h"
#include "common/lives.h"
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
    heartUpdate(0);
    const int now = common::getTimeSec();
    const bool changing = common::currentLives(now) < common::kMaxLives || common::hasUnlimitedLives(now);
    if (changing && !isScheduled(kHeartTimerKey))
        schedule([this](float dt) { heartUpdate(dt); }, 0, kHeartTimerKey);
}

void LevelLayer::heartUpdate(float /*dt*/) {
    const int now = common::getTimeSec();
    const bool unlimited = common::hasUnlimitedLives(now);
    const int lives = common::currentLives(now);
    const bool full = lives >= common::kMaxLives;
    setDisplayText(statusBar("game_level_heart/num"), std::to_string(lives));
    if (engine::Node* sign = statusBar("game_level_heart/sprite_unlimited")) sign->setVisible(unlimited);
    if (engine::Node* text = statusBar("game_level_heart/text_full")) text->setVisible(full);
    if (engine::Node* time = statusBar("game_level_heart/num_time")) {
        time->setVisible(!full);
        if (!full) setDisplayText(time, common::lifeCountdownText(common::secondsToNextLife(now)));
    }
    if (auto* add = dynamic_cast<engine::Widget*>(statusBar("game_level_heart/btn_add_lives"))) {
        add->setEnabled(!full);
    }
    if (full && !unlimited) unschedule(kHeartTimerKey);
}

std::string LevelLayer::livesText() const {
    const int now = common::getTimeSec();
    if (common::currentLives(now) >= common::kMaxLives) return "Full";
    return common::lifeCountdownText(common::secondsToNextLife(now));
}

void LevelLayer::onBtnAddHeartTouch() {
    if (common::currentLives(common::getTimeSec()) >= common::kMaxLives) return;
    common::playSoundEffect("sound/Button");
    showBuyLives();
}

// Lives were bought or given: the count catches up, and a map entered for a level reopens its panel.
void LevelLayer::onFlushHeart() {
    showLives();
    if (!isTargetOpen()) showEntryTargetNode();
}
