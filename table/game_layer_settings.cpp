// The settings bar, the back key and quitting: the display forwards the presses, the table decides.

#include <algorithm>

#include "common/base/clock.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/notification_center.h"
#include "hud/game_ui_layer.h"
#include "level/level_tables.h"
#include "table/end_game_layer.h"
#include "table/game_layer.h"

namespace {

// Quitting opens it over the table, below the result dialog.
constexpr int kQuitDialogOrder = 5;

constexpr int kMaxLives = 5;
constexpr int kSecondsPerLife = 900;

// The lives the player holds now: the stored count plus one for every 15 minutes since it was set,
// at most 5. A clock set back earns nothing.
int livesNow() {
    const int setAt = common::getDefaultInt(common::key::kLastHeartTime);
    const int earned = std::max(0, common::getTimeSec() - setAt) / kSecondsPerLife;
    return std::min(common::getDefaultInt(common::key::kLastHeart) + earned, kMaxLives);
}

}  // namespace

void GameLayer::addQuitDialog() {
    endGameLayer_ = windows_.attach(this, EndGameLayer::create([this] { giveUp(); }), kQuitDialogOrder);
}

void GameLayer::settingsBarPressed() {
    if (settingsBarAllowed_) ui_->showSetBar();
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
    summary.oneStarScore = starScores_.one;
    summary.tableCards = level::tableCardCount(level::LevelTables::instance().rows(level_).layout);
    summary.cardsRemoved = summary.tableCards - state().tableCount;
    summary.triesLeft = livesNow();
    endGameLayer_->show(summary);
}

// The result dialog opens in its failed form (cards remain) and takes the life; the counts of
// levels given up feed the offers.
void GameLayer::giveUp() {
    engine::NotificationCenter::getInstance()->postNotification("showClearLayer");
    common::setDefaultInt(common::key::kFailedTimes, common::getDefaultInt(common::key::kFailedTimes) + 1);
    if (common::getDefaultBool(common::key::kShowFireWorks)) {
        const auto& rocketKey = common::key::kRocketGiftFailedTimes;
        common::setDefaultInt(rocketKey, common::getDefaultInt(rocketKey) + 1);
    }
}
