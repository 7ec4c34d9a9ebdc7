/*
 * Runs the dialog that ends a level. init attaches a won and a failed form, wires their buttons
 * and prepares hidden coin models. show() accepts one settled result, stores it and opens the
 * matching form. On a win the score counts up while the stars land one after another; a star with
 * a piggy-bank deposit drops a coin, and the landed coin posts the event that sets the coin
 * counter running. These delayed steps read outcome_ and result_ long after show() returns, so
 * both must stay unchanged. Retry, Next and the close buttons end in leaveFor, which lets only the
 * first through.
 */
#include "table/clear_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/base/clock.h"
#include "common/effects.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/level_map.h"
#include "common/level_stars.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/event_channel.h"
#include "engine/ui/text_atlas.h"
#include "engine/ui/widget.h"
#include "host/host_bridge.h"
#include "hud/display_text.h"

using engine::Vec2;

namespace {

constexpr const char* kWinScene = "layer_win.csb";
constexpr const char* kFailedScene = "layer_you_failed.csb";
constexpr const char* kCoinModel = "jinbi01.c3b";
constexpr int kFormOrder = 0;
constexpr int kLastLevel = 220;
// Levels 1 and 2 go on only by Next or Retry: a new player is not shown the way out yet.
constexpr int kLastLevelWithoutClose = 2;

// The score counts up in 40 steps, one every 0.05 s, half a second after the dialog opens.
constexpr int kScoreSteps = 40;
constexpr float kScoreTick = 0.05f;
constexpr float kScoreDelay = 0.5f;
constexpr float kStarInterval = 1.0f;

// Where the score sits, moved up when the piggy bank takes the space below it.
constexpr Vec2 kNumScoreWithPiggy{67.46f, 17.02f}, kTextScoreWithPiggy{-17.6f, 19.45f};
constexpr Vec2 kNumScoreAlone{67.46f, 37.02f}, kTextScoreAlone{-17.6f, 39.45f};

// A new star's coins fly into the piggy bank; a full bank throws them back out.
constexpr Vec2 kPiggySlot{595, 414};
// Like kPiggySlot, a world position: it goes through convertToNodeSpace before a child of this
// node moves to it.
constexpr Vec2 kBounceOut{500, 235};
// Shared by the coin's flight, the last leg of its label, the bounce out and one spin cycle, so a
// change here shifts all four together.
constexpr float kCoinFlight = 0.8f;
constexpr float kCoinScale = 5;
constexpr float kCoinDepth = 2;

// The one-time share reward flies from the share button to the coin counter.
constexpr int kShareCoins = 30;
constexpr float kShareDelay = 2.2f;
constexpr Vec2 kShareCoinStart{518, 203};
constexpr Vec2 kCoinCounter{1050.79f, 683.98f};
constexpr int kShareRewardLevel = 10;

// Accepts null because won() and failed() answer null when the form itself is absent, and callers
// pass their result straight in.
void showNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void placeNode(engine::Node* node, Vec2 position) {
    if (node) node->setPosition(position);
}

engine::RefPtr<engine::FiniteTimeAction> bezierTo(float seconds, Vec2 c1, Vec2 c2, Vec2 end) {
    return engine::BezierTo::create(seconds, engine::BezierConfig{c1, c2, end});
}

// The step of the coin count-up: fast over a large gap, then slower.
int goldStep(int gap) {
    // Each step is smaller than the gap it is chosen for, so the count never passes its target. A
    // gap of 600 shrinks to 552, 504 and 456, then goes on by 8. A falling count moves by 2,
    // however large the gap.
    if (gap > 500) return 48;
    if (gap > 100) return 8;
    return gap > 0 ? 2 : -2;
}

}  // namespace

bool ClearLayer::Form::init(const std::string& sceneFile, std::string windowName, ClearLayer* owner) {
    windowName_ = std::move(windowName);
    owner_ = owner;
    return initDialog(sceneFile);
}

void ClearLayer::Form::loadText() {
    if (owner_) owner_->loadText(*this);
}

engine::RefPtr<ClearLayer> ClearLayer::create(int level, ui::SceneWindows& windows) {
    return engine::makeRef<ClearLayer>(level, windows);
}

bool ClearLayer::init(int level, ui::SceneWindows& windows) {
    level_ = level;
    // wireButtons and the show functions use win_ and failed_ without a null check, so nothing may
    // run before this test has passed.
    if (!buildForms(windows)) return false;
    wireButtons();
    addCoins();
    showShareBadge();
    return true;
}

ClearLayer::~ClearLayer() {
    // The listener registered in showWon calls back into this object, so it must not outlive it.
    engine::EventChannel::getInstance()->removeListeners(this);
}

bool ClearLayer::buildForms(ui::SceneWindows& windows) {
    win_ = windows.attach(this, engine::makeRef<Form>(kWinScene, "win", this), kFormOrder);
    failed_ = windows.attach(this, engine::makeRef<Form>(kFailedScene, "failed", this), kFormOrder);
    return win_ && failed_;
}

void ClearLayer::wireButtons() {
    // The buttons that lead on play "sound/ButtonShow" themselves.
    win_->wireButton("action_node/btn_retry", ui::ButtonSound::kOwn, [this] { onBtnRetryTouch(); });
    win_->wireButton("action_node/btn_next", ui::ButtonSound::kOwn, [this] { onBtnNextTouch(); });
    win_->wireButton("action_node/btn_share", ui::ButtonSound::kOwn, [this] { onBtnShareTouch(); });
    win_->wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { onBtnWinCloseTouch(); });
    win_->wireButton("action_node/btn_add", ui::ButtonSound::kOwn, [this] { onBtnGoldAddTouch(); });
    failed_->wireButton("action_node/btn_retry", ui::ButtonSound::kOwn, [this] { onBtnRetryTouch(); });
    failed_->wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { onBtnCloseTouch(); });
}

// One coin per star, hidden until a new star drops it into the piggy bank.
void ClearLayer::addCoins() {
    for (engine::Sprite3D*& coin : coins_) {
        engine::RefPtr<engine::Sprite3D> made = engine::Sprite3D::create(kCoinModel);
        // The slot of a model that could not be made stays null; dropCoin tests for that.
        if (!made) continue;
        made->setVisible(false);
        made->setGlobalZOrder(kCoinDepth);
        // coins_ holds plain pointers; being children of this node is what keeps the models alive.
        coin = made.get();
        addChild(made, 1);
    }
}

// The rows of the level result; the failed form's score and cards captions have boxes of their own.
void ClearLayer::loadText(Form& form) {
    // Works on the form passed in, not on win_ or failed_, so it does not depend on buildForms
    // having set those pointers yet.
    if (form.windowName() == "win") {
        form.setRowText("action_node/text_title", 70);
        form.setRowText("action_node/score_node/text_score", 85);
        form.setRowText("action_node/btn_retry/text", 71);
        form.setRowText("action_node/btn_share/text", 72);
        form.setRowText("action_node/btn_next/text", 73);
        return;
    }
    form.setRowText("action_node/text_title", 74);
    form.setRowText("action_node/text_des1", 75);
    form.setRowText("action_node/text_des2", 3);
    form.setRowText("action_node/text_des3", 89);
    form.setRowTextInBox("action_node/text_score", 6, {180, 29});
    form.setRowTextInBox("action_node/text_cards", 65, {210, 29});
    form.setRowText("action_node/btn_retry/text", 71);
}

void ClearLayer::setWonText(const std::string& path, const std::string& text) const {
    setDisplayText(won(path), text);
}

void ClearLayer::setFailedText(const std::string& path, const std::string& text) const {
    setDisplayText(failed(path), text);
}

// The share button carries a coin badge until the reward has been paid, once level 10 is won.
void ClearLayer::showShareBadge() {
    // The stored value is the amount already paid, so anything but 30 counts as unpaid. This is
    // looked up once, in init; show() does not refresh it.
    const bool due = common::levelStars(kShareRewardLevel) > 0 &&
                     common::getDefaultInt(common::key::kShareCoin) != kShareCoins;
    showNode(won("action_node/btn_share/sprite_coin"), due);
    setWonText("action_node/btn_share/sprite_coin/num", "+" + std::to_string(kShareCoins));
}

bool ClearLayer::isShown() const {
    return (win_ && win_->isShown()) || (failed_ && failed_->isShown());
}

std::optional<int> ClearLayer::shownStars() const {
    // Zero stars is a real answer after a failure, hence the separate "nothing yet" before show()
    // has run.
    if (!settled_) return std::nullopt;
    return result_.stars;
}

void ClearLayer::show(const LevelOutcome& outcome, const LevelResult& result) {
    // A second call is dropped whole; otherwise the ad request, the host message and the
    // animations would all start again.
    if (settled_) return;
    sendHostMessage(host::HostMessage::kShowInterstitialAd);
    outcome_ = outcome;
    result_ = result;
    settled_ = true;
    // Hidden on level 2, shown from level 3. The failed form's close button is not touched here.
    showNode(won("action_node/btn_close"), level_ > kLastLevelWithoutClose);
    // Reads result_, so it has to follow the assignment above. It arranges the won form even when
    // the failed one is about to open.
    placeScore(result_.piggyBankOpen);
    if (result_.won) {
        showWon();
    } else {
        showFailed();
    }
}

void ClearLayer::placeScore(bool piggyBankOpen) {
    showNode(won("action_node/piggy_panel"), piggyBankOpen);
    showNode(won("action_node/img_panel"), !piggyBankOpen);
    showNode(won("action_node/score_node/score_panel"), !piggyBankOpen);
    showNode(won("action_node/win_pose"), !piggyBankOpen);
    // The bank as it was before this win: the deposits are already settled, and landCoin raises
    // the number as each coin lands.
    setWonText("action_node/piggy_panel/tx_collect_gold", std::to_string(result_.piggyBankBefore));
    placeNode(won("action_node/score_node/num_score"), piggyBankOpen ? kNumScoreWithPiggy : kNumScoreAlone);
    placeNode(won("action_node/score_node/text_score"),
              piggyBankOpen ? kTextScoreWithPiggy : kTextScoreAlone);
}

void ClearLayer::showFailed() {
    sendHostMessage(host::levelFailed(level_));
    failed_->open();
    common::playSoundEffect("sound/lose");
    // A win needs a star and an empty table, so a failure misses at least one. With enough score
    // but 3 cards left, the score mark is "yes" and the cards mark "no".
    const bool starReached = result_.stars > 0;
    const bool cardsLeft = outcome_.tableCount > 0;
    showNode(failed("action_node/sprite_score_yes"), starReached);
    showNode(failed("action_node/sprite_score_no"), !starReached);
    showNode(failed("action_node/sprite_cards_yes"), !cardsLeft);
    showNode(failed("action_node/sprite_cards_no"), cardsLeft);
    for (const char* path : {"action_node/text_des3", "action_node/text_des1", "action_node/text_des2",
                             "action_node/num_left"}) {
        showNode(failed(path), false);
    }
    const int goal = outcome_.starScores.one;
    setFailedText("action_node/num_score1", std::to_string(outcome_.score));
    setFailedText("action_node/num_score2", std::to_string(goal));
    setFailedText("action_node/num_left", std::to_string(goal));
    // Cards cleared out of cards dealt: 28 at the start with 3 left shows 25 and 28.
    setFailedText("action_node/num_card1", std::to_string(outcome_.initialTableCards - outcome_.tableCount));
    setFailedText("action_node/num_card2", std::to_string(outcome_.initialTableCards));
}

void ClearLayer::showWon() {
    sendHostMessage(host::levelWon(level_));
    win_->open();
    common::playSoundEffect("sound/win");
    // With three stars the form offers Share and drops Retry; with fewer, both buttons keep the
    // visibility they already have.
    if (result_.stars == 3) {
        showNode(won("action_node/btn_retry"), false);
        showNode(won("action_node/btn_share"), true);
    }
    shownGold_ = common::playerGoods().count(goods::Good::kCoins);
    setWonText("action_node/num_coins", std::to_string(shownGold_));
    setWonText("action_node/score_node/num_score", "0");
    shownScore_ = 0;
    // Integer division: a score of 1230 gives steps of 30, reaching 1200 after 40 ticks and 1230
    // on the 41st. A score below 40 gives a step of 0, which updateEaseScore turns into a single
    // jump to the full score.
    scoreStep_ = outcome_.score / kScoreSteps;
    schedule([this](float dt) { updateEaseScore(dt); }, kScoreTick, engine::Node::kRepeatForever, kScoreDelay,
             "ease_score");
    if (level_ >= kLastLevel) {
        if (auto* next = dynamic_cast<engine::Widget*>(won("action_node/btn_next"))) next->setEnabled(false);
    }
    // Does nothing until onEaseShowMoney sets goldAnimating_, and stays scheduled afterwards so
    // that a later event can start the count again.
    schedule([this](float dt) { updateEaseShowGold(dt); }, 0, "ease_gold");
    engine::EventChannel::getInstance()->listen<events::CountToCoinBalance>(this,
                                                                            [this] { onEaseShowMoney(); });
    engine::FiniteTimeActions stars;
    // Delays and reveals alternate in one sequence, so star 1 appears after 1 s, star 2 after 2 s
    // and star 3 after 3 s.
    for (int star = 1; star <= result_.stars; ++star) {
        stars.push_back(engine::DelayTime::create(kStarInterval));
        stars.push_back(engine::CallFunc::create([this, star] { revealStar(star); }));
    }
    if (!stars.empty()) runAction(engine::Sequence::create(std::move(stars)));
}

void ClearLayer::updateEaseScore(float) {
    if (shownScore_ < outcome_.score && scoreStep_ > 0) {
        // The cap absorbs the remainder of the division, so the last step may be shorter. The tick
        // after it takes the other branch and ends the schedule.
        shownScore_ = std::min(shownScore_ + scoreStep_, outcome_.score);
    } else {
        shownScore_ = outcome_.score;
        unschedule("ease_score");
    }
    setWonText("action_node/score_node/num_score", std::to_string(shownScore_));
}

void ClearLayer::onEaseShowMoney() {
    goldTarget_ = common::playerGoods().count(goods::Good::kCoins);
    // Starts from the number on screen, so an event that arrives during a running count only moves
    // the target and the display does not jump.
    shownGold_ = std::atoi(displayText(won("action_node/num_coins")).c_str());
    goldAnimating_ = true;
}

void ClearLayer::updateEaseShowGold(float) {
    if (!goldAnimating_) return;
    const int gap = goldTarget_ - shownGold_;
    // Within 2 of the target the count snaps to it; a fixed step of 2 would swing around an odd
    // gap forever.
    if (std::abs(gap) > 2) {
        shownGold_ += goldStep(gap);
    } else {
        shownGold_ = goldTarget_;
        goldAnimating_ = false;
    }
    setWonText("action_node/num_coins", std::to_string(shownGold_));
}

void ClearLayer::revealStar(int star) {
    engine::Node* sprite = won("action_node/sprite_star" + std::to_string(star));
    if (!sprite) return;
    sprite->setVisible(true);
    // The star drops in from four times its size; the sound, the particles and the coin wait for
    // the end of that half second.
    sprite->setScale(4);
    auto landed = engine::CallFunc::create([this, star, sprite] {
        common::playSoundEffect("sound/stars_" + std::to_string(star));
        engine::Node* parent = sprite->getParent();
        if (auto* burst = common::addParticleEffect(parent, "particle/p_winstar3.plist",
                                                    sprite->getPosition(), {0.5f, 0.5f}))
            burst->setDuration(0.5f);
        if (auto* light = common::addParticleEffect(parent, "particle/won_light.plist", sprite->getPosition(),
                                                    {0.5f, 0.5f}))
            light->setDuration(3.0f);
        // Only stars above the level's earlier best have a deposit. Going from one star to three
        // gives deposits for stars 2 and 3, so star 1 drops no coin and star 3's is the last.
        for (size_t i = 0; i < result_.deposits.size(); ++i) {
            if (result_.deposits[i].star == star)
                dropCoin(result_.deposits[i], i + 1 == result_.deposits.size());
        }
    });
    sprite->runAction(engine::Sequence::create({engine::ScaleTo::create(0.5f, 1), landed}));
}

void ClearLayer::dropCoin(const PiggyDeposit& deposit, bool last) {
    engine::Node* star = won("action_node/sprite_star" + std::to_string(deposit.star));
    // Deposit stars run from 1 to 3, the array from 0 to 2.
    engine::Sprite3D* coin = coins_[deposit.star - 1];
    if (!star || !coin) return;
    // The star hangs deep inside the form while the coin is a child of this node, so the position
    // goes through world space.
    const Vec2 from = convertToNodeSpace(star->getWorldPosition());
    const Vec2 slot = convertToNodeSpace(kPiggySlot);
    // Called once for the coin and once for the label, as each needs an action of its own.
    auto path = [from, slot] {
        return bezierTo(kCoinFlight, {from.x, from.y + 200}, {slot.x, slot.y + 100}, slot);
    };
    coin->setPosition(from);
    coin->setRotation3D({90, 0, 0});
    coin->setScale(kCoinScale);
    coin->setVisible(true);
    // Run apart from the flight because it has no end; the coin is still spinning if landCoin
    // throws it back out.
    coin->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(kCoinFlight, engine::Vec3{720, 0, 0})));
    coin->runAction(engine::Sequence::create(
        {path(), engine::CallFunc::create([this, deposit, last, coin] { landCoin(deposit, last, coin); })}));

    auto label = engine::TextAtlas::create(plusText(deposit.amount), "layer_for_program/gold_coin_number.png",
                                           36, 46, '/');
    if (!label) return;
    label->setPosition(from);
    label->setGlobalZOrder(kCoinDepth);
    // A coin that will bounce out adds nothing to the bank, so its amount stays hidden.
    label->setVisible(!deposit.overflows());
    addChild(label, 1);
    // Rises for 0.5 s and rests 0.2 s before following the coin's path, so it arrives 0.7 s after
    // the coin.
    label->runAction(
        engine::Sequence::create({engine::MoveBy::create(0.5f, Vec2{0, 100}), engine::DelayTime::create(0.2f),
                                  path(), engine::RemoveSelf::create()}));
}

void ClearLayer::landCoin(const PiggyDeposit& deposit, bool last, engine::Sprite3D* coin) {
    common::playSoundEffect("sound/add_coin");
    coin->setVisible(false);
    engine::postEvent(events::CountToCoinBalance{});
    // Tests the bank before the deposit: a coin that fits only in part still stays in, and only a
    // bank that was already full throws it out.
    if (deposit.overflows()) {
        const Vec2 slot = convertToNodeSpace(kPiggySlot);
        const Vec2 out = convertToNodeSpace(kBounceOut);
        coin->setVisible(true);
        coin->runAction(engine::Sequence::create(
            {bezierTo(kCoinFlight, {slot.x, slot.y + 300}, {out.x, out.y + 100}, out),
             engine::Hide::create()}));
    }
    setWonText("action_node/piggy_panel/tx_collect_gold", std::to_string(deposit.bankAfter));
    if (engine::Node* piggy = won("action_node/piggy_panel/img_piggy")) {
        piggy->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.1f, 1.05f)}));
    }
    // The notices were counted for the whole result, so they wait for the final coin and are
    // posted once.
    if (!last) return;
    for (int i = 0; i < result_.piggyNotices; ++i) engine::postEvent(events::PiggyBankFillReached{});
}

void ClearLayer::onBtnShareTouch() {
    common::playSoundEffect("sound/ButtonShow");
    sendHostMessage(host::HostMessage::kShare);
    engine::Node* badge = won("action_node/btn_share/sprite_coin");
    // The badge doubles as the "reward due" flag: hiding it makes further taps share without
    // paying.
    if (!badge || !badge->isVisible()) return;
    badge->setVisible(false);
    // Checks the stored value again, since the badge reflects only what was known when the dialog
    // was built.
    if (common::getDefaultInt(common::key::kShareCoin) == kShareCoins) return;
    // Paid at once, so that leaving before the coin lands loses nothing; the coin only shows it.
    common::playerGoods().credit(goods::Good::kCoins, kShareCoins, goods::Shown::kCountingUp,
                                 [] { common::setDefaultInt(common::key::kShareCoin, kShareCoins); });
    scheduleOnce([this](float) { addShareCoins(); }, kShareDelay, "share_coins");
}

void ClearLayer::addShareCoins() {
    engine::Sprite* coin =
        common::addChildByPoint(this, "images/gold.png", convertToNodeSpace(kShareCoinStart), {0.5f, 0.5f});
    if (!coin) return;
    coin->setGlobalZOrder(kCoinDepth);
    const Vec2 from = coin->getPosition();
    const Vec2 to = convertToNodeSpace(kCoinCounter);
    // A constant speed of 1000 units per second: a distance of 720 takes 0.72 s.
    const float seconds = std::hypot(to.x - from.x, to.y - from.y) / 1000;
    auto flight = engine::BezierTo::create(
        seconds, engine::BezierConfig{{from.x, from.y - 300}, {to.x, to.y - 100}, to});
    coin->runAction(engine::Sequence::create({engine::EaseSineIn::create(flight.get()),
                                              engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
}

void ClearLayer::hide() {
    if (win_->isShown()) win_->close();
    if (failed_->isShown()) failed_->close();
}

void ClearLayer::leaveFor(int entryLevel, bool afterWinClose) {
    // leaving_ is never cleared, so a second tap, on the same or another button, cannot open the
    // map twice.
    if (leaving_) return;
    leaving_ = true;
    // The stars the win gave the chest fly there as the map opens.
    common::showLevelMap(
        {.level = entryLevel, .wonLevelClosed = afterWinClose, .chestStars = result_.chestStars});
}

void ClearLayer::onBtnRetryTouch() {
    common::playSoundEffect("sound/ButtonShow");
    if (leaving_) return;
    // Set before the map is asked for, and only past the guard, so a late tap on Retry cannot mark
    // an exit made by another button.
    common::setDefaultBool(common::key::kRetryBack, true);
    leaveFor(level_, false);
}

void ClearLayer::onBtnNextTouch() {
    common::playSoundEffect("sound/ButtonShow");
    // Repeats the limit that showWon applies to the button, so level 221 is not requested even if
    // the button still reacts.
    if (level_ >= kLastLevel || leaving_) return;
    leaveFor(level_ + 1, false);
}

void ClearLayer::onBtnWinCloseTouch() {
    if (leaving_) return;
    // Unlike Retry and Next, the close buttons close the form first and pass 0 instead of a level.
    hide();
    leaveFor(0, true);
}

void ClearLayer::onBtnCloseTouch() {
    if (leaving_) return;
    hide();
    leaveFor(0, false);
}

void ClearLayer::onBtnGoldAddTouch() {
    common::playSoundEffect("sound/ButtonShow");
    // The coin store opens on this once it exists.
    engine::postEvent(events::OpenCoinStore{});
}
