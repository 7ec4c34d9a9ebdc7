// Points and the chain as the player sees them, the perfect effect, and the card bonuses: what a match
// collects is credited here when it is won; BonusLabels shows what waits on the cards.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/base/random.h"
#include "common/goods_store.h"
#include "common/numbers.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "hud/game_ui_layer.h"
#include "table/game_layer.h"
#include "table/rules/scoring.h"

using engine::Vec2;

namespace {

constexpr Vec2 kJokerMarkOnCard{-40, -60};
// Longer chains reuse the last sound: a chain of 9 plays combo7.
constexpr int kLongestChainSound = 7;
}  // namespace

// The points appear at the second card, or at the first when a card left alone. Score and chain
// come from the state, which the rules have already updated for this removal.
void GameLayer::showScoreChange(const rules::RemovalResult& removal) {
    const int second = removal.second >= 0 ? removal.second : removal.first;
    const Vec2 at = cardScreenPosition(second);
    const rules::ScoreChange& change = removal.score;
    ui_->addScore(at, change.points, change.shownChain, change.perfect, {state().score, state().comboChain});
    if (removal.perfect) {
        showPerfectEffect(removal.perfectSuit, at);
        addExtraScore(at, removal.perfectSuit, removal.perfectBonusCard);
    }
}

// The length ignores the sign of the chain, so -3 and 3 both play combo3. Mixed colours are tested
// first and play combo0 whatever the chain is.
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

// Each suit has one effect node. A second perfect in the same suit moves that node and restarts it
// from frame 0 instead of adding another.
void GameLayer::showPerfectEffect(int suit, Vec2 position) {
    const PerfectEffect& effect = perfectEffects_[suit];
    if (!effect.node) return;
    effect.node->setPosition(cardLayer_->convertToNodeSpace(position));
    effect.node->setVisible(true);
    effect.timeline->gotoFrameAndPlay(0, 140, false);
}

// A negative card means that no card receives the bonus. Otherwise the table gets the score only
// in the callback handed to sendPerfect, just before the label is drawn from it.
void GameLayer::addExtraScore(Vec2 position, int suit, int card) {
    if (card < 0) return;
    bonuses_->sendPerfect(position, suit, card, historySize(), [this, card] {
        table_->landExtraScore(card);
        showExtraScore(card);
    });
}

// Goes over the collected bonuses three times: scores first, then coins, then the joker. A score
// text is shown only if takeScore returns a place for it to start from.
void GameLayer::useExtraBonuses(const rules::RemovalResult& removal) {
    for (const rules::BonusCollected& bonus : removal.bonuses) {
        if (bonus.extraScore <= 0) continue;
        if (const auto at = bonuses_->takeScore(bonus.card))
            ui_->plusExtraScore(*at, bonus.extraScore, {state().score, state().comboChain});
    }
    float delay = 0;
    for (const rules::BonusCollected& bonus : removal.bonuses) {
        if (bonus.extraGold > 0) {
            // The coins are the player's now; the coin text counts up when the coin arrives.
            goods::Goods& goods = common::playerGoods();
            goods.credit(goods::Good::kCoins, bonus.extraGold, goods::Shown::kByCaller);
            // The coin starts from its label if there was one, otherwise from the card itself. The
            // count is read after the credit, so the text ends on the new total.
            const Vec2 at = bonuses_->takeGold(bonus.card).value_or(flights_->worldPoint(bonus.card, {}));
            ui_->plusExtraGold(at, goods.count(goods::Good::kCoins), delay);
        }
        delay = 0.3f;  // the second card's coin follows a little later
    }
    // Every entry is passed on, even without score or gold, since useExtraJoker itself picks out
    // the card that carries the joker.
    for (const rules::BonusCollected& bonus : removal.bonuses) useExtraJoker(bonus.card);
}

void GameLayer::useExtraJoker(int card) {
    // -1 in jokerBonusCard_ means that no card carries a joker, so a negative card has to be
    // refused first or it would match.
    if (card < 0 || card != jokerBonusCard_) return;
    // Cleared before the credit, so a second call for the same card gives nothing.
    jokerBonusCard_ = -1;
    // The joker is the player's at once; its flight to the button only shows it.
    goods::Goods& goods = common::playerGoods();
    goods.credit(goods::Good::kJokers, 1, goods::Shown::kByCaller);
    boosterCounts_[kJokerBooster - 1] = goods.count(goods::Good::kJokers);
    ++jokersFlying_;
    engine::Sprite3D* sprite = cardSprite(card);
    if (engine::Mesh* mark = sprite->getMeshByName("a62")) mark->setVisible(false);
    ui_->plusExtraJoker(flights_->worldPoint(card, kJokerMarkOnCard));
}

void GameLayer::rollCoinBonus(int card, int attempts) {
    if (!rules::rollCoinBonus(level_, attempts, common::gameRandom())) return;
    // The gold must be on the table before the label is drawn, because showExtraGold reads it from
    // the card's state.
    table_->landExtraGold(card);
    showExtraGold(card);
}

void GameLayer::showExtraScore(int card) {
    // Shows what the table holds now, so the bonus has to land there first.
    bonuses_->showScore(card, state().cards[card].extraScore());
}

void GameLayer::showExtraGold(int card) {
    bonuses_->showGold(card, state().cards[card].extraGold() > 0);
}
