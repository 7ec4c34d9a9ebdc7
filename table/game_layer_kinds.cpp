// What the special-card rules changed, shown: locks opening, twins joining, cards turning face up.

#include "engine/core/actions.h"
#include "hud/game_ui_layer.h"
#include "table/game_layer.h"

using engine::Vec3;

// Builds the steps without running them; the caller puts them in its own sequence. Each pair names
// the lock first and its key second. Locks open one after another: two of them take 0.3 + 0.3 s
// plus the closing 0.3 s, 0.9 s in all. With no locks the list stays empty and costs no time.
engine::FiniteTimeActions GameLayer::lockSteps(const std::vector<rules::CardPair>& locks) {
    engine::FiniteTimeActions steps;
    for (const rules::CardPair& pair : locks) {
        const int lock = pair.first;
        const int key = pair.second;
        steps.push_back(engine::CallFunc::create([this, lock, key] {
            // The key is refreshed as the pulse starts, before the sprite check, so it changes
            // even when the lock has no sprite.
            updateModel(key);
            engine::Sprite3D* sprite = cardSprite(lock);
            if (!sprite) return;
            // The lock pulses, then shows its plain face (still face down until it is uncovered).
            sprite->runAction(engine::Sequence::create({
                engine::ScaleTo::create(0.15f, controller_->cardScale() * 1.07f),
                engine::ScaleTo::create(0.15f, controller_->cardScale()),
                engine::CallFunc::create([this, lock] { updateModel(lock); }),
            }));
        }));
        // The pulse (0.15 + 0.15 s) runs on the sprite, not in this sequence, so this wait is what
        // holds the next lock back.
        steps.push_back(engine::DelayTime::create(0.3f));
    }
    if (!steps.empty()) steps.push_back(engine::DelayTime::create(0.3f));
    return steps;
}

// Covers slide onto their twins nearly together, starting 0.03 s apart. With three twins the last
// starts at 0.06 s and lands at 0.36 s, while the steps end at 0.39 s, so whatever follows finds
// them all down.
engine::FiniteTimeActions GameLayer::twinSteps(const std::vector<rules::CardPair>& twins) {
    engine::FiniteTimeActions steps;
    for (const rules::CardPair& pair : twins) {
        const int twin = pair.first;
        const int cover = pair.second;
        steps.push_back(engine::CallFunc::create([this, twin, cover] {
            engine::Sprite3D* coverSprite = cardSprite(cover);
            if (!coverSprite) return;
            const Vec3 place = getPos(twin);
            coverSprite->stopAllActions();
            coverSprite->runAction(engine::Sequence::create({
                engine::Spawn::create({
                    engine::MoveTo::create(0.3f, Vec3{place.x, place.y, rules::kFlightHeight}),
                    engine::RotateTo::create(0.3f, getRotate3D(twin)),
                }),
                engine::CallFunc::create([this, twin, coverSprite] {
                    // The twin takes its new look in the same step that hides the cover, so the
                    // place is not seen empty between the two.
                    updateModel(twin);
                    ui_->changeShadowSp(cardSprite(twin));
                    coverSprite->setVisible(false);
                }),
            }));
        }));
        steps.push_back(engine::DelayTime::create(0.03f));
    }
    // The covers land before the freed cards turn.
    if (!steps.empty()) steps.push_back(engine::DelayTime::create(0.3f));
    return steps;
}

engine::RefPtr<engine::FiniteTimeAction> GameLayer::twinAndFlipSteps(
    const rules::SpecialCardChanges& special) {
    engine::FiniteTimeActions steps = twinSteps(special.twinsJoined);
    // The flipped list is copied into the callback because it runs after this method has returned.
    // The callback also keeps the sequence from being empty when no twins joined.
    steps.push_back(
        engine::CallFunc::create([this, flipped = special.flipped] { turnUpFlippedCards(flipped); }));
    return engine::Sequence::create(std::move(steps));
}

// Freed moss and a bandage that came off change their look at once, before anything flies.
void GameLayer::showInstantLooks(const rules::RemovalResult& removal) {
    for (int card : removal.special.mossFreed) updateModel(card);
    // For a lone king the second index may be negative; keepsBandage answers false for that, so no
    // check is needed here.
    for (int card : {removal.first, removal.second}) {
        if (keepsBandage(removal, card)) updateModel(card);
    }
}

// Starts the turns 0.1 s apart in a sequence of its own, so the step that calls this ends at once
// and does not wait for them.
void GameLayer::turnUpFlippedCards(const std::vector<int>& cards) {
    if (cards.empty()) return;
    engine::FiniteTimeActions steps;
    for (int card : cards) {
        steps.push_back(engine::CallFunc::create([this, card] {
            flights_->turnFaceUp(card, [this, card] {
                if (controller_->rollCoinBonus(card)) showExtraGold(card);
            });
        }));
        steps.push_back(engine::DelayTime::create(0.1f));
    }
    runOnLayer(std::move(steps));
}
