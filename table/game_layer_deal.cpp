// Card sprites and their looks, and the opening deal.

#include <cstdio>
#include <string>

#include "common/base/cards.h"
#include "common/base/random.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "hud/game_ui_layer.h"
#include "table/cards_cache.h"
#include "table/game_layer.h"
#include "table/rules/scoring.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// A factor on the whole director's clock, not on the card flights alone: at 4, the 0.3 second gap
// after the first card passes in 0.075 seconds.
constexpr float kDealSpeedUp = 4.0f;

// What a card kind shows: its face ("a" + code), a mark mesh, and the red tint of the red key and lock.
struct CardLook {
    bool face = false;
    int mark = 0;
    bool red = false;
};

// Marks are numbers of meshes in the same model as the faces, shown by the same "a" + number rule.
// A kind without a face keeps its value hidden: a red lock gives mesh a56 alone, tinted, while a
// red key shows its own face plus a57.
CardLook lookOf(int kind) {
    switch (kind) {
        case rules::kPlain:
            return {true, 0, false};
        case rules::kHiddenTwin:
            return {false, 54, false};
        case rules::kTwinCover:
            return {false, 55, false};
        case rules::kKey:
            return {true, 57, false};
        case rules::kLock:
            return {false, 56, false};
        case rules::kSpadeCard:
            return {false, 59, false};
        case rules::kHeartCard:
            return {false, 60, false};
        case rules::kClubCard:
            return {false, 58, false};
        case rules::kDiamondCard:
            return {false, 61, false};
        case rules::kRedKey:
            return {true, 57, true};
        case rules::kRedLock:
            return {false, 56, true};
        case rules::kBandaged:
            return {true, 63, false};
        case rules::kMossRoot:
            return {true, 64, false};
        case rules::kMossCovered:
            return {true, 65, false};
        case cards::kSpareMarkA:
            return {true, 66, false};
        case cards::kSpareMarkB:
            return {true, 67, false};
        default:
            return {};  // the invisible kind and unknown kinds show nothing but the card itself
    }
}

// A number with no mesh in the model is passed over silently, so the card then simply lacks that
// face or mark.
void showMesh(engine::Sprite3D& sprite, int number) {
    char name[16];
    std::snprintf(name, sizeof name, "a%d", number);
    if (engine::Mesh* mesh = sprite.getMeshByName(name)) mesh->setVisible(true);
}

}  // namespace

Vec3 GameLayer::getPos(int index) const {
    return flights_->restPlace(index);
}

Vec3 GameLayer::getRotate3D(int index) const {
    return flights_->restTurn(index);
}

// Builds the look afresh from the card's record: all meshes are hidden first, then the wanted ones
// shown. It can therefore be called again after any change of kind or code, and nothing of the
// former look remains.
void GameLayer::updateModel(int index) {
    engine::Sprite3D* sprite = cardSprite(index);
    if (!sprite) return;
    const rules::CardRecord& card = state().cards[index];
    const CardLook look = lookOf(card.kind());
    sprite->setColor(look.red ? engine::Color3B{255, 100, 100} : engine::kWhite);
    for (engine::Mesh& mesh : sprite->getMeshes()) mesh.setVisible(false);
    if (look.face) showMesh(*sprite, card.code());
    if (look.mark) showMesh(*sprite, look.mark);
    // The joker bonus stays marked until the card is taken, whatever else changes its look.
    if (index == controller_->jokerBonusCard()) showMesh(*sprite, 62);
}

engine::RefPtr<engine::Sprite3D> GameLayer::createCard() {
    auto sprite = engine::Sprite3D::create(table::CardsCache::kCardModel);
    if (sprite) cardLayer_->addChild(sprite);
    return sprite;
}

// Models come from the process-wide cache and may still carry the last level's actions and looks.
void GameLayer::resetCardSprite(engine::Sprite3D* sprite) {
    // A node has one parent at a time, so the sprite leaves its old one before it joins this
    // layer. The caller must hold a reference meanwhile, since the parent's may be the last.
    sprite->removeFromParent();
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->setOpacity(255);
    cardLayer_->addChild(sprite);
}

// A sprite's index in the flights is its record's index, so sprites are added strictly in record
// order. When no model can be made the loop stops instead of skipping a card, which would shift
// every later index.
void GameLayer::createCardSprites() {
    const int n = state().cardCount();
    const Vec2 stock = ui_->stockPosition();
    for (int i = 0; i < n; ++i) {
        engine::RefPtr<engine::Sprite3D> sprite = table::CardsCache::getInstance()->getCard(i, cardBackType_);
        if (sprite) {
            resetCardSprite(sprite);
        } else {
            engine::log("game: card model %d is not cached; making one", i);
            sprite = createCard();
            if (!sprite) return;
        }
        flights_->addSprite(sprite.get());
        sprite->setTag(state().cards[i].code());
        sprite->setRotation3D({0, 180, 0});
        // All cards start stacked on the stock mark, the first record on top.
        const float s = static_cast<float>(n - 1 - i);
        // With 52 cards, card 0 has s = 51 and lies 10.2 right of the mark, 15.3 below it and at
        // depth 255; card 51 lies exactly on it.
        sprite->setPosition3D({stock.x + s * 0.2f, stock.y - s * 0.3f, s * 5});
        sprite->setScale(controller_->cardScale());
        updateModel(i);
    }
}

// Relies on new records being appended at the end: with 52 sprites and 53 records, the one sprite
// made belongs to record 52. It gets no position here; the caller's flight places it.
void GameLayer::addCardSpritesForNewRecords() {
    while (flights_->spriteCount() < state().cardCount()) {
        engine::RefPtr<engine::Sprite3D> sprite = createCard();
        if (!sprite) return;
        const int index = flights_->spriteCount();
        flights_->addSprite(sprite.get());
        sprite->setTag(state().cards[index].code());
        sprite->setScale(controller_->cardScale());
        updateModel(index);
    }
}

// Serves both the opening deal and the re-deal that ends a shuffle. Stock cards stay where they
// are.
void GameLayer::dealCards() {
    dealing_ = true;
    flights_->clearBusy();
    int lastTableCard = -1;
    for (int i = 0; i < state().cardCount(); ++i) {
        if (state().cards[i].onTable()) lastTableCard = i;
    }
    if (lastTableCard < 0) {
        finishDeal();
        return;
    }
    const Vec2 stock = ui_->stockPosition();
    engine::FiniteTimeActions queue;
    for (int i = 0; i <= lastTableCard; ++i) {
        if (!state().cards[i].onTable()) continue;
        // The gaps shrink with the record index: 0.3 seconds after card 0, 0.15 after card 12,
        // 0.075 after card 36.
        const float f = 12.0f / static_cast<float>(i + 12);
        queue.push_back(engine::CallFunc::create([this, i, stock, lastTableCard] {
            // Only the last table card's flight carries the callback, so finishDeal runs once per
            // deal.
            std::function<void()> landed;
            if (i == lastTableCard) landed = [this] { finishDeal(); };
            cardSprite(i)->runAction(flights_->dealFlight(i, stock, std::move(landed)));
        }));
        if (i != lastTableCard) queue.push_back(engine::DelayTime::create(0.3f * f));
    }
    runOnLayer(std::move(queue));
}

void GameLayer::finishDeal() {
    dealing_ = false;
    ready_ = true;
    engine::Director::getInstance()->setTimeScale(1.0f);
    common::playSoundEffect("sound/send_one");
    const std::vector<int> flipped = table().updateCardFlipData();
    // The table is ready already, so the cards still turning are marked busy on their own.
    flights_->markBusy(flipped);
    turnUpFlippedCards(flipped);
    table().findHint();
    logHint();
    restartHintTimer();
}

void GameLayer::speedUpDeal() {
    engine::Director::getInstance()->setTimeScale(kDealSpeedUp);
}

void GameLayer::runOnLayer(engine::FiniteTimeActions steps) {
    if (steps.empty()) return;
    runAction(engine::Sequence::create(std::move(steps)));
}
