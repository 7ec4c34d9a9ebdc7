// The undo: its button and price, paying for it, and bringing every card back to where the restored
// table has it. What goes back is the rules' answer (rules::UndoResult); CardFlights moves the cards.

#include "common/sound.h"
#include "hud/game_ui_layer.h"
#include "table/game_layer.h"

// The price rises only after an undo paid with coins.
void GameLayer::undoPressed() {
    if (!ready_ || guides_->blockUndo()) return;
    const bool hadFreeUndo = undoCount() > 0;
    if (backStep(controller_->undoPrice())) controller_->noteUndo(hadFreeUndo);
    updateCardsNumState();
    showBoosterCount(kUndoBooster);
}

bool GameLayer::backStep(int price) {
    guides_->hideGuide3();
    guides_->hideStuckTableGuides();
    if (!ready_) return false;
    if (controller_->history().empty() || !payForUndo(price)) {
        common::playSoundEffect("sound/CantPick");
        return false;
    }
    common::playSoundEffect("sound/Button");
    // The animations still queued belong to the step being taken back, and so do the perfect
    // labels it sent that have not landed yet.
    stopAllActions();
    const rules::UndoResult undo = controller_->takeBack();
    bonuses_->cancelPerfectAfter(historySize());
    showUndo(undo);
    return true;
}

bool GameLayer::payForUndo(int price) {
    if (playProp(kUndoBooster)) return true;
    // With too few coins paygold asks for the coin store, which opens once the store exists.
    return paygold(price);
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
