// The undo: its button, and bringing every card back to where the restored table has it. What it
// costs and what goes back are the controller's answer (TableController::undo); CardFlights moves
// the cards.

#include "common/events.h"
#include "common/sound.h"
#include "engine/core/event_channel.h"
#include "hud/game_ui_layer.h"
#include "table/game_layer.h"

// The controller pays for the undo and takes the step back; with nothing to take back, or too few
// coins, the press is refused, and the coin store opens for the coins.
void GameLayer::undoPressed() {
    if (!ready_ || guides_->blockUndo()) return;
    guides_->hideGuide3();
    guides_->hideStuckTableGuides();
    const TableController::Undo undo = controller_->undo();
    if (undo.payment == TableController::UndoPayment::kCoinsShort) engine::postEvent(events::OpenCoinStore{});
    if (undo.taken()) {
        common::playSoundEffect("sound/Button");
        // The animations still queued belong to the step being taken back, and so do the perfect
        // labels it sent that have not landed yet.
        stopAllActions();
        bonuses_->cancelPerfectAfter(historySize());
        showUndo(undo.result);
    } else {
        common::playSoundEffect("sound/CantPick");
    }
    updateCardsNumState();
    showBoosterCount(goods::Good::kUndos);
}

void GameLayer::showUndo(const rules::UndoResult& undo) {
    putDown(undo.dropped);
    removeUndoneSprites(undo.removedCards);
    for (int card : undo.looksChanged) updateModel(card);
    for (const rules::CardMove& move : undo.moves) flights_->flyBack(move);
    for (int card : undo.turnedFaceDown) flights_->turnFaceDownAgain(card);
    for (const rules::CardMove& move : undo.moves) showBonuses(move.card);
    for (int card : undo.bonusesChanged) showBonuses(card);
    updateCardsNumState();
    ui_->changeRefreshNum(state().turnoversLeft);
    ui_->showGameScore({state().score, state().comboChain});
    logHint();
    restartHintTimer();
}

// Records the undone step had added (the joker of the booster, a bandaged card's stock copy) are
// gone from the table; so are their sprites.
void GameLayer::removeUndoneSprites(const std::vector<int>& cards) {
    for (int card : cards) bonuses_->remove(card);
    for (engine::Sprite3D* sprite : flights_->takeSpritesFrom(state().cardCount())) {
        ui_->forgetCard(sprite);
        sprite->stopAllActions();
        sprite->removeFromParent();
    }
}

void GameLayer::showBonuses(int card) {
    showExtraScore(card);
    showExtraGold(card);
}
