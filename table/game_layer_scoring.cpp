// Points and the chain as the player sees them, the perfect bonus, and the bonuses waiting on cards.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/base/random.h"
#include "common/numbers.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "hud/display_text.h"
#include "hud/game_ui_layer.h"
#include "table/game_layer.h"
#include "table/rules/scoring.h"

using engine::Vec2;

namespace {

constexpr const char* kExtraScoreFont = "layer_for_program/extra_score_number.png";
constexpr int kExtraScoreGlyphWidth = 30;
constexpr int kExtraScoreGlyphHeight = 39;
constexpr Vec2 kLabelOnCard{0, -50};
constexpr Vec2 kJokerMarkOnCard{-40, -60};
constexpr int kLongestChainSound = 7;
// The last perfect icon lands 3 s after the match.
constexpr float kPerfectFlightEnd = 3.0f;

struct PerfectPieces {
    const char* icon;
    const char* font;
};

PerfectPieces perfectPiecesOf(int suit) {
    switch (suit) {
        case 1:
            return {"layer_for_program/perfect_match01.png", "layer_for_program/black_number_perfect.png"};
        case 2:
            return {"layer_for_program/perfect_match03.png", "layer_for_program/red_number_pefect.png"};
        case 3:
            return {"layer_for_program/perfect_match02.png", "layer_for_program/black_number_perfect.png"};
        default:
            return {"layer_for_program/perfect_match04.png", "layer_for_program/red_number_pefect.png"};
    }
}

// The bonus pieces fly in a high arc from the match to the chosen card.
engine::RefPtr<engine::FiniteTimeAction> perfectArc(Vec2 from, Vec2 to) {
    const float top = std::max(from.y, to.y) + 300;
    return engine::BezierTo::create(1.5f, {{from.x, top}, {to.x, top}, to});
}

}  // namespace

void GameLayer::showScoreChange(const rules::RemovalResult& removal) {
    const int second = removal.second >= 0 ? removal.second : removal.first;
    const Vec2 at = cardScreenPosition(second);
    const rules::ScoreChange& change = removal.score;
    ui_->addScore(at, change.points, change.shownChain, change.perfect, {state().score, state().comboChain});
    if (removal.perfectSuit > 0) {
        showPerfectEffect(removal.perfectSuit, at);
        addExtraScore(at, removal.perfectSuit, removal.perfectBonusCard);
    }
}

void GameLayer::playMatchSound(const rules::RemovalResult& removal) {
    if (removal.title == rules::kMixedColours) {
        common::playSoundEffect("sound/combo0");
    } else if (rules::isPerfectTitle(removal.title)) {
        common::playSoundEffect("sound/perfect");
        scheduleOnce([](float) { common::playSoundEffect("sound/perfect_score"); }, 1.2f,
                     "perfect_score" + common::getSeqKey());
    } else {
        const int length = std::min(std::abs(removal.score.chain), kLongestChainSound);
        common::playSoundEffect("sound/combo" + std::to_string(length));
    }
}

void GameLayer::showPerfectEffect(int suit, Vec2 position) {
    const PerfectEffect& effect = perfectEffects_[suit - 1];
    if (!effect.node) return;
    effect.node->setPosition(cardLayer_->convertToNodeSpace(position));
    effect.node->setVisible(true);
    effect.timeline->gotoFrameAndPlay(0, 140, false);
}

void GameLayer::addExtraScore(Vec2 position, int suit, int card) {
    if (card < 0) return;
    const Vec2 from = bonusLayer_->convertToNodeSpace(position);
    const Vec2 to = bonusLayer_->convertToNodeSpace(cardWorldPoint(card, kLabelOnCard));
    const PerfectPieces pieces = perfectPiecesOf(suit);
    // The label and its icons fly together, so that an undo of the match takes them all back.
    auto flight = engine::Node::create();
    bonusLayer_->addChild(flight);
    perfectFlights_.push_back({historySize(), flight});

    struct Piece {
        float wait;
        uint8_t opacity;
        float scale;
        float turn;
    };
    constexpr Piece kIcons[] = {{1.32f, 200, 0.6f, 200},
                                {1.38f, 130, 0.54f, -180},
                                {1.44f, 110, 0.48f, 190},
                                {1.5f, 90, 0.42f, -270}};
    for (const Piece& piece : kIcons) {
        auto icon = engine::Sprite::create(pieces.icon);
        if (!icon) continue;
        icon->setPosition(from);
        icon->setVisible(false);
        icon->setOpacity(piece.opacity);
        icon->setScale(piece.scale);
        flight->addChild(icon);
        icon->runAction(engine::Sequence::create({
            engine::DelayTime::create(piece.wait),
            engine::Show::create(),
            engine::Spawn::create({perfectArc(from, to), engine::RotateBy::create(1.5f, piece.turn)}),
            engine::RemoveSelf::create(),
        }));
    }
    auto label = engine::TextAtlas::create(plusText(rules::kPerfectLabelPoints), pieces.font, 40, 52, '/');
    if (!label) return;
    label->setPosition(from);
    label->setVisible(false);
    label->setScale(0.7f);
    flight->addChild(label);
    label->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.25f),
        engine::Show::create(),
        perfectArc(from, to),
        engine::CallFunc::create([this, card, flight = flight.get()] {
            std::erase_if(perfectFlights_,
                          [flight](const PerfectFlight& f) { return f.pieces.get() == flight; });
            table_->landExtraScore(card);
            showExtraScore(card);
        }),
        engine::RemoveSelf::create(),
    }));
    // The icons land last; the empty flight goes with them.
    flight->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPerfectFlightEnd), engine::RemoveSelf::create()}));
}

void GameLayer::cancelPerfectFlightsAfter(size_t historySize) {
    std::erase_if(perfectFlights_, [historySize](const PerfectFlight& flight) {
        if (flight.move <= historySize) return false;
        flight.pieces->removeFromParent();
        return true;
    });
}

void GameLayer::useExtraBonuses(const rules::RemovalResult& removal) {
    for (const rules::BonusCollected& bonus : removal.bonuses) {
        auto label = extraScoreLabels_.find(bonus.card);
        if (bonus.extraScore <= 0 || label == extraScoreLabels_.end()) continue;
        const Vec2 at = label->second->getWorldPosition();
        removeLabel(bonus.card);
        ui_->plusExtraScore(at, bonus.extraScore, {state().score, state().comboChain});
    }
    float delay = 0;
    for (const rules::BonusCollected& bonus : removal.bonuses) {
        auto icon = extraGoldIcons_.find(bonus.card);
        if (bonus.extraGold > 0) {
            // The coins are the player's now; the coin text counts up when the coin arrives.
            const int coins = common::getDefaultInt(common::key::kGold) + bonus.extraGold;
            common::setDefaultInt(common::key::kGold, coins);
            const Vec2 at = icon != extraGoldIcons_.end() ? icon->second->getWorldPosition()
                                                          : cardWorldPoint(bonus.card, {});
            removeGoldIcon(bonus.card);
            ui_->plusExtraGold(at, coins, delay);
        }
        delay = 0.3f;  // the second card's coin follows a little later
    }
    for (const rules::BonusCollected& bonus : removal.bonuses) useExtraJoker(bonus.card);
}

void GameLayer::useExtraJoker(int card) {
    if (card < 0 || card != jokerBonusCard_) return;
    jokerBonusCard_ = -1;
    // The joker is the player's at once; its flight to the button only shows it.
    boosterCounts_[kJokerBooster - 1] += 1;
    common::setDefaultInt(common::key::kJokerProp, boosterCount(kJokerBooster));
    ++jokersFlying_;
    engine::Sprite3D* sprite = cardSprite(card);
    if (engine::Mesh* mark = sprite->getMeshByName("a62")) mark->setVisible(false);
    ui_->plusExtraJoker(cardWorldPoint(card, kJokerMarkOnCard));
}

// A point given from the card's centre, turned and scaled with the card.
Vec2 GameLayer::cardWorldPoint(int card, Vec2 offset) const {
    engine::Sprite3D* sprite = cardSprite(card);
    if (!sprite) return {};
    const engine::Size size = sprite->getContentSize();
    const Vec2 anchor = sprite->getAnchorPoint();
    return sprite->convertToWorldSpace({size.width * anchor.x + offset.x, size.height * anchor.y + offset.y});
}

void GameLayer::rollCoinBonus(int card, int attempts) {
    if (!rules::rollCoinBonus(level_, attempts, common::gameRandom())) return;
    table_->landExtraGold(card);
    showExtraGold(card);
}

void GameLayer::showExtraScore(int card) {
    const int amount = state().cards[card].extraScore();
    if (amount < 1) {
        removeLabel(card);
        return;
    }
    auto found = extraScoreLabels_.find(card);
    if (found != extraScoreLabels_.end()) {
        found->second->setString(plusText(amount));
        return;
    }
    auto label = engine::TextAtlas::create(plusText(amount), kExtraScoreFont, kExtraScoreGlyphWidth,
                                           kExtraScoreGlyphHeight, '/');
    if (!label) return;
    bonusLayer_->addChild(label);
    followCard(label, card, kLabelOnCard);
    extraScoreLabels_[card] = label.get();
}

void GameLayer::showExtraGold(int card) {
    if (state().cards[card].extraGold() < 1) {
        removeGoldIcon(card);
        return;
    }
    if (extraGoldIcons_.count(card)) return;
    auto icon = engine::Sprite::create("extra_coin.png");
    if (!icon) return;
    bonusLayer_->addChild(icon);
    followCard(icon, card, {});
    extraGoldIcons_[card] = icon.get();
}

void GameLayer::removeLabel(int card) {
    auto found = extraScoreLabels_.find(card);
    if (found == extraScoreLabels_.end()) return;
    found->second->removeFromParent();
    extraScoreLabels_.erase(found);
}

void GameLayer::removeGoldIcon(int card) {
    auto found = extraGoldIcons_.find(card);
    if (found == extraGoldIcons_.end()) return;
    found->second->removeFromParent();
    extraGoldIcons_.erase(found);
}

// Labels and coins ride on their cards: moved, scaled and tilted with them every frame.
void GameLayer::updateExtraScorePos(float /*dt*/) {
    for (const auto& [card, label] : extraScoreLabels_) followCard(label, card, kLabelOnCard);
    for (const auto& [card, icon] : extraGoldIcons_) followCard(icon, card, {});
}

void GameLayer::followCard(engine::Node* follower, int card, Vec2 offset) const {
    engine::Sprite3D* sprite = cardSprite(card);
    if (!sprite) return;
    follower->setPosition(bonusLayer_->convertToNodeSpace(cardWorldPoint(card, offset)));
    follower->setScale(sprite->getScale());
    follower->setRotation3D(sprite->getRotation3D());
}
