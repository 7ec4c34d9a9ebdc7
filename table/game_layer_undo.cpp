// The undo: paying for it, and bringing every card back to where the restored table has it. What
// goes back is the rules' answer (rules::UndoResult); this only moves the sprites.

#include "common/sound.h"
#include "engine/core/actions.h"
#include "hud/game_ui_layer.h"
#include "table/game_layer.h"

using engine::Vec3;

namespace {

constexpr float kLift = 8;              // how far above its place the absorbed plain card reappears
constexpr float kAbsorbedHeight = 950;  // it starts above the suit card it joined

// A pile card going back travels further to the reserve than to the waste.
float pileFlightSeconds(int location) {
    switch (location) {
        case rules::kOnReserve:
            return 0.4f;
        case rules::kOnWaste:
            return 0.2f;
        default:
            return 0.3f;
    }
}

}  // namespace

// The price rises only after an undo paid with coins.
void GameLayer::undoPressed() {
    if (!ready_ || guidesBlockUndo()) return;
    const bool hadFreeUndo = undoCount() > 0;
    if (backStep(undoPrice_.coins())) undoPrice_.afterPress(hadFreeUndo);
    updateCardsNumState();
    showBoosterCount(kUndoBooster);
}

bool GameLayer::backStep(int price) {
    hideGuide3();
    hideStuckTableGuides();
    if (!ready_) return false;
    if (history_.empty() || !payForUndo(price)) {
        common::playSoundEffect("sound/CantPick");
        return false;
    }
    common::playSoundEffect("sound/Button");
    // The animations still queued belong to the step being taken back, and so do the perfect
    // labels it sent that have not landed yet.
    stopAllActions();
    const rules::UndoResult undo = history_.backStep(*table_);
    cancelPerfectFlightsAfter(history_.size());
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
    for (const rules::CardMove& move : undo.moves) flyBack(move);
    for (int card : undo.turnedFaceDown) turnFaceDownAgain(card);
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
    for (int card : cards) {
        removeLabel(card);
        removeGoldIcon(card);
    }
    const size_t kept = static_cast<size_t>(state().cardCount());
    while (cardSprites_.size() > kept) {
        ui_->forgetCard(cardSprites_.back());
        cardSprites_.back()->stopAllActions();
        cardSprites_.back()->removeFromParent();
        cardSprites_.pop_back();
    }
    cardBusy_.resize(cardSprites_.size());
}

void GameLayer::flyBack(const rules::CardMove& move) {
    engine::Sprite3D* sprite = cardSprite(move.card);
    if (!sprite) return;
    sprite->stopAllActions();
    setBusy(move.card, true);
    sprite->runAction(undoFlight(move));
}

// A table card the undone step had uncovered, caught even in the middle of its turn.
void GameLayer::turnFaceDownAgain(int card) {
    engine::Sprite3D* sprite = cardSprite(card);
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::RotateTo::create(0.2f, getRotate3D(card)), engine::ScaleTo::create(0.2f, cardScale_)}),
        settle(card),
    }));
}

void GameLayer::showBonuses(int card) {
    showExtraScore(card);
    showExtraGold(card);
}

engine::RefPtr<engine::FiniteTimeAction> GameLayer::undoFlight(const rules::CardMove& move) {
    if (move.from == rules::kMatched) return returnFromAway(move.card);
    if (move.from == rules::kAbsorbed) return returnAbsorbed(move.card);
    if (move.to == rules::kInStock) return returnToStock(move.card);
    return flyToRest(move.card, pileFlightSeconds(move.to));
}

// A matched card comes back from the left, shrinking back while it flies, and turns on the way.
engine::RefPtr<engine::FiniteTimeAction> GameLayer::returnFromAway(int index) {
    const Vec3 place = getPos(index);
    cardSprite(index)->setScale(cardScale_ * 1.06f);
    return engine::Sequence::create({
        engine::Spawn::create({
            engine::MoveTo::create(0.8f, Vec3{place.x, place.y, rules::kFlightHeight}),
            engine::ScaleTo::create(0.8f, cardScale_),
            engine::Sequence::create(
                {engine::DelayTime::create(0.4f), engine::RotateTo::create(0.4f, getRotate3D(index))}),
        }),
        settle(index),
    });
}

// A twin cover reappears on its twin and flies back; the plain card a suit card had absorbed drops
// back onto its place from just above it.
engine::RefPtr<engine::FiniteTimeAction> GameLayer::returnAbsorbed(int index) {
    engine::Sprite3D* sprite = cardSprite(index);
    sprite->setVisible(true);
    if (state().cards[index].kind() == rules::kTwinCover) {
        return engine::Sequence::create({engine::DelayTime::create(0.2f), flyToRest(index, 0.3f)});
    }
    const Vec3 place = getPos(index);
    sprite->setPosition3D({place.x, place.y + kLift, kAbsorbedHeight});
    sprite->setRotation3D(getRotate3D(index));
    return flyToRest(index, 0.3f);
}

// A drawn card goes back onto the stock face down, with the same small pulse as the draw.
engine::RefPtr<engine::FiniteTimeAction> GameLayer::returnToStock(int index) {
    const Vec3 place = getPos(index);
    cardSprite(index)->setPositionZ(rules::kFlightHeight);
    return engine::Sequence::create({
        engine::Spawn::create({
            engine::MoveTo::create(0.3f, Vec3{place.x, place.y, rules::kFlightHeight}),
            engine::RotateTo::create(0.3f, getRotate3D(index)),
            engine::Sequence::create({engine::ScaleTo::create(0.1f, cardScale_ * 1.06f),
                                      engine::ScaleTo::create(0.1f, cardScale_)}),
        }),
        settle(index),
    });
}
