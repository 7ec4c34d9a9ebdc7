// The scoring side of the display: flying point numbers and chain words, the combo panel, the score
// bar with its star marks, the bonus flights and the coin count-up.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/numbers.h"
#include "common/effects.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/studio/cs_loader.h"
#include "engine/ui/text_atlas.h"
#include "hud/display_text.h"
#include "hud/game_ui_layer.h"

using engine::Vec2;

namespace {

// Frame ranges on the scene's timeline. showGameScore plays one of them at a time: the first opens
// the combo panel, the second bumps it while it is open, the third closes it.
constexpr int kComboShowStart = 40, kComboShowEnd = 75;
constexpr int kComboBumpStart = 90, kComboBumpEnd = 120;
constexpr int kComboHideStart = 135, kComboHideEnd = 165;
// The bar's length in its own units: 100 percent puts the marker at 265. The third star mark lies
// at 0.95 * 265 + 20 = 271.75.
constexpr float kBarLength = 265;
// The third star sits at 95 % of the bar; a star just reached shows a little past its mark.
constexpr float kThirdStarShare = 0.95f;
// A share of the whole bar, not points: 0.044 * 265 moves the bar's end about 11.7 units past the
// mark.
constexpr float kPastStarMark = 0.044f;
constexpr float kStarMarkOffset = 20;
// The star marks lie over the bar and its marker, the lit ones over the unlit; as the bar's own
// children, so that a dialog over the display covers them too.
constexpr int kUnlitStarOrder = 2;
constexpr int kLitStarOrder = 3;

struct NumberFonts {
    const char* trail;
    int trailWidth;
    int trailHeight;
    const char* main;
};

// The sign of the chain picks the colours; its size does not matter here. The cell sizes belong to
// the trail images, so a new image needs its own width and height.
NumberFonts numberFontsFor(int shownChain) {
    if (shownChain > 0) {
        return {"layer_for_program/red_number_tail.png", 47, 56, "layer_for_program/red_number_normal.png"};
    }
    if (shownChain < 0) {
        return {"layer_for_program/black_number_tail.png", 47, 56,
                "layer_for_program/black_number_normal.png"};
    }
    return {"layer_for_program/black_red_tail.png", 41, 53, "layer_for_program/black_number_normal.png"};
}

struct ChainWord {
    const char* image = nullptr;
    float wait = 0;
    float fade = 0;
};

// Only chains of one or two in either colour have a word. Any other value leaves image null, which
// addScore takes as "no word".
ChainWord chainWordFor(int shownChain) {
    switch (shownChain) {
        case 1:
            return {"layer_for_program/red.png", 0.5f, 0.7f};
        case 2:
            return {"layer_for_program/red_again.png", 0.3f, 0.5f};
        case -1:
            return {"layer_for_program/black.png", 0.6f, 0.6f};
        case -2:
            return {"layer_for_program/black_again.png", 0.3f, 0.5f};
        default:
            return {};
    }
}

// Pads with zeros to four digits, so 57 becomes "0057" and 12345 keeps all five. Sixteen
// characters hold any 32-bit int with its sign.
std::string fourDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", value);
    return text;
}

// The stock, the waste and the reserve lie low on the bottom plate, their tops at about 160. A number
// born on one of their cards pauses above them rather than over the corner index the player reads
// next; on the table it pauses just above where it was born.
constexpr float kAbovePiles = 196;

// Takes and returns layer coordinates. A number born at y 100 pauses at 196, since 115 would be
// too low; one born at y 300 pauses at 315.
Vec2 pauseSpot(Vec2 at) {
    return {at.x, std::max(at.y + 15, kAbovePiles)};
}

// The point number's road: a short rise, a pause, then an arc into the score text.
engine::RefPtr<engine::FiniteTimeAction> pointNumberFlight(Vec2 at) {
    // The road takes 0.6 + 0.4 + 1.3 = 2.3 s. The target is in the layer's own space, so the start
    // must have been converted to it first. Each call builds fresh actions, because every trail
    // copy and the number itself need their own.
    const Vec2 target = GameUILayer::kScoreTarget;
    const Vec2 pause = pauseSpot(at);
    return engine::Sequence::create({
        engine::EaseSineIn::create(engine::MoveTo::create(0.6f, pause)),
        engine::DelayTime::create(0.4f),
        engine::EaseSineOut::create(engine::Spawn::create({
            engine::BezierTo::create(1.3f, {{pause.x, pause.y + 150}, {target.x, target.y - 150}, target}),
            engine::ScaleTo::create(1.3f, 0.65f),
        })),
    });
}

}  // namespace

void GameUILayer::addScore(Vec2 position, int points, int shownChain, bool perfect, ShownScore now) {
    // Stored before anything flies, because the landing callback reads told_ and not this call's
    // argument. With two matches in flight, the first to land already shows the second one's
    // score.
    told_ = now;
    const Vec2 at = convertToNodeSpace(position);
    const NumberFonts fonts = numberFontsFor(shownChain);
    const std::string text = std::to_string(points);
    struct Trail {
        uint8_t opacity;
        float wait;
    };
    // The fainter a copy, the longer it waits, so the tail thins out behind the number: the
    // opacity 80 copy runs 0.16 s late, the opacity 140 one only 0.04 s.
    constexpr Trail kTrails[] = {{80, 0.16f}, {95, 0.13f}, {110, 0.10f}, {125, 0.07f}, {140, 0.04f}};
    for (const Trail& trail : kTrails) {
        auto copy = engine::TextAtlas::create(text, fonts.trail, fonts.trailWidth, fonts.trailHeight, '0');
        if (!copy) continue;
        copy->setPosition(at);
        copy->setOpacity(trail.opacity);
        addChild(copy);
        copy->runAction(
            engine::Sequence::create({engine::DelayTime::create(trail.wait), pointNumberFlight(at),
                                      engine::FadeOut::create(0.05f), engine::RemoveSelf::create()}));
    }
    // The main number starts without a wait and leads the trails. It alone carries the score
    // update, so one match refreshes the score and combo panel once, not six times.
    if (auto number = engine::TextAtlas::create(text, fonts.main, 40, 52, '0')) {
        number->setPosition(at);
        addChild(number);
        number->runAction(engine::Sequence::create({
            pointNumberFlight(at),
            // Whatever the table told last: an undo meanwhile has the last word.
            engine::CallFunc::create([this] { showGameScore(told_); }),
            engine::FadeOut::create(0.05f),
            engine::RemoveSelf::create(),
        }));
    }
    const ChainWord word = chainWordFor(shownChain);
    // A perfect match still gets its flying number; only the chain word is left out.
    if (perfect || !word.image) return;
    auto sprite = engine::Sprite::create(word.image);
    if (!sprite) return;
    // The word rides above the number's pause, clear of the piles like it.
    const Vec2 pause = pauseSpot(at);
    // The word starts at the pause height, not where the number was born. For a pause at y 315 it
    // rises from 338 to 353 in 0.6 s. The spawn lasts as long as its longer branch, so for chain 1
    // the word is removed after 0.5 + 0.7 = 1.2 s.
    sprite->setPosition(pause.x, pause.y + 23);
    addChild(sprite);
    sprite->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::EaseSineIn::create(engine::MoveTo::create(0.6f, Vec2{pause.x, pause.y + 38})),
            engine::Sequence::create(
                {engine::DelayTime::create(word.wait), engine::FadeOut::create(word.fade)}),
        }),
        engine::RemoveSelf::create(),
    }));
}

void GameUILayer::showGameScore(ShownScore now) {
    // A direct call, such as after an undo, also replaces what numbers still in flight will show
    // when they land.
    told_ = now;
    const int chain = now.chain;
    engine::Node* redPlate = scene_->findChildRecursive("sprite_heart_diamond");
    engine::Node* blackPlate = scene_->findChildRecursive("sprite_spade_club");
    engine::Node* redNumber = scene_->findChildRecursive("num_red");
    engine::Node* blackNumber = scene_->findChildRecursive("num_black");
    if (chain != 0) {
        const bool red = chain > 0;
        // Exactly one colour shows while a chain runs. A change of colour swaps plates and numbers
        // without closing the panel.
        for (engine::Node* node : {redPlate, redNumber}) {
            if (node) node->setVisible(red);
        }
        for (engine::Node* node : {blackPlate, blackNumber}) {
            if (node) node->setVisible(!red);
        }
        // The sign only chooses the colour, so a chain of -3 reads "3" on the black plate.
        setDisplayText(red ? redNumber : blackNumber, std::to_string(std::abs(chain)));
        // The opening frames play only from the closed state. While the panel is open each call
        // bumps it, even if the chain has not changed.
        if (comboPanelShown_) {
            timeline_->gotoFrameAndPlay(kComboBumpStart, kComboBumpEnd, false);
        } else {
            timeline_->gotoFrameAndPlay(kComboShowStart, kComboShowEnd, false);
        }
        comboPanelShown_ = true;
    } else if (chain == 0 && comboPanelShown_) {
        // Plays once when the chain ends; further calls with chain 0 do nothing here. The plates
        // keep their visibility, so the last colour stays on while the closing frames run.
        timeline_->gotoFrameAndPlay(kComboHideStart, kComboHideEnd, false);
        comboPanelShown_ = false;
    }
    // Hands over the target only. The text and the bar move later, in updateEaseShowScore.
    showScoreTarget(now.score);
}

void GameUILayer::plusExtraScore(Vec2 position, int amount, ShownScore now) {
    // As in addScore, the landing reads told_, so a later score overrides this one. The landing
    // calls showScoreTarget rather than showGameScore, which leaves the combo panel alone.
    told_ = now;
    const Vec2 at = convertToNodeSpace(position);
    const Vec2 target = kScoreTarget;
    struct Copy {
        uint8_t opacity;
        float wait;
    };
    // Here the last entry is the leader: fully opaque, with the shortest wait, landing after 0.1 +
    // 1.4 = 1.5 s.
    constexpr Copy kCopies[] = {{80, 0.20f}, {110, 0.17f}, {140, 0.14f}, {255, 0.1f}};
    for (const Copy& copy : kCopies) {
        auto label = engine::TextAtlas::create(plusText(amount), "layer_for_program/extra_score_number.png",
                                               30, 39, '/');
        if (!label) continue;
        label->setPosition(at);
        label->setOpacity(copy.opacity);
        addChild(label);
        // The leader is recognised by its opacity, so exactly one entry must keep 255 for the
        // score to be updated once.
        const bool leads = copy.opacity == 255;
        label->runAction(engine::Sequence::create({
            engine::DelayTime::create(copy.wait),
            engine::EaseSineInOut::create(
                engine::BezierTo::create(1.4f, {{at.x - 50, at.y + 22}, {target.x + 100, target.y}, target})),
            engine::CallFunc::create([this, leads] {
                // The bonus is already in the table's score; the bar only has to catch up.
                if (leads) showScoreTarget(told_.score);
            }),
            engine::FadeOut::create(0.2f),
            engine::RemoveSelf::create(),
        }));
    }
}

void GameUILayer::plusExtraGold(Vec2 position, int coinsAfter, float delay) {
    // coinsAfter is the new total, not the amount gained. Without the image the count-up starts at
    // once and skips the delay, so the coin text still reaches the total.
    auto coin = engine::Sprite::create("extra_coin.png");
    if (!coin) {
        easeShowGold(coinsAfter);
        return;
    }
    const Vec2 at = convertToNodeSpace(position);
    const Vec2 target = kCoinTarget;
    coin->setPosition(at);
    addChild(coin);
    // The coin lands delay + 0.1 + 0.8 s after the call: with a delay of 0.5 the count-up starts
    // at 1.4 s.
    coin->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay + 0.1f),
        engine::EaseSineOut::create(
            engine::BezierTo::create(0.8f, {{at.x, at.y + 150}, {target.x, target.y - 50}, target})),
        engine::CallFunc::create([this, coinsAfter] {
            common::playSoundEffect("sound/add_coin");
            easeShowGold(coinsAfter);
        }),
        engine::RemoveSelf::create(),
    }));
}

void GameUILayer::plusExtraJoker(Vec2 position) {
    const float s = cardScale_;
    const Vec2 at = convertToNodeSpace(position);
    // The lift above the given place grows with the card scale, as do the sprite scales below.
    const Vec2 start{at.x, at.y + 70 * s};
    // Builds a new flight on each call, since the joker and its trails each run their own. All
    // share the 1.2 s road and differ only in the final scale.
    auto flight = [](float scaleTo) {
        return engine::Spawn::create({
            engine::JumpTo::create(1.2f, kJokerButton, 400, 1),
            engine::RotateBy::create(1.2f, 540),
            engine::ScaleTo::create(1.2f, scaleTo),
        });
    };
    struct Trail {
        float scale;
        uint8_t opacity;
        float wait;
        float endShare;
    };
    // The smallest and faintest copy waits longest and shrinks most. At card scale 1 the last
    // entry ends at 0.25 * 0.526 * 0.9, about 0.118, while the joker itself ends at 0.25.
    constexpr Trail kTrails[] = {{0.49f, 90, 0.08f, 0.6f},
                                 {0.56f, 120, 0.06f, 0.7f},
                                 {0.63f, 150, 0.04f, 0.8f},
                                 {0.7f, 180, 0.02f, 0.9f}};
    engine::FiniteTimeActions startTrails;
    for (const Trail& trail : kTrails) {
        auto copy = engine::Sprite::create("layer_for_program/joker.png");
        if (!copy) continue;
        copy->setPosition(start);
        copy->setScale(trail.scale * s);
        copy->setOpacity(trail.opacity);
        // Hidden until its road starts, whose first step shows it; otherwise the copies would sit
        // at the start before take-off.
        copy->setVisible(false);
        addChild(copy);
        engine::RefPtr<engine::FiniteTimeAction> road = engine::Sequence::create({
            engine::Show::create(),
            engine::DelayTime::create(trail.wait),
            flight(0.25f * s * 0.526f * trail.endShare),
            engine::RemoveSelf::create(),
        });
        // The closure holds a reference to the road, which keeps the action alive until it runs.
        // The copy is captured as a plain pointer because the layer owns it as a child.
        startTrails.push_back(engine::CallFunc::create([copy = copy.get(), road] { copy->runAction(road); }));
    }
    auto joker = engine::Sprite::create("layer_for_program/joker.png");
    if (!joker) {
        // The table hears of the landing on both paths, here at once and otherwise at the end of
        // the flight.
        table_->bonusJokerLanded();
        return;
    }
    joker->setPosition(start);
    joker->setScale(s);
    addChild(joker);
    engine::FiniteTimeActions steps{
        engine::CallFunc::create([] { common::playSoundEffect("sound/ButtonShow"); })};
    // These steps are instant, so all trails start as the joker takes off and lag only by their
    // own waits of 0.02 to 0.08 s.
    for (auto& step : startTrails) steps.push_back(step);
    steps.push_back(flight(0.25f * s));
    steps.push_back(engine::CallFunc::create([this] {
        table_->bonusJokerLanded();
        common::playSoundEffect("sound/buy_items");
        pulseJokerButton();
    }));
    steps.push_back(engine::RemoveSelf::create());
    joker->runAction(engine::Sequence::create(std::move(steps)));
}

void GameUILayer::pulseJokerButton() {
    engine::Node* button = scene_->findChildRecursive("btn_joker");
    if (!button) return;
    // The scales are absolute and end at 1.0, so the button is taken to rest at scale 1.
    button->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.1f, 1.1f),
        engine::ScaleTo::create(0.2f, 0.9f),
        engine::ScaleTo::create(0.2f, 1.1f),
        engine::ScaleTo::create(0.1f, 1.0f),
    }));
}

// --- the score bar -------------------------------------------------------------------------------------

void GameUILayer::setUpScoreBar(const std::array<int, 3>& starScores) {
    // Needs scene_ loaded. The star scores are kept even when the bar is not found, because
    // updateEaseShowScore reads them before deciding how to show the score.
    starScores_ = starScores;
    scoreBar_ = dynamic_cast<engine::LoadingBar*>(scene_->findChildRecursive("loadingbar"));
    if (!scoreBar_) return;
    barMarker_ = scoreBar_->getChildByName("particle");
    // The score at the bar's right end: a third star at 9500 points gives 9500 / 0.95 = 10000.
    const float full = starScores_[2] / kThirdStarShare;
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        unlitStars_[i] = scoreBar_->getChildByName("end_star_top_p" + number);
        litStars_[i] = scoreBar_->getChildByName("end_star_top_u" + number);
        // With stars at 2000, 5000 and 9500 the marks lie at 73, 152.5 and 271.75. The test on
        // full avoids a division by zero; without a third star all marks share the third place.
        const float x = i < 2 && full > 0 ? starScores_[i] / full * kBarLength + kStarMarkOffset
                                          : kThirdStarShare * kBarLength + kStarMarkOffset;
        if (unlitStars_[i]) {
            unlitStars_[i]->setPositionX(x);
            unlitStars_[i]->setLocalZOrder(kUnlitStarOrder);
        }
        if (litStars_[i]) {
            litStars_[i]->setPositionX(x);
            litStars_[i]->setLocalZOrder(kLitStarOrder);
            // Visibility doubles as the "already reached" state that updateStarMarks compares
            // against, so the lit stars must start hidden.
            litStars_[i]->setVisible(false);
        }
    }
    scoreText_ = scene_->findChildRecursive("num_score");
    setBar(0);
    setDisplayText(scoreText_, fourDigits(scoreTarget_));
}

void GameUILayer::setBar(float percent) {
    // Callers must have checked scoreBar_. The marker sits at the end of the fill: 50 percent puts
    // it at 132.5.
    scoreBar_->setPercent(percent);
    if (barMarker_) barMarker_->setPositionX(percent * kBarLength / 100);
}

void GameUILayer::showScoreTarget(int score) {
    // Only records the target. Several calls before the next update collapse into the last one.
    scoreTarget_ = score;
    scoreChanged_ = true;
}

void GameUILayer::updateEaseShowScore(float dt) {
    const float full = starScores_[2] / kThirdStarShare;
    // Without a third star there is no bar to fill: the score text shows the score as it comes.
    if (!scoreBar_ || full <= 0) {
        if (scoreChanged_) setDisplayText(scoreText_, fourDigits(scoreTarget_));
        scoreChanged_ = false;
        return;
    }
    if (scoreChanged_) {
        // The speed is in percent per second, measured from the previous target to the new one.
        // With a full bar of 10000, going from 0 to 3000 gives 30 / 1.5 = 20; falling from 3000 to
        // 1000 gives about -13.3, then -133.
        barTarget_ = scoreTarget_;
        // Any rise takes 1.5 s; a fall (after an undo) runs back ten times as fast.
        barSpeed_ = (static_cast<float>(barTarget_ - lastScoreTarget_) / full * 100) / 1.5f;
        if (barSpeed_ <= 0.0001f) barSpeed_ *= 10;
        scoreChanged_ = false;
        lastScoreTarget_ = barTarget_;
        barAnimating_ = true;
    } else if (!barAnimating_) {
        return;
    }
    // The goal is a share of the bar. A score of exactly 2000 out of 10000 on a star at 2000 moves
    // it from 0.2 to 0.244, so the fill visibly passes the mark.
    float goal = barTarget_ / full;
    for (int star = 0; star < 2; ++star) {
        const float mark = starScores_[star] / full;
        if (goal >= mark && goal < mark + kPastStarMark) goal = mark + kPastStarMark;
    }
    // Reaching the third star fills the whole bar, whatever the score beyond it.
    if (goal >= kThirdStarShare) goal = 1.0f;
    const float current = scoreBar_->getPercent();
    const float next = current + barSpeed_ * dt;
    const bool rising = barSpeed_ > 0.0001f;
    // The direction decides which side of the goal still counts as running, so the last step
    // cannot overshoot.
    if ((rising && next < goal * 100) || (!rising && next > goal * 100)) {
        setBar(next);
        setDisplayText(scoreText_, fourDigits(static_cast<int>(current / 100 * full)));
    } else {
        // On arrival the text takes the exact score, not the bar's value, which may have been
        // pushed past a star mark: the bar stands at 24.4 percent while the text reads 2000.
        setBar(goal * 100);
        setDisplayText(scoreText_, fourDigits(barTarget_));
        barAnimating_ = false;
    }
    updateStarMarks();
}

void GameUILayer::updateStarMarks() {
    // Turns the fill back into points, so stars light when the moving bar gets to them and not
    // when the score is told.
    const float value = scoreBar_->getPercent() / 100 * (starScores_[2] / kThirdStarShare);
    for (int i = 0; i < 3; ++i) {
        engine::Node* lit = litStars_[i];
        if (!lit) continue;
        const bool reached = value >= starScores_[i];
        // Acts only on a change, so the sound and light play once per crossing. A fall hides the
        // star silently, and a later rise lights it again.
        if (!lit->isVisible() && reached) {
            lightStar(i);
        } else if (lit->isVisible() && !reached) {
            lit->setVisible(false);
        }
    }
}

void GameUILayer::lightStar(int star) {
    engine::Node* lit = litStars_[star];
    common::playSoundEffect("sound/star_xp");
    lit->setVisible(true);
    // The star is a child of the bar, so its position also serves for the light and the burst,
    // which are added to the bar too.
    const Vec2 at = lit->getPosition();
    if (auto light = engine::CSLoader::createAnimatedNode("node_level_light.csb"); light.root) {
        light.root->setPosition(at);
        scoreBar_->addChild(light.root, kLitStarOrder);
        light.timeline->gotoFrameAndPlay(0, 130, false);
    }
    if (auto* burst =
            common::addParticleEffect(scoreBar_, "particle/game_level_star3.plist", at, {0.5f, 0.5f})) {
        burst->setDuration(0.3f);
    }
}

// --- coins ---------------------------------------------------------------------------------------------

void GameUILayer::showGold(int coins) {
    // Sets shown value and target together and stops a running count-up, which would otherwise
    // carry on from here.
    shownGold_ = goldTarget_ = coins;
    goldAnimating_ = false;
    setDisplayText(scene_->findChildRecursive("num_gold"), std::to_string(shownGold_));
}

void GameUILayer::easeShowGold(int coins) {
    // Counting goes on from the number now shown, so a new total during a count-up just redirects
    // it.
    goldTarget_ = coins;
    goldAnimating_ = true;
}

void GameUILayer::updateEaseShowGold() {
    if (!goldAnimating_) return;
    // The step takes no time argument, so the pace follows how often this is called. Counting
    // stops only when the shown value equals the target exactly.
    shownGold_ = common::nextShownGold(shownGold_, goldTarget_);
    goldAnimating_ = shownGold_ != goldTarget_;
    setDisplayText(scene_->findChildRecursive("num_gold"), std::to_string(shownGold_));
}
