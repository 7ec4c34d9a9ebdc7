// The idle hint: when the controller's hint timer says so, the display points at the move the rules
// found.

#include "engine/core/log.h"
#include "hud/game_ui_layer.h"
#include "table/game_layer.h"

namespace {

constexpr float kHintFrameFade = 0.5f;

}  // namespace

void GameLayer::updateHintTimer(float dt) {
    // The deal is not over until the table is ready; a hint before that would point at cards in flight.
    if (!ready_) return;
    const rules::StageState& s = state();
    const bool hintCardsMoving = flights_->isBusy(s.tipFirst) || flights_->isBusy(s.tipSecond);
    switch (controller_->hintTimer().advance(dt, hintCardsMoving)) {
        case HintTimer::Step::kClearMarks:
            ui_->removeAllTips();
            break;
        case HintTimer::Step::kShowHint:
            showHint();
            break;
        case HintTimer::Step::kWait:
            break;
    }
}

void GameLayer::showHint() {
    const rules::StageState& s = state();
    if (s.pairAvailable) {
        ui_->showTiptoSp3D(cardSprite(s.tipFirst), kHintFrameFade);
        ui_->showTiptoSp3D(cardSprite(s.tipSecond), kHintFrameFade);
        guides_->showGuides(cardSprite(s.tipFirst), cardSprite(s.tipSecond));
        return;
    }
    if (s.stockCount == 0) {
        if (s.turnoversLeft > 0 && s.wasteCount + s.reserveCount > 0) ui_->setDisplayRefreshTip(true);
        return;
    }
    ui_->showTiptoSp3D(cardSprite(s.pileTop(rules::kInStock)), kHintFrameFade);
    guides_->showGuides(cardSprite(s.pileTop(rules::kInStock)), nullptr);
}

void GameLayer::logHint() const {
    const rules::StageState& s = state();
    if (s.pairAvailable) {
        engine::logVerbose("pair tip: %d %d", s.tipFirst, s.tipSecond);
    } else {
        engine::logVerbose("pair tip: none");
    }
}
