// The boosters on the table: the shuffle, the joker and the fireworks. The rules decide what each does
// (rules::Table::shuffle, addJoker, chooseFireworkTargets); this spends the booster, opens the quick
// purchase when none is left, and animates the result.

#include <array>
#include <vector>

#include "common/effects.h"
#include "common/numbers.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/log.h"
#include "engine/core/notification_center.h"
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

// The joker flies in from off the left edge of the table, high above it.
constexpr Vec3 kJokerStart{-100, 300, 900};
constexpr float kJokerJumpHeight = 400;
constexpr float kJokerTurns = 1080;

// Every rocket starts from the bottom left of the table, above the cards and the display.
constexpr Vec2 kLaunchPoint{333, 81};
constexpr int kRocketOrder = 10;
constexpr int kFirstRocket = 1;
constexpr int kSecondRocket = 2;
// The second rocket of a pair leaves a little after the first, so the two bursts do not coincide.
constexpr float kSecondRocketWait = 0.15f;
constexpr float kRocketFlight = 0.3f;
constexpr float kBurstTime = 0.4f;
constexpr float kNextTargetWait = 0.1f;
constexpr const char* kTrailParticles = "particle/220.plist";
constexpr const char* kBurstParticles[] = {"particle/216.plist", "particle/217.plist", "particle/218.plist",
                                           "particle/219.plist"};

// Kinds 1 to 4, the four booster counts.
bool isBoosterKind(int kind) {
    return kind >= GameLayer::kShuffleBooster && kind <= GameLayer::kFireworksBooster;
}

int quickBuyKindOf(int booster) {
    switch (booster) {
        case GameLayer::kShuffleBooster:
            return QuickBuyProp::kShuffle;
        case GameLayer::kJokerBooster:
            return QuickBuyProp::kJoker;
        case GameLayer::kFireworksBooster:
            return QuickBuyProp::kFireworks;
        default:
            return 0;
    }
}

}  // namespace

// --- counts ---------------------------------------------------------------------------------------------

const common::IntKey* GameLayer::boosterKey(int kind) {
    switch (kind) {
        case kShuffleBooster:
            return &common::key::kShuffleProp;
        case kJokerBooster:
            return &common::key::kJokerProp;
        case kUndoBooster:
            return &common::key::kUndoProp;
        case kFireworksBooster:
            return &common::key::kFireworksProp;
        default:
            return nullptr;
    }
}

int GameLayer::boosterCount(int kind) const {
    return isBoosterKind(kind) ? boosterCounts_[kind - 1] : 0;
}

void GameLayer::readBoosterCounts() {
    for (int kind = kShuffleBooster; kind <= kFireworksBooster; ++kind) {
        boosterCounts_[kind - 1] = common::getDefaultInt(*boosterKey(kind));
        showBoosterCount(kind);
    }
}

// A won joker is counted at once but shows on its button only when its flight arrives there.
void GameLayer::showBoosterCount(int kind) {
    const int count = boosterCount(kind);
    switch (kind) {
        case kShuffleBooster:
            ui_->showBoosterCount(GameUILayer::Booster::kShuffle, count);
            break;
        case kJokerBooster:
            ui_->showBoosterCount(GameUILayer::Booster::kJoker, count - jokersFlying_);
            break;
        case kUndoBooster:
            ui_->showUndoButton(count, undoPrice_.coins());
            break;
        case kFireworksBooster:
            ui_->showBoosterCount(GameUILayer::Booster::kFireworks, count);
            break;
    }
}

bool GameLayer::playProp(int kind) {
    const int count = boosterCount(kind);
    if (count < 1) return false;
    boosterCounts_[kind - 1] = count - 1;
    common::setDefaultInt(*boosterKey(kind), count - 1);
    showBoosterCount(kind);
    return true;
}

void GameLayer::bonusJokerLanded() {
    if (jokersFlying_ > 0) --jokersFlying_;
    showBoosterCount(kJokerBooster);
}

// The booster buttons wait while the table is busy and while a tutorial guide holds the table.
bool GameLayer::boostersAnswer() const {
    return ready_ && !guidesBlockBoosters();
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
bool GameLayer::beginBooster(int kind) {
    hideStuckTableGuides();
    if (!ready_) return false;
    if (!playProp(kind)) {
        common::playSoundEffect("sound/Button");
        if (kind == kShuffleBooster) sendStatistics("game_shuffle_dialog_open");
        if (quickBuyProp_) quickBuyProp_->show(quickBuyKindOf(kind));
        return false;
    }
    common::playSoundEffect("sound/UseTool");
    clearSelected();
    return true;
}

// --- set-up ---------------------------------------------------------------------------------------------

void GameLayer::observeBoosterRequests() {
    auto* notifications = engine::NotificationCenter::getInstance();
    notifications->addObserver(this, "useshuffleprop",
                               [this](engine::Ref* sender) { onUseshuffleprop(sender); });
    notifications->addObserver(this, "usejokerprop", [this](engine::Ref* sender) { onUsejokerprop(sender); });
    notifications->addObserver(this, "useFireworksprop",
                               [this](engine::Ref* sender) { onUseFireworksprop(sender); });
}

void GameLayer::onUseshuffleprop(engine::Ref*) {
    shuffle();
}

void GameLayer::onUsejokerprop(engine::Ref*) {
    addJoker();
}

void GameLayer::onUseFireworksprop(engine::Ref*) {
    addFireworks();
}

void GameLayer::addRockets() {
    for (Rocket& rocket : rockets_) {
        auto sprite = engine::Sprite::create("fireworks.png");
        if (!sprite) {
            engine::log("game: no fireworks rockets");
            return;
        }
        sprite->setVisible(false);
        sprite->setName("rocket");
        addChild(sprite, kRocketOrder);
        rocket.sprite = sprite.get();
    }
}

// --- shuffle --------------------------------------------------------------------------------------------

void GameLayer::shuffle() {
    if (!beginBooster(kShuffleBooster)) return;
    shuffleMark_ = true;
    restartHintTimer();
    ui_->removeAllTips();  // the marks would fly with the cards
    sendStatistics("game_bottom_shuffle_used");
    ready_ = false;
    const rules::ShuffleResult shuffled = table_->shuffle();
    // The shuffle clears the card bonuses, and the history the flights were counted by.
    cancelPerfectFlightsAfter(0);
    for (int card : shuffled.bonusesCleared) {
        removeLabel(card);
        removeGoldIcon(card);
    }
    scatterForShuffle(shuffled);
}

// The cards are swept into a heap one after another, turning face down; then they gather, go to the
// stock with their new values, and the table is dealt again, whose end makes it ready.
void GameLayer::scatterForShuffle(const rules::ShuffleResult& shuffled) {
    markBusy(shuffled.cards);
    engine::FiniteTimeActions steps;
    for (size_t k = 0; k < shuffled.cards.size(); ++k) {
        const int card = shuffled.cards[k];
        const Vec2 spot{kShuffleHeap.x + shuffled.scatter[k][0] - kHeapHalfSpread,
                        kShuffleHeap.y + shuffled.scatter[k][1] - kHeapHalfSpread};
        steps.push_back(engine::CallFunc::create([this, card, spot] {
            engine::Sprite3D* sprite = cardSprite(card);
            if (!sprite) return;
            sprite->stopAllActions();
            sprite->runAction(
                engine::Spawn::create({engine::MoveTo::create(0.3f, spot), turnFaceDownForShuffle(card)}));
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

engine::RefPtr<engine::FiniteTimeAction> GameLayer::turnFaceDownForShuffle(int index) {
    engine::Sprite3D* sprite = cardSprite(index);
    const Vec3 now = sprite->getRotation3D();
    return engine::Sequence::create({
        engine::RotateTo::create(0.1f, Vec3{now.x, 180, now.z}),
        engine::RotateTo::create(0.2f, Vec3{0, 180, 180}),
        engine::CallFunc::create([sprite] {
            sprite->setRotation3D({0, 180, 0});
        }),
    });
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
            sprite->runAction(engine::Sequence::create({engine::MoveTo::create(0.2f, getPos(i)), settle(i)}));
        } else if (card.onTable()) {
            sprite->runAction(
                engine::MoveTo::create(0.2f, Vec3{stock.x + d * 0.2f, stock.y - d * 0.3f, d * 5}));
        }
    }
}

// --- joker ----------------------------------------------------------------------------------------------

void GameLayer::addJoker() {
    if (!beginBooster(kJokerBooster)) return;
    const rules::JokerResult added = table_->addJoker();
    updateCardsNumState();
    logHint();
    restartHintTimer();
    flyInJoker(added.joker);
}

// The joker jumps in from off the table, turning three times, onto the waste.
void GameLayer::flyInJoker(int joker) {
    addCardSpritesForNewRecords();
    engine::Sprite3D* sprite = cardSprite(joker);
    if (!sprite) return;
    const Vec3 place = getPos(joker);
    const Vec3 rotation = getRotate3D(joker);
    sprite->setPosition3D(kJokerStart);
    sprite->setRotation3D(rotation);
    sprite->setScale(cardScale_ * 1.06f);
    setBusy(joker, true);
    ui_->showShadowtoSp3D(sprite);
    sprite->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::JumpTo::create(0.8f, Vec2{place.x, place.y}, kJokerJumpHeight, 1),
            engine::RotateBy::create(0.8f, kJokerTurns),
        }),
        engine::ScaleTo::create(0.1f, cardScale_),
        // Whole turns leave it as it started; its rotation says so again.
        engine::CallFunc::create([sprite, rotation] { sprite->setRotation3D(rotation); }),
        settle(joker),
    }));
}

// --- fireworks ------------------------------------------------------------------------------------------

void GameLayer::addFireworks() {
    if (!beginBooster(kFireworksBooster)) return;
    ready_ = false;
    fireworksRunning_ = true;
    fireworkTargets_ = table_->chooseFireworkTargets();
    fireworkIndex_ = 0;
    // Every rocket starts from the same point, so their launch order shows nowhere; drawing it reseeds
    // the game's random source from the clock, so that later draws differ from one play to the next.
    std::array<int, kRockets> launchOrder{};
    common::GetArray(launchOrder.data(), kRockets, kRockets + 1);
    fn();
}

void GameLayer::fn() {
    const bool targetLeft =
        fireworkIndex_ < rules::kFireworkTargetSlots && fireworkTargets_.targets[fireworkIndex_].first >= 0;
    if (!targetLeft) {
        // A table the fireworks cleared stays over.
        ready_ = state().tableCount > 0;
        fireworksRunning_ = false;
        fireworkTargets_.singles = false;
        return;
    }
    const rules::CardPair target = fireworkTargets_.targets[fireworkIndex_];
    const int slot = 2 * fireworkIndex_;
    moveToTarget(targetPoint(target.first), slot, kFirstRocket);
    if (target.second >= 0) moveToTarget(targetPoint(target.second), slot + 1, kSecondRocket);
}

Vec2 GameLayer::targetPoint(int card) const {
    const Vec3 place = getPos(card);
    return {place.x, place.y};
}

// The rocket flies to its target and bursts there; then the target is taken, and the rocket that
// finishes a target (the second of a pair, or the only one of a single card) fires at the next.
void GameLayer::moveToTarget(Vec2 target, int rocketSlot, int role) {
    if (rocketSlot < 0 || rocketSlot >= kRockets) return;
    const bool second = role == kSecondRocket;
    const bool finishesTarget = second || fireworkTargets_.singles;
    runOnLayer({
        engine::DelayTime::create(second ? kSecondRocketWait : 0),
        engine::CallFunc::create([this, rocketSlot, target] { launchRocket(rocketSlot, target); }),
        engine::DelayTime::create(kRocketFlight),
        engine::CallFunc::create([this, target] { burstAt(target); }),
        engine::DelayTime::create(kBurstTime),
        engine::CallFunc::create([this, rocketSlot, second] {
            common::playSoundEffect("sound/FireworksBomb");
            if (second) {
                landSecondRocket();
            } else {
                landFirstRocket();
            }
            if (engine::Sprite* rocket = rockets_[rocketSlot].sprite) rocket->setVisible(false);
        }),
        engine::DelayTime::create(kNextTargetWait),
        engine::CallFunc::create([this, finishesTarget] {
            if (finishesTarget) fn();
        }),
    });
}

void GameLayer::launchRocket(int rocketSlot, Vec2 target) {
    common::playSoundEffect("sound/Fireworks");
    if (engine::ParticleSystem* trail =
            common::addParticleEffect(this, kTrailParticles, kLaunchPoint, {0.5f, 0.5f})) {
        trail->setLocalZOrder(kRocketOrder);
        trail->runAction(engine::MoveTo::create(kRocketFlight, target));
    }
    Rocket& rocket = rockets_[rocketSlot];
    if (!rocket.sprite) return;
    rocket.sprite->setPosition(kLaunchPoint);
    rocket.lastPosition = kLaunchPoint;
    rocket.sprite->setVisible(true);
    rocket.sprite->runAction(engine::MoveTo::create(kRocketFlight, target));
}

void GameLayer::burstAt(Vec2 target) {
    for (const char* file : kBurstParticles) {
        if (engine::ParticleSystem* burst = common::addParticleEffect(this, file, target, {0.5f, 0.5f}))
            burst->setLocalZOrder(kRocketOrder);
    }
}

// A single card leaves alone; a pair's first rocket only bursts, its second takes the pair.
void GameLayer::landFirstRocket() {
    if (!fireworkTargets_.singles) return;
    delectSingleCard(fireworkTargets_.targets[fireworkIndex_].first);
    ++fireworkIndex_;
}

// The pair is taken through the player's own selection, so it scores as the player's match.
void GameLayer::landSecondRocket() {
    const rules::CardPair pair = fireworkTargets_.targets[fireworkIndex_];
    selectclick(pair.first);
    selectclick(pair.second);
    ++fireworkIndex_;
}

void GameLayer::delectSingleCard(int index) {
    showRemoval(table_->removeSingleCard(index));
}

// A face-down card the fireworks hit shows its face before it leaves, so the player sees what went.
engine::RefPtr<engine::FiniteTimeAction> GameLayer::turnUpForFireworks(int index) {
    return engine::RotateTo::create(0.3f, Vec3{0, 0, getRotate3D(index).z});
}

// Each flying rocket points along its way.
void GameLayer::turnRockets() {
    for (Rocket& rocket : rockets_) {
        if (!rocket.sprite || !rocket.sprite->isVisible()) continue;
        const Vec2 at = rocket.sprite->getPosition();
        rocket.angle =
            rules::rocketAngle({at.x - rocket.lastPosition.x, at.y - rocket.lastPosition.y}, rocket.angle);
        rocket.sprite->setRotation(rocket.angle);
        rocket.lastPosition = at;
    }
}
