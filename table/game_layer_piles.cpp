// The stock, the waste and reserve piles, and the dialog that sells a turnover or a second slot.

#include "common/events.h"
#include "common/sound.h"
#include "engine/core/event_channel.h"
#include "host/host_bridge.h"
#include "hud/game_ui_layer.h"
#include "table/add_reserve_dialog.h"
#include "table/game_layer.h"

void GameLayer::drawFromStock() {
    common::playSoundEffect("sound/PickCard");
    guides_->hidePairGuides(false);
    const rules::CardPair hinted = hintPair();
    const rules::DrawResult draw = controller_->draw();
    if (!draw.done) return;
    putDown(draw.dropped);
    updateCardsNumState();
    if (draw.missedPair) warnOfMissedPair(hinted);
    logHint();
    restartHintTimer();
    if (draw.outOfMoves && !guides_->isGuide3Showing()) showStuckTableGuide();
    flights_->draw(draw.toWaste);
    flights_->draw(draw.toReserve);
}

void GameLayer::turnOverWaste() {
    if (state().turnoversLeft <= 0) return;
    common::playSoundEffect("sound/Button");
    const rules::CardPair hinted = hintPair();
    const rules::TurnoverResult turnover = table().turnOverWaste();
    if (!turnover.done) return;
    putDown(turnover.dropped);
    ui_->changeRefreshNum(state().turnoversLeft);
    updateCardsNumState();
    if (turnover.missedPair) warnOfMissedPair(hinted);
    logHint();
    restartHintTimer();
    // The reserve cards travel further, so they take twice as long.
    for (int card : turnover.fromWaste) flights_->turnBackToStock(card, 0.2f);
    for (int card : turnover.fromReserve) flights_->turnBackToStock(card, 0.4f);
}

// The hint pair as it stood before a stock move searched a new one.
rules::CardPair GameLayer::hintPair() const {
    return {state().tipFirst, state().tipSecond};
}

// The player drew although a pair lay open: that pair shakes, and guide 3 points at the undo.
void GameLayer::warnOfMissedPair(const rules::CardPair& missed) {
    common::playSoundEffect("sound/should_undo");
    ui_->cardshake(cardSprite(missed.second));
    ui_->cardshake(cardSprite(missed.first));
    guides_->showGuide3();
}

// Like the booster buttons, the offer of a second slot waits while the table is busy.
void GameLayer::addReservePressed() {
    if (!ready_) return;
    common::playSoundEffect("sound/Button");
    sendStatistics("game_bottom_add_extra_taped");
    showAddReserveNode(AddReserveDialog::kReserveSlot);
}

void GameLayer::showAddReserveNode(int mode) {
    if (!addReserveDialog_) return;
    if (mode == AddReserveDialog::kTurnover && !controller_->offersTurnovers()) return;
    if (mode == AddReserveDialog::kReserveSlot && !table().canAddReserveSlot()) return;
    addReserveDialog_->show(mode, TableController::kAddReservePrice);
}

void GameLayer::hideAddReserveNode() {
    if (addReserveDialog_) addReserveDialog_->hide();
}

void GameLayer::onBtnBuyAddReserveTouch() {
    if (!addReserveDialog_) return;
    const bool slot = addReserveDialog_->mode() == AddReserveDialog::kReserveSlot;
    if (!(slot ? controller_->buyReserveSlot() : controller_->buyTurnover())) {
        engine::postEvent(events::OpenCoinStore{});
        if (slot) sendStatistics("game_add_extra_buy_nomoney");
        common::playSoundEffect("sound/CantPick");
        return;
    }
    common::playSoundEffect("sound/buy_items");
    if (slot) {
        ui_->hideAddExtraButton();
    } else {
        ui_->changeRefreshNum(state().turnoversLeft);
        guides_->hideStuckTableGuides();
    }
    hideAddReserveNode();
    if (slot) sendStatistics("game_add_extra_buy_success");
}

void GameLayer::onBtnCloseAddReserveNodeTouch() {
    common::playSoundEffect("sound/Button");
    hideAddReserveNode();
}
