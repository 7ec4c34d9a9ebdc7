// The end of a level: the cards left in the piles are cashed in row by row, a cleared table that
// earns a star is celebrated, and the result dialog opens (after the fireworks booster is unlocked,
// on the first level from 20 on that is cleared).

#include "common/events.h"
#include "common/profile.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/log.h"
#include "engine/ui/skeleton_animation.h"
#include "hud/game_ui_layer.h"
#include "table/clear_layer.h"
#include "table/game_layer.h"
#include "table/rules/scoring.h"

using engine::Vec3;

namespace {

constexpr int kResultOrder = 7;
constexpr float kCelebrationDepth = 1.0f;
constexpr float kBeforeRunOff = 1.8f;
constexpr float kCardRunOff = 0.8f;
constexpr float kBetweenRows = 0.05f;
constexpr float kAfterLastRow = 1.2f;
constexpr Vec3 kRunOffPoint{-100, 1200, 900};
// The first level from this one on that is cleared unlocks the fireworks booster.
constexpr int kFireworksUnlockLevel = 20;

}  // namespace

void GameLayer::addResultDialog() {
    auto dialog = ClearLayer::create(level_, windows_);
    if (!dialog) {
        engine::log("game: the result dialog could not be built");
        return;
    }
    clearLayer_ = dialog.get();
    addChild(dialog, kResultOrder);
    engine::EventChannel::getInstance()->listen<events::ShowLevelResult>(this,
                                                                         [this] { onShowClearLayer(); });
}

void GameLayer::addWinSkeleton() {
    const std::string dir = "skeleton/in_the_game_win/";
    auto skeleton =
        engine::SkeletonAnimation::create(dir + "in_the_game_win.json", dir + "in_the_game_win.atlas");
    if (!skeleton) return;
    skeleton->setPosition(
        {engine::Director::kDesignSize.width / 2, engine::Director::kDesignSize.height / 2});
    skeleton->setGlobalZOrder(kCelebrationDepth);
    skeleton->setVisible(false);
    skeleton->setName("in_the_game_win");
    winSkeleton_ = skeleton.get();
    addChild(skeleton, kResultOrder - 1);
}

void GameLayer::endGame() {
    tipState_ = kTipCounting;
    idleTime_ = 0;
    engine::FiniteTimeActions steps;
    if (state().score + table_->pileCashIn() >= starScores_.one && winSkeleton_) {
        steps.push_back(engine::CallFunc::create([this] {
            winSkeleton_->setVisible(true);
            winSkeleton_->setAnimation(0, "animation", false);
        }));
    }
    steps.push_back(engine::DelayTime::create(kBeforeRunOff));
    const std::vector<std::vector<int>> rows = table_->pileRunOffRows();
    for (size_t row = 0; row < rows.size(); ++row) {
        steps.push_back(engine::CallFunc::create([this, cards = rows[row]] { runOffRow(cards); }));
        steps.push_back(engine::DelayTime::create(row + 1 == rows.size() ? kAfterLastRow : kBetweenRows));
    }
    steps.push_back(engine::CallFunc::create([this] { finishEndGame(); }));
    runOnLayer(std::move(steps));
}

void GameLayer::runOffRow(const std::vector<int>& cards) {
    for (int card : cards) {
        if (engine::Sprite3D* sprite = cardSprite(card)) {
            sprite->stopAllActions();
            sprite->runAction(engine::MoveTo::create(kCardRunOff, kRunOffPoint));
        }
        table_->cashInPileCard(card);
        ui_->addScore(cardScreenPosition(card), rules::kPileCardPoints, 0, false,
                      {state().score, state().comboChain});
    }
}

void GameLayer::finishEndGame() {
    if (winSkeleton_) winSkeleton_->setVisible(false);
    if (level_ < kFireworksUnlockLevel || common::getDefaultBool(common::key::kShowFireWorks)) {
        engine::postEvent(events::ShowLevelResult{});
        return;
    }
    common::setDefaultBool(common::key::kShowFireWorks, true);
    // The booster-unlocked dialog posts events::ShowLevelResult as it closes; without it the result
    // follows at once.
    if (boosterUnlocked_) {
        showBoosterUnlocked();
    } else {
        engine::postEvent(events::ShowLevelResult{});
    }
}

void GameLayer::onShowClearLayer() {
    if (!clearLayer_) return;
    // Giving up ends the level as well: the table and the settings bar take no more input.
    ready_ = false;
    settingsBarAllowed_ = false;
    clearSelected();
    const rules::StageState& table = state();
    clearLayer_->show({level_,
                       table.score,
                       starScores_,
                       table.tableCount,
                       initialTableCards_,
                       deckTouched_});
}

std::string GameLayer::shownDialogName() const {
    // The dialogs lie in front of the open settings bar.
    std::string shown = windows_.shownWindowName();
    if (shown.empty() && isAddReserveDialogOpen()) shown = "add_reserve";
    if (shown.empty() && isSettingsBarOpen()) shown = "settings";
    return shown;
}

std::optional<int> GameLayer::resultStars() const {
    return clearLayer_ ? clearLayer_->shownStars() : std::nullopt;
}
