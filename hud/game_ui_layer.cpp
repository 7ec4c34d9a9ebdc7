// The display's set-up, its counters and the overlays that follow the 3D cards.

#include "hud/game_ui_layer.h"

#include <cstdint>
#include <string>

#include "common/button_feedback.h"
#include "common/events.h"
#include "common/i18n.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/log.h"
#include "engine/studio/cs_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/skeleton_animation.h"
#include "engine/ui/text.h"
#include "host/host_bridge.h"
#include "hud/display_text.h"

using engine::Vec2;

namespace {

constexpr const char* kSceneFile = "scene_game.csb";
// The entrance's last frame, and so the resting pose that a skipped intro jumps to.
constexpr int kEntranceEnd = 30;
constexpr float kEntranceDelay = 0.5f;
// Shared by the two templates and by every frame copied from them.
constexpr int kTemplateOrder = 10;
// Out of 255, so a spent sign is drawn at about 43 percent.
constexpr uint8_t kSpentSignOpacity = 110;
constexpr float kPricedTitleHeight = 0.36f;  // of the undo button, when the price shows above
// In front of the display's own buttons: the open bar takes every touch.
constexpr int kSettingsBarOrder = 20;
// One above the settings bar, so that the open bar does not cover the tip.
constexpr int kClaimTipOrder = 21;
constexpr int kGiftButtonOrder = 1;
// The claim tip appears, then after a second loops its bobbing.
constexpr int kTipAppearEnd = 45, kTipLoopEnd = 180;
constexpr float kTipLoopDelay = 1.0f;

constexpr int kLevelRow = 1, kScoreRow = 6, kClaimTipRow = 76;
// The caption has the room left of the level number: 130 wide would run off the screen.
constexpr TextBox kLevelCaptionBox{88, 36};
constexpr TextBox kScoreCaptionBox{80, 32};
// The gift button's light turns once in six seconds.
constexpr float kGiftLightTurn = 6.0f;
constexpr int kGiftPulseEnd = 70;

}  // namespace

engine::RefPtr<GameUILayer> GameUILayer::create(TableControls* table, const GameUISetup& setup) {
    return engine::makeRef<GameUILayer>(table, setup);
}

GameUILayer::~GameUILayer() {
    // The LanguageChanged listener captures this layer; left registered, the next change of
    // language would call into a destroyed object.
    engine::EventChannel::getInstance()->removeListeners(this);
}

bool GameUILayer::init(TableControls* table, const GameUISetup& setup) {
    // The button handlers use the table without a check, so a null one is refused here. It is kept
    // as a raw pointer and must outlive the buttons. The scene has to be loaded first because the
    // steps below search it for their nodes.
    if (!table || !loadScene()) return false;
    table_ = table;
    cardScale_ = setup.cardScale;
    offersTurnovers_ = setup.offersTurnovers;
    setContentSize(engine::Director::kDesignSize);
    playEntrance(setup.skipIntro);
    setDisplayText(scene_->findChildRecursive("num_level"), std::to_string(setup.level));
    readPileMarks();
    setUpScoreBar(setup.starScores);
    onButtonTapped(scene_->findChildRecursive("btn_add_extra"), [this] { table_->addReservePressed(); });
    onButtonTapped(scene_->findChildRecursive("btn_undo"), [this] { table_->undoPressed(); });
    setUpBoosterButtons(setup.showFireworks);
    addSettingsBar();
    addClaimTip();
    // Comes after addClaimTip, since it also fills the tip's text.
    loadText();
    engine::EventChannel::getInstance()->listen<events::LanguageChanged>(this, [this] { loadText(); });
    showVideoOffers_ = setup.showVideoOffers;
    setUpGiftButtons();
    // The coin store opens over the table once it exists; until then the request goes unanswered.
    onButtonTapped(scene_->findChildRecursive("btn_add"), [] {
        common::playSoundEffect("sound/Button");
        engine::postEvent(events::OpenCoinStore{});
    });
    // The overlay templates: every frame shown on a card is a new sprite of the same image.
    auto selection = engine::Sprite::create("layer_for_program/guide_frame.png");
    auto hint = engine::Sprite::create("layer_for_program/hint_frame.png");
    for (auto& frame : {selection, hint}) {
        if (!frame) continue;
        frame->setVisible(false);
        addChild(frame, kTemplateOrder);
    }
    // The child list keeps the templates alive; these are plain pointers. An image that failed to
    // load leaves null here, and showOverlay and setDisplayRefreshTip then do nothing.
    selectionTemplate_ = selection.get();
    hintTemplate_ = hint.get();
    scheduleUpdate();
    return true;
}

bool GameUILayer::loadScene() {
    auto scene = engine::CSLoader::createAnimatedNode(kSceneFile);
    if (!scene.root) return false;
    // A raw pointer is enough, because adding the root as a child below keeps it alive as long as
    // this layer holds it.
    scene_ = scene.root.get();
    timeline_ = scene.timeline;
    addChild(scene.root);
    return true;
}

void GameUILayer::playEntrance(bool skip) {
    if (skip) {
        timeline_->gotoFrameAndPause(kEntranceEnd);
        return;
    }
    // Holds the first frame during the delay, so that the display does not stand in another pose
    // before it comes in.
    timeline_->gotoFrameAndPause(0);
    scheduleOnce([this](float) { timeline_->gotoFrameAndPlay(0, kEntranceEnd, false); }, kEntranceDelay,
                 "entrance");
}

// The piles lie on the bottom plate; the cards are drawn in front of its marks and counters.
void GameUILayer::readPileMarks() {
    auto place = [this](const char* name) {
        engine::Node* mark = scene_->findChildRecursive(name);
        // A missing mark is logged and yields the origin, so the set-up goes on with that pile's
        // position at 0, 0.
        if (!mark) {
            engine::log("scene_game.csb: no pile mark \"%s\"", name);
            return Vec2{};
        }
        mark->setGlobalZOrder(-1);
        // Kept in world coordinates; whoever places something there converts it to its own space,
        // as setDisplayRefreshTip does.
        return mark->getWorldPosition();
    };
    stockPos_ = place("sprite_left_back");
    wastePos_ = place("sprite_mid_back");
    reservePos_ = place("sprite_right_back");
    for (const char* name : {"sprite_left_turn", "sprite_left_add", "num_cards", "num_turn"}) {
        if (engine::Node* node = scene_->findChildRecursive(name)) node->setGlobalZOrder(-1);
    }
}

void GameUILayer::addSettingsBar() {
    SettingsBar::Presses presses;
    // Opening is reported to the table instead of being done here, whereas the close press acts on
    // the bar directly.
    presses.open = [this] { table_->settingsBarPressed(); };
    presses.close = [this] { hideSetBar(); };
    presses.achievements = [this] {
        stopClaimTip();
        table_->achievementsPressed();
    };
    presses.quit = [this] { table_->quitPressed(); };
    auto bar = SettingsBar::create(std::move(presses));
    // The display goes on without a bar: bar_ stays null, which toggleSetBar and
    // showAchievementBadges check for.
    if (!bar) {
        engine::log("game: the settings bar could not be built");
        return;
    }
    bar_ = bar.get();
    addChild(bar, kSettingsBarOrder);
}

void GameUILayer::showSetBar() {
    toggleSetBar();
}

void GameUILayer::hideSetBar() {
    toggleSetBar();
}

// Serves both showSetBar and hideSetBar, so the bar's own state decides the direction, not the
// name of the caller. Callers must know whether the bar is open.
void GameUILayer::toggleSetBar() {
    if (!bar_) return;
    if (bar_->isOpen()) {
        bar_->close();
    } else {
        bar_->open();
    }
    stopClaimTip();
}

void GameUILayer::showAchievementBadges(int unclaimed) {
    if (!bar_) return;
    // The gear will add the promoted games not yet seen, once the promotion feed exists.
    bar_->showBadge("btn_setting", unclaimed);
    bar_->showBadge("btn_setting_achievements", unclaimed);
}

void GameUILayer::hideAchievementBadges() {
    // A count of 0 stands for no badge.
    showAchievementBadges(0);
}

void GameUILayer::addClaimTip() {
    auto tip = engine::CSLoader::createAnimatedNode("layer_claim_tip.csb");
    // Without the tip's scene claimTip_ stays null, and showClaimTip returns at once.
    if (!tip.root) return;
    claimTip_ = tip.timeline;
    // Frame 0 is the tip's resting pose, to which stopClaimTip returns it.
    claimTip_->gotoFrameAndPause(0);
    claimTipText_ = dynamic_cast<engine::Text*>(tip.root->findByPath("action_node/text"));
    addChild(tip.root, kClaimTipOrder);
}

// The status bar's captions fit boxes of their own; the level caption carries its colon.
void GameUILayer::loadText() {
    if (auto* level = dynamic_cast<engine::Text*>(scene_->findChildRecursive("text_level"))) {
        I18N::applyLanguageFont(level);
        level->setString(getTextStringByIdx(kLevelRow) + ":");
        // The fit comes last, because both the font and the string change the width that has to go
        // into the box.
        scaleIntoBox(level, kLevelCaptionBox);
    }
    I18N::showRowInBox(dynamic_cast<engine::Text*>(scene_->findChildRecursive("text_score")), kScoreRow,
                       kScoreCaptionBox);
    I18N::showRow(claimTipText_, kClaimTipRow);
}

void GameUILayer::showClaimTip() {
    // A second call while the tip is up would restart its appearance, so it is ignored.
    if (!claimTip_ || claimTipShown_) return;
    claimTipShown_ = true;
    claimTip_->gotoFrameAndPlay(0, kTipAppearEnd, false);
    scheduleOnce(
        [this](float) {
            // The tip may have been stopped during the delay. Without this check the loop from
            // frame 45 to 180 would start on a tip already put away.
            if (claimTipShown_) claimTip_->gotoFrameAndPlay(kTipAppearEnd, kTipLoopEnd, true);
        },
        kTipLoopDelay, "claim tip loop");
}

// The player has found the bar: the tip has done its work for good.
void GameUILayer::stopClaimTip() {
    // Using the bar while no tip is up stores nothing, so the flag below is set only for a player
    // who was shown the tip.
    if (!claimTipShown_) return;
    claimTipShown_ = false;
    claimTip_->gotoFrameAndPause(0);
    common::setDefaultBool(common::key::kNotShowTip, true);
}

// The gift button leaves the sliding bottom bar, so that it stays put while the bar comes in.
void GameUILayer::setUpGiftButtons() {
    if (engine::Node* gift = scene_->findChildRecursive("btn_gift")) {
        // Holds a reference across the move: once removed from its parent the button might have no
        // other owner and be destroyed before it is added here.
        engine::RefPtr<engine::Node> kept(gift);
        gift->removeFromParent();
        addChild(kept, kGiftButtonOrder);
        giftButton_ = gift;
        giftLight_ = gift->getChildByName("sp_rotate_light");
        if (giftLight_) {
            giftLight_->runAction(
                engine::RepeatForever::create(engine::RotateBy::create(kGiftLightTurn, 360)));
        }
        // The light also swells and glows, on the button's own looping timeline.
        if (auto pulse = engine::CSLoader::createTimeline("node_btn_gift.csb")) {
            gift->runAction(pulse);
            pulse->gotoFrameAndPlay(0, kGiftPulseEnd, true);
        }
        onButtonTapped(gift, [this] {
            common::playSoundEffect("sound/Button");
            table_->giftPressed();
        });
    }
    watchGiftButton_ = scene_->findChildRecursive("btn_watch_gift");
    // The gift button above and this one are independent; a scene may have either without the
    // other.
    if (!watchGiftButton_) return;
    onButtonTapped(watchGiftButton_, [this] {
        common::playSoundEffect("sound/Button");
        table_->watchGiftPressed();
    });
    if (engine::Node* place = watchGiftButton_->getChildByName("gift_pos")) {
        auto gift = engine::SkeletonAnimation::create("skeleton/map_gift/map_gift.json",
                                                      "skeleton/map_gift/map_gift.atlas");
        if (gift) {
            gift->setAnimation(0, "animation", true);
            place->addChild(gift);
        }
    }
}

// The gift shows while the host has a video to offer and ads may show; the watch gift, the table's
// own video offer, shows whenever a video is ready.
void GameUILayer::checkVideoStatus() {
    // Asked on every frame by update, so the offers come and go with the host's reports without an
    // event. With a video ready but showVideoOffers_ off, the gift stays hidden and the watch gift
    // shows.
    const bool videoReady = isVideoReady();
    const bool showGift = videoReady && showVideoOffers_;
    if (giftButton_) giftButton_->setVisible(showGift);
    if (giftLight_) giftLight_->setVisible(showGift);
    if (watchGiftButton_) watchGiftButton_->setVisible(videoReady);
}

void GameUILayer::showDeckNum(int stockCount) {
    setDisplayText(scene_->findChildRecursive("num_cards"), std::to_string(stockCount));
}

void GameUILayer::changeRefreshNum(int turnoversLeft) {
    setDisplayText(scene_->findChildRecursive("num_turn"), std::to_string(turnoversLeft));
    engine::Node* turn = scene_->findChildRecursive("sprite_left_turn");
    engine::Node* add = scene_->findChildRecursive("sprite_left_add");
    // The two signs take turns. With 2 turnovers left the turn sign shows at full opacity; at 0
    // the add sign replaces it if the table offers more, otherwise the turn sign stays dimmed.
    const bool offerMore = turnoversLeft == 0 && offersTurnovers_;
    if (add) add->setVisible(offerMore);
    // With no offer to take its place, the sign stays, dimmed, so that a 0 still says what it counts.
    if (turn) {
        turn->setVisible(!offerMore);
        turn->setOpacity(turnoversLeft == 0 ? kSpentSignOpacity : 255);
    }
}

void GameUILayer::showUndoButton(int freeUndos, int price) {
    engine::Node* count = scene_->findChildRecursive("num_undo");
    engine::Node* coins = scene_->findChildRecursive("num_coins");
    if (count) count->setVisible(freeUndos > 0);
    setDisplayText(count, "x" + std::to_string(freeUndos));
    // The count and the price exclude each other: 3 free undos show "x3" and no coins, 0 hides the
    // count and shows the price.
    const bool priced = freeUndos < 1;
    if (engine::Node* coin = scene_->findChildRecursive("sprite_coins")) coin->setVisible(priced);
    if (coins) coins->setVisible(priced);
    setDisplayText(coins, std::to_string(price));
    // The price shares the button with its title, which steps down to leave it the upper part.
    auto* button = dynamic_cast<engine::Button*>(scene_->findChildRecursive("btn_undo"));
    if (engine::Text* title = button ? button->getTitleRenderer() : nullptr) {
        const engine::Size size = button->getContentSize();
        // On a button 100 high the title's centre lies at 36 with a price above it and at 50
        // without.
        title->setPosition(size.width / 2, size.height * (priced ? kPricedTitleHeight : 0.5f));
    }
}

void GameUILayer::setUpBoosterButtons(bool showFireworks) {
    onButtonTapped(scene_->findChildRecursive("btn_shuffle"), [this] { table_->shufflePressed(); });
    onButtonTapped(scene_->findChildRecursive("btn_joker"), [this] { table_->jokerPressed(); });
    // Wired whether or not the booster shows; showFireworks changes only the visibility of the
    // node.
    onButtonTapped(scene_->findChildRecursive("btn_fireworks"), [this] { table_->fireworksPressed(); });
    if (engine::Node* fireworks = scene_->findChildRecursive("node_fireworks"))
        fireworks->setVisible(showFireworks);
}

void GameUILayer::showBoosterCount(Booster booster, int count) {
    const char* name = booster == Booster::kShuffle ? "btn_shuffle"
                       : booster == Booster::kJoker ? "btn_joker"
                                                    : "btn_fireworks";
    engine::Node* node = scene_->findChildRecursive(name);
    if (!node) return;
    // The buy mark and the number exclude each other: a count of 0 shows the mark, a count of 2
    // the number.
    if (engine::Node* buyMark = node->getChildByName("textatlas")) buyMark->setVisible(count < 1);
    engine::Node* number = node->getChildByName("num");
    if (!number) return;
    number->setVisible(count > 0);
    setDisplayText(number, std::to_string(count));
}

void GameUILayer::hideAddExtraButton() {
    if (engine::Node* button = scene_->findChildRecursive("btn_add_extra")) button->setVisible(false);
}

void GameUILayer::update(float dt) {
    updateAdapt();
    updateEaseShowScore(dt);
    updateEaseShowGold();
    checkVideoStatus();
}

// --- overlays ------------------------------------------------------------------------------------------

void GameUILayer::showCLtoSp3D(engine::Sprite3D* card, float fadeTime) {
    // Selection and hint share the same code but keep a map each, so one card can carry both
    // frames and lose them separately.
    showOverlay(selectionFrames_, selectionTemplate_, card, fadeTime);
}

void GameUILayer::hideCLtoSp3D(engine::Sprite3D* card, float fadeTime) {
    hideOverlay(selectionFrames_, card, fadeTime, "exception not find cl in sp3d");
}

void GameUILayer::showTiptoSp3D(engine::Sprite3D* card, float fadeTime) {
    showOverlay(hintFrames_, hintTemplate_, card, fadeTime);
}

void GameUILayer::hideTiptoSp3D(engine::Sprite3D* card, float fadeTime) {
    hideOverlay(hintFrames_, card, fadeTime, "exception not find tip in sp3d");
}

void GameUILayer::showOverlay(Overlays& overlays, engine::Sprite* templateSprite, engine::Sprite3D* card,
                              float fadeTime) {
    if (!card || !templateSprite) return;
    // Looking a card up adds an empty entry when it has none, and the block below fills it. A card
    // that already has a frame keeps it and only has its fade restarted, so there is at most one
    // per card in each map.
    engine::Sprite*& overlay = overlays[card];
    if (!overlay) {
        auto made = engine::Sprite::createWithSpriteFrame(templateSprite->getSpriteFrame());
        overlay = made.get();
        addChild(made, kTemplateOrder);
    }
    // Placed at once, as the new frame would otherwise wait at the layer's origin until the next
    // update.
    followCard(overlay, card);
    overlay->stopAllActions();
    overlay->setOpacity(0);
    overlay->runAction(engine::FadeIn::create(fadeTime));
}

void GameUILayer::hideOverlay(Overlays& overlays, engine::Sprite3D* card, float fadeTime,
                              const char* missingMessage) {
    auto found = overlays.find(card);
    if (found == overlays.end()) {
        engine::log("%s", missingMessage);
        return;
    }
    engine::Sprite* overlay = found->second;
    // Forgotten before the fade begins. If the card is marked again meanwhile, showOverlay makes a
    // new frame instead of reviving the one on its way out.
    overlays.erase(found);
    fadeOutParked(card, overlay, fadeTime);
}

// A fading overlay keeps following its card from a parking slot until it is gone; with every slot
// taken it fades where it is.
void GameUILayer::fadeOutParked(engine::Sprite3D* card, engine::Sprite* overlay, float fadeTime) {
    const int slot = gettemppairsNullIndex();
    if (slot >= 0) parked_[slot] = {card, overlay};
    overlay->stopAllActions();
    // The order matters: the slot is emptied before the sprite removes itself, so that updateAdapt
    // does not find a pointer to a sprite that is gone. The slot's index is captured by value and
    // is -1 when none was free.
    overlay->runAction(engine::Sequence::create({
        engine::FadeOut::create(fadeTime),
        engine::CallFunc::create([this, slot] {
            if (slot >= 0) parked_[slot] = {};
        }),
        engine::RemoveSelf::create(),
    }));
}

// A slot is free when its overlay is null, the same test updateAdapt uses to skip it. Gives the
// lowest free index, or -1 when all are taken.
int GameUILayer::gettemppairsNullIndex() const {
    for (int i = 0; i < kParkingSlots; ++i) {
        if (!parked_[i].overlay) return i;
    }
    return -1;
}

void GameUILayer::setDisplayRefreshTip(bool on) {
    if (!hintTemplate_) return;
    // The template itself marks the empty stock: the turnover is the move.
    hintTemplate_->stopAllActions();
    // Earlier actions are stopped by now. Otherwise the Hide that ends a running fade-out could
    // put the tip away just after it was shown again.
    if (on) {
        // There is no card to follow on an empty stock, so the place comes from the pile's mark,
        // converted from world space, and the size from the table's card scale.
        hintTemplate_->setPosition(convertToNodeSpace(stockPos_));
        hintTemplate_->setScale(cardScale_);
        hintTemplate_->setOpacity(0);
        hintTemplate_->setVisible(true);
        hintTemplate_->runAction(engine::FadeIn::create(0.5f));
    } else if (hintTemplate_->isVisible()) {
        // Ends in Hide, not in removal, because the template is needed for the next refresh tip
        // and as the source of later hint frames.
        hintTemplate_->runAction(
            engine::Sequence::create({engine::FadeOut::create(0.2f), engine::Hide::create()}));
    }
}

void GameUILayer::removeAllTips() {
    setDisplayRefreshTip(false);
    // fadeOutParked leaves the map alone, so looping over it is sound; the entries are dropped
    // together afterwards. Frames beyond the free parking slots fade where they are.
    for (const auto& [card, frame] : hintFrames_) fadeOutParked(card, frame, 0.2f);
    hintFrames_.clear();
}

void GameUILayer::cardshake(engine::Sprite3D* card) {
    if (!card) return;
    // The four moves add up to 10 - 20 + 20 - 10 = 0, so after 0.6 seconds the card is back at its
    // height, whatever that was. A shake started during another simply adds its own moves.
    card->runAction(engine::Sequence::create({
        engine::EaseSineOut::create(engine::MoveBy::create(0.1f, Vec2{0, 10})),
        engine::EaseSineInOut::create(engine::MoveBy::create(0.2f, Vec2{0, -20})),
        engine::EaseSineInOut::create(engine::MoveBy::create(0.2f, Vec2{0, 20})),
        engine::EaseSineOut::create(engine::MoveBy::create(0.1f, Vec2{0, -10})),
    }));
}

void GameUILayer::showShadowtoSp3D(engine::Sprite3D* card) {
    // One shadow per card: a card already in the map is left as it is, even if its look has
    // changed. changeShadowSp is the way to replace it.
    if (!card || shadows_.count(card)) return;
    // The model is chosen by the mesh the card shows at this moment, so the card's meshes must be
    // set before its shadow is made. A mesh the card lacks counts as not visible.
    auto visible = [card](const char* mesh) {
        engine::Mesh* m = card->getMeshByName(mesh);
        return m && m->isVisible();
    };
    // Twins throw a shadow of their own shape.
    const char* model = visible("a54")   ? "card_shadow2.c3b"
                        : visible("a55") ? "card_shadow3.c3b"
                                         : "card_shadow.c3b";
    auto shadow = engine::Sprite3D::create(model);
    // No entry is made when the model fails to load, so a later call tries again.
    if (!shadow) return;
    shadow->setGlobalZOrder(-1);  // under every card
    addChild(shadow);
    followCard(shadow, card);
    shadows_[card] = shadow.get();
}

// After a card's look changed (a twin joined) its shadow is made again to match.
void GameUILayer::changeShadowSp(engine::Sprite3D* card) {
    auto found = shadows_.find(card);
    // A card without a shadow does not gain one here.
    if (found == shadows_.end()) return;
    found->second->removeFromParent();
    // The entry has to go first, since showShadowtoSp3D returns at once for a card still in the
    // map.
    shadows_.erase(found);
    showShadowtoSp3D(card);
}

// To be called before a card is destroyed. The maps and the parking slots hold plain card
// pointers, which updateAdapt follows on every frame.
void GameUILayer::forgetCard(engine::Sprite3D* card) {
    auto drop = [card](auto& overlays) {
        auto found = overlays.find(card);
        if (found == overlays.end()) return;
        found->second->removeFromParent();
        overlays.erase(found);
    };
    drop(shadows_);
    drop(selectionFrames_);
    drop(hintFrames_);
    // The loop does not stop at the first match: a card's selection and hint frames may be fading
    // at the same time, each in a slot of its own.
    for (Parked& slot : parked_) {
        if (slot.card != card) continue;
        slot.overlay->removeFromParent();
        slot = {};
    }
}

void GameUILayer::followCard(engine::Node* overlay, engine::Sprite3D* card) const {
    const engine::Vec3 at = card->getPosition3D();
    // The card may sit under another parent, so x and y pass through world space into this
    // layer's. Depth, scale and rotation are copied as the card has them, without what its parents
    // add.
    const Vec2 place = convertToNodeSpace(card->getWorldPosition());
    overlay->setPosition3D({place.x, place.y, at.z});
    overlay->setScale(card->getScale());
    overlay->setRotation3D(card->getRotation3D());
    // The overlay is not the card's child, so a card hidden through one of its parents has to hide
    // it explicitly.
    overlay->setVisible(card->isVisibleInTree());
}

// Moves the selection frames, hint frames, fading frames and shadows onto their cards. It runs
// every frame because cards move by actions of their own, which do not carry these nodes along.
void GameUILayer::updateAdapt() {
    for (const auto& [card, frame] : selectionFrames_) followCard(frame, card);
    for (const auto& [card, frame] : hintFrames_) followCard(frame, card);
    for (const Parked& slot : parked_) {
        if (slot.overlay) followCard(slot.overlay, slot.card);
    }
    for (const auto& [card, shadow] : shadows_) followCard(shadow, card);
}
