// The stock, the waste and reserve piles, and the dialog that sells a turnover or a second slot.

#include "common/profile.h"
#include "common/sound.h"
#include "host/host_bridge.h"
#include "hud/game_ui_layer.h"
#include "shop/shop_layer.h"
#include "table/add_reserve_dialog.h"
#include "table/game_layer.h"

namespace {

constexpr int kAddReservePrice = 50;
// Profiles made since the first-run defaults hold version 7: they are never offered turnovers.
constexpr int kLastVersionOfferingTurnovers = 6;

}  // namespace

void GameLayer::flipboxstack() {
    common::playSoundEffect("sound/PickCard");
    guides_->hidePairGuides(false);
    const rules::CardPair hinted = hintPair();
    const rules::DrawResult draw = table_->flipboxstack();
    if (!draw.done) return;
    deckTouched_ = true;
    putDown(draw.dropped);
    updateCardsNumState();
    if (draw.missedPair) checkmisscard(hinted);
    logHint();
    restartHintTimer();
    if (draw.outOfMoves && !guides_->isGuide3Showing()) showStuckTableGuide();
    flights_->draw(draw.toWaste);
    flights_->draw(draw.toReserve);
}

void GameLayer::resetboxstack() {
    if (state().turnoversLeft <= 0) return;
    common::playSoundEffect("sound/Button");
    const rules::CardPair hinted = hintPair();
    const rules::TurnoverResult turnover = table_->resetboxstack();
    if (!turnover.done) return;
    putDown(turnover.dropped);
    ui_->changeRefreshNum(state().turnoversLeft);
    updateCardsNumState();
    if (turnover.missedPair) checkmisscard(hinted);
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
void GameLayer::checkmisscard(const rules::CardPair& missed) {
    common::playSoundEffect("sound/should_undo");
    ui_->cardshake(cardSprite(missed.second));
    ui_->cardshake(cardSprite(missed.first));
    showGuide3();
}

bool GameLayer::offersTurnovers() const {
    return common::getDefaultInt(common::key::kVersion) <= kLastVersionOfferingTurnovers;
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
    if (mode == AddReserveDialog::kTurnover && !offersTurnovers()) return;
    if (mode == AddReserveDialog::kReserveSlot && !table_->canAddReserveSlot()) return;
    addReserveDialog_->show(mode, kAddReservePrice);
}

void GameLayer::hideAddReserveNode() {
    if (addReserveDialog_) addReserveDialog_->hide();
}

void GameLayer::onBtnBuyAddReserveTouch() {
    if (!addReserveDialog_) return;
    const bool paid = paygold(kAddReservePrice);
    if (addReserveDialog_->mode() == AddReserveDialog::kReserveSlot) {
        if (!paid) {
            sendStatistics("game_add_extra_buy_nomoney");
            common::playSoundEffect("sound/CantPick");
            return;
        }
        common::playSoundEffect("sound/buy_items");
        table_->setReserveSlots(2);
        ui_->hideAddExtraButton();
        hideAddReserveNode();
        sendStatistics("game_add_extra_buy_success");
        return;
    }
    if (!paid) {
        common::playSoundEffect("sound/CantPick");
        return;
    }
    common::playSoundEffect("sound/buy_items");
    table_->addTurnover();
    ui_->changeRefreshNum(state().turnoversLeft);
    hideStuckTableGuides();
    hideAddReserveNode();
}

void GameLayer::onBtnCloseAddReserveNodeTouch() {
    common::playSoundEffect("sound/Button");
    hideAddReserveNode();
}

// The store's own payment: the display follows it through events::ShowCoinBalance, as every coin
// display does.
bool GameLayer::paygold(int coins) {
    return ShopLayer::paygold(coins);
}
