// The settings bar, the back key and quitting, and the display's own notices (the booster unlocked,
// the badges and tip of rewards waiting): the display forwards the presses, the table decides.

#include <algorithm>

#include "common/base/clock.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/event_channel.h"
#include "hud/booster_unlocked_layer.h"
#include "hud/game_ui_layer.h"
#include "meta/achievement_layer.h"
#include "table/end_game_layer.h"
#include "table/game_layer.h"

namespace {

// Quitting opens it over the table, below the result dialog.
constexpr int kQuitDialogOrder = 5;
constexpr int kBoosterUnlockedOrder = 5;
// The claim tip waits this long after the level starts.
constexpr float kClaimTipDelay = 15.0f;

}  // namespace

void GameLayer::addQuitDialog() {
    endGameLayer_ = windows_.attach(this, EndGameLayer::create([this] { giveUp(); }), kQuitDialogOrder);
}

void GameLayer::settingsBarPressed() {
    if (controller_->settingsBarAllowed()) ui_->showSetBar();
}

bool GameLayer::isSettingsBarOpen() const {
    return ui_ && ui_->isSetBarOpen();
}

// The back key is heard only while no dialog of the table is open (windows_ sees to that).
void GameLayer::onKeyReleased() {
    common::playSoundEffect("sound/Button");
    settingsBarPressed();
}

void GameLayer::quitPressed() {
    if (!endGameLayer_) return;
    QuitSummary summary;
    summary.score = state().score;
    summary.oneStarScore = controller_->starScores().one;
    summary.tableCards = controller_->initialTableCards();
    summary.cardsRemoved = summary.tableCards - state().tableCount;
    summary.triesLeft = common::playerGoods().lives().current(common::getTimeSec());
    endGameLayer_->show(summary);
}

// The result dialog opens in its failed form (cards remain) and takes the life; the counts of
// levels given up feed the offers. The level is over: the bar folds away under the result.
void GameLayer::giveUp() {
    if (isSettingsBarOpen()) ui_->hideSetBar();
    engine::postEvent(events::ShowLevelResult{});
    controller_->giveUp();
}

void GameLayer::addBoosterUnlockedDialog() {
    boosterUnlocked_ = windows_.attach(this, BoosterUnlockedLayer::create(), kBoosterUnlockedOrder);
}

void GameLayer::showBoosterUnlocked() {
    if (boosterUnlocked_) boosterUnlocked_->showBoosterUnlockedLayer();
}

bool GameLayer::isBoosterUnlockedOpen() const {
    return boosterUnlocked_ && boosterUnlocked_->isShown();
}

void GameLayer::observeAchievementBadges() {
    auto* channel = engine::EventChannel::getInstance();
    // The level's achievements dialog counted what waits when it was built and tells it shortly after.
    channel->listen<events::AchievementRewardsWaiting>(
        this, [this](const events::AchievementRewardsWaiting& waiting) {
            ui_->showAchievementBadges(waiting.count);
        });
    channel->listen<events::NoAchievementRewardsWaiting>(this, [this] { ui_->hideAchievementBadges(); });
    if (!common::getDefaultBool(common::key::kNotShowTip)) {
        scheduleOnce([this](float) { showClaimTipIfRewardsWait(); }, kClaimTipDelay, "claim tip");
    }
}

void GameLayer::showClaimTipIfRewardsWait() {
    if (achievementLayer_ && achievementLayer_->unclaimedRewards() >= 1) ui_->showClaimTip();
}
