// The idle hint: after a while without a move the display points at the move the rules found.

#include "engine/core/log.h"
#include "hud/game_ui_layer.h"
#include "table/game_layer.h"

namespace {

constexpr int kQuickHintLevel = 32;
constexpr int kQuickHintsOnLevel32 = 4;
constexpr float kLaterHintDelayOnLevel32 = 4.0f;
constexpr float kHintFrameFade = 0.5f;

}  // namespace

void GameLayer::updateshowtip(float dt) {
    // The deal is not over until the table is ready; a hint before that would point at cards in flight.
    if (!ready_) return;
    switch (tipState_) {
        case kTipRestart:
            idleTime_ = 0;
            tipState_ = kTipCounting;
            ui_->removeAllTips();
            break;
        case kTipStop:
            tipState_ = kTipShown;
            ui_->removeAllTips();
            break;
        case kTipCounting: {
            idleTime_ += dt;
            const rules::StageState& s = state();
            if (idleTime_ < tipDelay_ || flights_->isBusy(s.tipFirst) || flights_->isBusy(s.tipSecond)) break;
            // Level 32 hints quickly four times, then the player has seen enough of them.
            ++tipsShown_;
            if (level_ == kQuickHintLevel && tipsShown_ >= kQuickHintsOnLevel32)
                tipDelay_ = kLaterHintDelayOnLevel32;
            idleTime_ = 0;
            tipState_ = kTipShown;
            showHint();
            break;
        }
        default:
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
