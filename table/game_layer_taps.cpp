// Taps on the table and the removals they lead to: the rules decide, this shows what they did.

#include <vector>

#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/log.h"
#include "hud/game_ui_layer.h"
#include "table/game_layer.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kLift = 8;  // a selected card rises this far
constexpr float kSelectionFrameFade = 0.5f;

}  // namespace

// A tap during the deal only hurries it and selects nothing. After that, taps count only once the
// table is ready.
void GameLayer::handleTouchBegan(Vec2 location) {
    if (dealing_) {
        speedUpDeal();
        return;
    }
    // While guide 3 points at the undo button, the table waits for the undo.
    if (!ready_ || guides_->isGuide3Showing()) return;
    // The rules look for the card in the card layer's coordinates, so the touch is converted
    // first. The busy flags tell them which cards are still moving.
    const Vec2 point = cardLayer_->convertToNodeSpace(location);
    const rules::TapTarget target = table().tapTarget({point.x, point.y}, flights_->busyFlags());
    switch (target.kind) {
        case rules::TapTarget::Kind::TableCard:
        case rules::TapTarget::Kind::PileTop:
            if (guides_->allowCard(target.index)) tapCard(target.index);
            break;
        // A tap on moss leaves the selection as it is, unlike a tap on nothing, which drops it.
        case rules::TapTarget::Kind::MossCard:
            break;
        case rules::TapTarget::Kind::Stock:
            if (guides_->allowDraw()) drawFromStock();
            break;
        case rules::TapTarget::Kind::EmptyStock:
            // With turnovers left the waste goes back to the stock; at zero the dialog is asked
            // for instead, and showAddReserveNode may still decline to open it.
            if (state().turnoversLeft > 0) {
                turnOverWaste();
            } else {
                showAddReserveNode(1);
            }
            break;
        case rules::TapTarget::Kind::Nothing:
            clearSelected();
            break;
    }
}

// The rules change the selection first and report which cards it dropped. Those are lowered before
// the tapped card is lifted, so a card that is in both ends up raised.
void GameLayer::tapCard(int index) {
    common::playSoundEffect("sound/focus");
    const rules::SelectResult result = controller_->select(index);
    putDown(result.dropped);
    switch (result.action) {
        case rules::SelectResult::Action::Selected:
        case rules::SelectResult::Action::Reselected:
            liftCard(index);
            break;
        case rules::SelectResult::Action::Removed:
            showRemoval(result.removal);
            break;
        case rules::SelectResult::Action::Ignored:
            engine::logVerbose("select index %d", index);
            break;
    }
}

void GameLayer::liftCard(int index) {
    engine::Sprite3D* sprite = cardSprite(index);
    if (!sprite) return;
    flights_->lift(index);
    ui_->showCLtoSp3D(sprite, kSelectionFrameFade);
}

void GameLayer::clearSelected() {
    // The rules forget the selection and return the cards that were in it, which are then lowered
    // on screen.
    putDown(table().clearSelected());
}

void GameLayer::putDown(const std::array<int, 2>& dropped) {
    for (int index : dropped) putDown(index);
}

void GameLayer::putDown(int index) {
    engine::Sprite3D* sprite = cardSprite(index);
    // An entry without a sprite is passed over, so the callers need not filter the pair they get
    // from the rules.
    if (!sprite) return;
    ui_->hideCLtoSp3D(sprite, 0.2f);
    flights_->putDown(index);
}

// The rules have already removed the cards; this plays it back. Sprites for new records come first
// because the later steps look them up, and afterRemoval comes last because it may start the end
// of the level.
void GameLayer::showRemoval(const rules::RemovalResult& removal) {
    if (removal.first < 0) return;
    addCardSpritesForNewRecords();
    guides_->hidePairGuides(true);
    // A lone king and a single card taken by the fireworks were never lifted.
    const bool pair = removal.second >= 0 && removal.first != removal.second;
    // In a pair only the first card was selected and framed; the second was tapped and matched at
    // once.
    const int lifted = pair ? removal.first : -1;
    if (lifted >= 0) ui_->hideCLtoSp3D(cardSprite(lifted), 0.2f);
    if (removal.transformed >= 0) {
        showTransform(removal);
    } else {
        showMatch(removal);
    }
    afterRemoval(removal);
}

// bandagesKept is negative for none, 0 for the first card, 2 for both, and otherwise means the
// second. The check on index matters for a lone king: its second card may be -1, and an index of
// -1 would then match it.
bool GameLayer::keepsBandage(const rules::RemovalResult& removal, int index) const {
    const int kept = removal.special.bandagesKept;
    if (index < 0 || kept < 0) return false;
    if (kept == 2) return index == removal.first || index == removal.second;
    return index == (kept == 0 ? removal.first : removal.second);
}

// Bonuses, points, sound and busy marks are dealt with at once; the movements are gathered into
// one sequence that runs afterwards. Locks, twins and flips follow the departing cards in that
// order.
void GameLayer::showMatch(const rules::RemovalResult& removal) {
    const int a = removal.first;
    const int b = removal.second >= 0 ? removal.second : removal.first;
    const Vec3 effectPoint = flights_->effectPointOf(b);
    useExtraBonuses(removal);
    showScoreChange(removal);
    playMatchSound(removal);
    showInstantLooks(removal);
    // Cards about to turn are marked now, although they turn only at the end of the sequence, so
    // that a tap in between sees them as busy.
    flights_->markBusy(removal.special.flipped);
    // Cards that go back on the stock lie on top of it at once; they must not be drawn mid-flight.
    flights_->setBusy(removal.returnedToStock, true);
    flights_->setBusy(removal.stockCopy, true);

    const bool joker = rules::isJokerTitle(removal.title);
    engine::FiniteTimeActions steps;
    // A lone king leaves once, as the second card.
    const std::vector<int> leaving = a == b ? std::vector<int>{b} : std::vector<int>{a, b};
    for (int card : leaving) {
        // The removal is captured by value because the step runs after this method has returned.
        // No wait separates these steps, so both cards of a pair leave together.
        steps.push_back(engine::CallFunc::create([this, removal, card, b, effectPoint, joker] {
            engine::Sprite3D* sprite = cardSprite(card);
            if (!sprite) return;
            // Ends any movement still running on the card, such as the lift, so that it does not
            // pull against the flight.
            sprite->stopAllActions();
            sprite->runAction(joker
                                  ? flights_->jokerMatchMove(removal, card)
                                  : flights_->leaveTable(card, card == b, effectPoint, isFireworksRunning()));
        }));
    }
    if (removal.stockCopy >= 0) {
        steps.push_back(engine::CallFunc::create([this, removal, effectPoint] {
            // The copy on the stock stands for the card whose bandage was kept. If the first did
            // not keep one, it must be the second.
            const int bandaged = keepsBandage(removal, removal.first) ? removal.first : removal.second;
            if (engine::Sprite3D* copy = cardSprite(removal.stockCopy)) {
                copy->runAction(flights_->bandageStockCopy(removal.stockCopy, bandaged, effectPoint));
            }
        }));
    }
    // Counted from the moment the cards start to leave, not from their landing. With one lock, the
    // twins and flips begin after 0.2 + 0.3 + 0.3 = 0.8 s.
    steps.push_back(engine::DelayTime::create(0.2f));
    for (auto& step : lockSteps(removal.special.locksOpened)) steps.push_back(step);
    steps.push_back(twinAndFlipSteps(removal.special));
    runOnLayer(std::move(steps));
}

// The absorbed card rises for 0.1 s, glides for 0.3 s to a point 58 (8 + 50) above the other card,
// and vanishes there as that card takes its new look.
void GameLayer::showTransform(const rules::RemovalResult& removal) {
    const int plain = removal.absorbed;
    const int suitCard = removal.transformed;
    flights_->markBusy(removal.special.flipped);
    // Busy until the plain card arrives, so that a tap does not take it while its look is still
    // the old one.
    flights_->setBusy(suitCard, true);
    engine::Sprite3D* plainSprite = cardSprite(plain);
    engine::Sprite3D* suitSprite = cardSprite(suitCard);
    if (!plainSprite || !suitSprite) return;
    const Vec3 from = plainSprite->getPosition3D();
    const Vec3 target = getPos(suitCard);
    constexpr float kAbove = kLift + 50;
    plainSprite->stopAllActions();
    plainSprite->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::MoveTo::create(0.1f, Vec3{from.x, from.y + kAbove, rules::kFlightHeight}),
            engine::ScaleTo::create(0.1f, controller_->cardScale() * 1.06f),
        }),
        engine::MoveTo::create(0.3f, Vec3{target.x, target.y + kAbove, rules::kFlightHeight}),
        engine::CallFunc::create([this, plainSprite, suitCard] {
            updateModel(suitCard);
            plainSprite->setVisible(false);
            flights_->setBusy(suitCard, false);
        }),
    }));
    // The glide takes 0.4 s; another 0.2 s lets the new card be seen before twins join and cards
    // turn.
    runOnLayer({engine::DelayTime::create(0.4f + 0.2f), twinAndFlipSteps(removal.special)});
}

// Runs while the flights are still under way, since the rules' state is already final.
void GameLayer::afterRemoval(const rules::RemovalResult& removal) {
    updateCardsNumState();
    logHint();
    restartHintTimer();
    if (removal.levelCleared) {
        controller_->endLevel();
        // Must be off before endGame: it stops taps, and the hint timer as well, while the piles
        // are cashed in.
        ready_ = false;
        engine::log("game: level %d cleared, score %d", level(), state().score);
        endGame();
        // A cleared table has no moves either, so returning here keeps the stuck-table guide away
        // from a won level.
        return;
    }
    if (removal.outOfMoves) showStuckTableGuide();
}
