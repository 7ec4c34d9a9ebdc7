// The boosters on the table: their counts and buttons, the shuffle, the joker and the fireworks. The
// controller spends the booster (TableController::spendBooster) and the rules decide what each does
// (rules::Table::shuffle, addJoker, chooseFireworkTargets); this opens the quick purchase when none
// is left, and animates the result (the rockets are
// Fireworks', the single card flights CardFlights').

#include <vector>

#include "common/events.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/event_channel.h"
#include "host/host_bridge.h"
#include "hud/game_ui_layer.h"
#include "shop/quick_buy_prop.h"
#include "table/game_layer.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// The shuffle sweeps the cards into a heap around this point (their offsets, 0 to 60, are centred on
// it), then gathers them there before they go to the stock.
constexpr Vec2 kShuffleHeap{640, 164};
constexpr float kHeapHalfSpread = 30;

int quickBuyKindOf(goods::Good booster) {
    switch (booster) {
        case goods::Good::kShuffles:
            return QuickBuyProp::kShuffle;
        case goods::Good::kJokers:
            return QuickBuyProp::kJoker;
        case goods::Good::kFireworks:
            return QuickBuyProp::kFireworks;
        default:
            return 0;
    }
}

}  // namespace

// --- counts ---------------------------------------------------------------------------------------------

void GameLayer::showBoosterCounts() {
    for (goods::Good booster :
         {goods::Good::kShuffles, goods::Good::kJokers, goods::Good::kUndos, goods::Good::kFireworks}) {
        showBoosterCount(booster);
    }
}

void GameLayer::showBoosterCount(goods::Good booster) {
    switch (booster) {
        case goods::Good::kShuffles:
            ui_->showBoosterCount(GameUILayer::Booster::kShuffle, controller_->boosterCount(booster));
            break;
        case goods::Good::kJokers:
            ui_->showBoosterCount(GameUILayer::Booster::kJoker, controller_->jokersShown());
            break;
        case goods::Good::kUndos:
            ui_->showUndoButton(controller_->boosterCount(booster), controller_->undoPrice());
            break;
        case goods::Good::kFireworks:
            ui_->showBoosterCount(GameUILayer::Booster::kFireworks, controller_->boosterCount(booster));
            break;
        default:
            break;
    }
}

void GameLayer::bonusJokerLanded() {
    controller_->bonusJokerLanded();
    showBoosterCount(goods::Good::kJokers);
}

// The booster buttons wait while the table is busy and while a tutorial guide holds the table.
bool GameLayer::boostersAnswer() const {
    return ready_ && !guides_->blockBoosters();
}

void GameLayer::shufflePressed() {
    if (!boostersAnswer()) return;
    sendStatistics("game_bottom_shuffle_taped");
    shuffle();
}

void GameLayer::jokerPressed() {
    if (boostersAnswer()) addJoker();
}

void GameLayer::fireworksPressed() {
    if (boostersAnswer()) addFireworks();
}

// The start every booster shares: nothing while the table is busy; with none left the quick purchase
// opens instead; otherwise one is spent and the selection is put down.
bool GameLayer::beginBooster(goods::Good booster) {
    guides_->hideStuckTableGuides();
    if (!ready_) return false;
    if (!controller_->spendBooster(booster)) {
        common::playSoundEffect("sound/Button");
        if (booster == goods::Good::kShuffles) sendStatistics("game_shuffle_dialog_open");
        if (quickBuyProp_) quickBuyProp_->show(quickBuyKindOf(booster));
        return false;
    }
    showBoosterCount(booster);
    common::playSoundEffect("sound/UseTool");
    clearSelected();
    return true;
}

// --- set-up ---------------------------------------------------------------------------------------------

void GameLayer::observeBoosterRequests() {
    auto* channel = engine::EventChannel::getInstance();
    channel->listen<events::UseShuffle>(this, [this] { shuffle(); });
    channel->listen<events::UseJoker>(this, [this] { addJoker(); });
}

// --- shuffle --------------------------------------------------------------------------------------------

void GameLayer::shuffle() {
    if (!beginBooster(goods::Good::kShuffles)) return;
    shuffleMark_ = true;
    restartHintTimer();
    ui_->removeAllTips();  // the marks would fly with the cards
    sendStatistics("game_bottom_shuffle_used");
    ready_ = false;
    const rules::ShuffleResult shuffled = table().shuffle();
    // The shuffle clears the card bonuses, and the history the flights were counted by.
    bonuses_->cancelPerfectAfter(0);
    for (int card : shuffled.bonusesCleared) bonuses_->remove(card);
    scatterForShuffle(shuffled);
}

// The cards are swept into a heap one after another, turning face down; then they gather, go to the
// stock with their new values, and the table is dealt again, whose end makes it ready.
void GameLayer::scatterForShuffle(const rules::ShuffleResult& shuffled) {
    flights_->markBusy(shuffled.cards);
    engine::FiniteTimeActions steps;
    for (size_t k = 0; k < shuffled.cards.size(); ++k) {
        const int card = shuffled.cards[k];
        const Vec2 spot{kShuffleHeap.x + shuffled.scatter[k][0] - kHeapHalfSpread,
                        kShuffleHeap.y + shuffled.scatter[k][1] - kHeapHalfSpread};
        steps.push_back(engine::CallFunc::create([this, card, spot] {
            engine::Sprite3D* sprite = cardSprite(card);
            if (!sprite) return;
            sprite->stopAllActions();
            sprite->runAction(engine::Spawn::create(
                {engine::MoveTo::create(0.3f, spot), flights_->turnFaceDownForShuffle(card)}));
        }));
        steps.push_back(engine::DelayTime::create(0.01f));
    }
    const std::vector<int> cards = shuffled.cards;
    steps.push_back(engine::DelayTime::create(0.35f));
    steps.push_back(engine::CallFunc::create([this, cards] { gatherForShuffle(cards); }));
    steps.push_back(engine::DelayTime::create(0.2f));
    steps.push_back(engine::CallFunc::create([this] { stackForRedeal(); }));
    steps.push_back(engine::DelayTime::create(0.2f));
    // Face down now, the cards may show their new values.
    steps.push_back(engine::CallFunc::create([this, cards] {
        for (int card : cards) updateModel(card);
    }));
    steps.push_back(engine::DelayTime::create(0.3f));
    steps.push_back(engine::CallFunc::create([this] { dealCards(); }));
    runOnLayer(std::move(steps));
}

void GameLayer::gatherForShuffle(const std::vector<int>& cards) {
    for (int card : cards) {
        if (engine::Sprite3D* sprite = cardSprite(card))
            sprite->runAction(engine::MoveTo::create(0.1f, kShuffleHeap));
    }
}

// Stock cards go to their places; table cards pile up on the stock mark, the first record on top,
// for the re-deal to fly them out.
void GameLayer::stackForRedeal() {
    updateCardsNumState();
    const Vec2 stock = ui_->stockPosition();
    float d = static_cast<float>(state().tableCount + state().stockCount);
    for (int i = 0; i < state().cardCount(); ++i, --d) {
        engine::Sprite3D* sprite = cardSprite(i);
        const rules::CardRecord& card = state().cards[i];
        if (!sprite) continue;
        if (card.location() == rules::kInStock) {
            sprite->runAction(
                engine::Sequence::create({engine::MoveTo::create(0.2f, getPos(i)), flights_->settle(i)}));
        } else if (card.onTable()) {
            sprite->runAction(
                engine::MoveTo::create(0.2f, Vec3{stock.x + d * 0.2f, stock.y - d * 0.3f, d * 5}));
        }
    }
}

// --- joker ----------------------------------------------------------------------------------------------

void GameLayer::addJoker() {
    if (!beginBooster(goods::Good::kJokers)) return;
    const rules::JokerResult added = table().addJoker();
    updateCardsNumState();
    logHint();
    restartHintTimer();
    flyInJoker(added.joker);
}

void GameLayer::flyInJoker(int joker) {
    addCardSpritesForNewRecords();
    flights_->flyInJoker(joker);
    ui_->showShadowtoSp3D(cardSprite(joker));
}

// --- fireworks ------------------------------------------------------------------------------------------

void GameLayer::addFireworks() {
    if (!beginBooster(goods::Good::kFireworks)) return;
    ready_ = false;
    fireworks_->start(table().chooseFireworkTargets());
}

void GameLayer::takeSingleCard(int index) {
    showRemoval(table().removeSingleCard(index));
}
