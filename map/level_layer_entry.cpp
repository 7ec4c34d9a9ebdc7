// What the map does on being entered: after a win the stars it gave the star chest fly there (they
// are the chest's already: the flight only shows them); then one pop-up (rating, buy lives, piggy
// bank, offers) or the target panel of the level the player heads for. A full chest waits
// to be opened instead, and the rewards it gave are credited when its dialog has closed.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/base/clock.h"
#include "common/button_feedback.h"
#include "common/effects.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/level_stars.h"
#include "common/profile.h"
#include "common/sound.h"
#include "common/video_gifts.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/studio/cs_loader.h"
#include "hud/display_text.h"
#include "map/level_layer.h"
#include "map/treasure_box_layer.h"
#include "meta/evaluate_layer.h"
#include "meta/piggy_bank_layer.h"

namespace {

// Orders among the layer's children. The guard at 5 lies over the opening overlay, the chest
// button and the flying stars, so it can hold touches back from them, while the chest's dialog at
// 11 lies above the guard.
constexpr int kBoxOpenOrder = 1;
constexpr int kBoxOrder = 2;
constexpr int kFlyingStarOrder = 3;
constexpr int kTouchGuardOrder = 5;
constexpr int kChestOrder = 11;
constexpr int kStarBurstOrder = 100;

constexpr engine::Vec2 kBoxPosition{640.4f, 678.56f};
// Where a flying star enters the chest button: its star count.
constexpr engine::Vec2 kBoxStarTarget{715, 680};
// The copies start over the button's three stars (the item sits on its page 100 below the map).
constexpr engine::Vec2 kFlyingStarOffset[3] = {{-42, 149.5f}, {0, 159.2f}, {42, 149.5f}};
// A button's star pops out of the button's middle into its place.
constexpr engine::Vec2 kStarPopFrom{54.46f, 55.63f};
constexpr engine::Vec2 kStarSlot[3] = {{14.07f, 101.88f}, {55.47f, 113.77f}, {96.86f, 101.88f}};
// Indexed like kStarSlot and kFlyingStarOffset, from the left star to the right one; the first
// name carries no number.
constexpr const char* kButtonStar[3] = {"game_level_star", "game_level_star1", "game_level_star2"};
// A star's flight takes longer the farther it goes.
constexpr float kSecondsPerPoint = 0.0008f;
constexpr int kBoxOpenEnd = 65;

// The chest button swells and settles when a star reaches it.
engine::RefPtr<engine::Sequence> bump() {
    // Both steps scale relative to the current size and multiply to 1, so the node ends at the
    // scale it had, and the 0.9 second sequence can repeat without drifting.
    return engine::Sequence::create(
        {engine::ScaleBy::create(0.5f, 1.1f), engine::ScaleBy::create(0.4f, 1 / 1.1f)});
}

}  // namespace

void LevelLayer::buildEntryPieces() {
    takeFlyingStars();
    takeChestButton();
    takeChestOverlay();
    chest_ = windows_.attach(this, GameTreasureBoxLayer::create(), kChestOrder);
    addTouchGuard();
}

// The pieces of the star chest come with the map's scene and fly and pulse over the whole layer.
void LevelLayer::takeFlyingStars() {
    for (int k = 0; k < 3; ++k) {
        // The reference held here keeps the star alive between leaving its old parent and joining
        // the layer. Afterwards the layer owns it and starAni_ is a plain pointer.
        engine::RefPtr<engine::Node> star = find("level_all/level/starAni_" + std::to_string(k + 1));
        if (!star) continue;
        star->removeFromParent();
        star->setVisible(false);
        addChild(star, kFlyingStarOrder);
        starAni_[k] = star.get();
    }
}

void LevelLayer::takeChestButton() {
    engine::RefPtr<engine::Node> box = find("level_all/level/level_top_ui_box");
    if (!box) return;
    box->removeFromParent();
    box->setPosition(kBoxPosition);
    addChild(box, kBoxOrder);
    box_ = box.get();
    chestController_.showCount();
    showBoxStarNum();
    onButtonTapped(box_, [this] { onTreasureBoxShowTouch(); });
}

void LevelLayer::takeChestOverlay() {
    engine::RefPtr<engine::Node> overlay = find("level_all/level/layer_game_treasure_box_open");
    if (!overlay) return;
    overlay->removeFromParent();
    addChild(overlay, kBoxOpenOrder);
    boxOpen_ = overlay.get();
    boxOpenTimeline_ = engine::CSLoader::createTimeline("layer_game_treasure_box_open.csb");
    if (boxOpenTimeline_) {
        // The timeline drives the overlay's nodes once it runs on the overlay as an action. It is
        // then held on frame 0 until showTreasureBoxOpenLayer plays it.
        boxOpen_->runAction(boxOpenTimeline_.get());
        boxOpenTimeline_->gotoFrameAndPause(0);
    }
    // The overlay's touch area and the chest button share one handler, so a tap on either opens
    // the same dialog.
    onButtonTapped(boxOpen_->getChildByName("btn_touch_catch"), [this] { onTreasureBoxShowTouch(); });
}

// Under the target panel and over the map: while the flag is up the map takes no touch.
void LevelLayer::addTouchGuard() {
    auto guard = engine::Node::create();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch&) { return map_.targetOpen(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener.get(), guard.get());
    addChild(guard, kTouchGuardOrder);
}

void LevelLayer::observeEntryEvents() {
    auto* channel = engine::EventChannel::getInstance();
    channel->listen<events::PopUpClosed>(this, [this] { showEntryTargetNode(); });
    channel->listen<events::PiggyBankClosed>(this, [this] {
        if (!piggyPopup_) return;
        piggyPopup_ = false;
        showEntryTargetNode();
    });
    channel->listen<events::ChestRewardsShown>(this, [this] { onShowTargetNode(); });
    // The chest's information closes onto the panel of the level the player has reached.
    channel->listen<events::ChestInformationClosed>(this, [this] { showTargetNode(map_.currentLevel()); });
}

void LevelLayer::showEntryTargetNode() {
    if (map_.entryTargetLevel() > 0) showTargetNode(map_.entryTargetLevel());
}

levelmap::EntryFacts LevelLayer::entryFacts() const {
    using namespace common;
    return {
        .lives = playerGoods().lives().current(getTimeSec()),
        .rateClicked = getDefaultBool(key::kRateClick),
        .rate4 = getDefaultBool(key::kRate4),
        .rate8 = getDefaultBool(key::kRate8),
        .rate12 = getDefaultBool(key::kRate12),
        .level2Passed = levelStars(2) >= 1,
        .level6Passed = levelStars(6) >= 1,
        .level8Passed = levelStars(8) >= 1,
        .level12Passed = levelStars(12) >= 1,
        .piggyBankShowTimes = getDefaultInt(key::kPiggyBankShowTimes),
        .piggyBankOffered = getDefaultBool(key::kPiggyBankOffered),
        .piggyBankCoins = playerGoods().count(goods::Good::kPiggyBankCoins),
        .packOfJokersDue = getDefaultBool(key::kPackOfJokersPopupDue),
        .rocketGiftDue = getDefaultBool(key::kRocketGiftPopupDue),
    };
}

void LevelLayer::runEntrySequence() {
    switch (map_.entryStart(entryFacts())) {
        case levelmap::EntryStart::kNothing:
            break;
        case levelmap::EntryStart::kBuyLives:
            showBuyLives();
            break;
        case levelmap::EntryStart::kStarFlight:
            showStarFlight();
            break;
        case levelmap::EntryStart::kPopups:
            checkShowLayerType();
            break;
    }
}

void LevelLayer::checkShowLayerType() {
    for (const levelmap::EntryPopup& popup : map_.entryPopups(entryFacts())) {
        noteEntryPopup(popup);
        if (popup.delay <= 0) {
            showEntryPopup(popup);
            continue;
        }
        runAction(
            engine::Sequence::create({engine::DelayTime::create(popup.delay),
                                      engine::CallFunc::create([this, popup] { showEntryPopup(popup); })}));
    }
}

// What marks a pop-up as due, at the moment it is chosen: the next entry already knows.
void LevelLayer::noteEntryPopup(const levelmap::EntryPopup& popup) {
    switch (popup.kind) {
        case levelmap::PopupKind::kPiggyBank:
            // The next offer waits for the next 300 coins.
            common::commitTogether([] {
                common::setDefaultBool(common::key::kPiggyBankOffered, true);
                common::countUp(common::key::kPiggyBankShowTimes);
            });
            if (engine::Node* button = find("btn_piggy_bank")) button->setVisible(true);
            piggyPopup_ = true;
            break;
        case levelmap::PopupKind::kPackOfJokers:
            common::setDefaultBool(common::key::kPackOfJokersPopupDue, false);
            break;
        case levelmap::PopupKind::kRocketGift:
            common::setDefaultBool(common::key::kRocketGiftPopupDue, false);
            break;
        default:
            break;
    }
}

void LevelLayer::showEntryPopup(const levelmap::EntryPopup& popup) {
    using levelmap::PopupKind;
    switch (popup.kind) {
        case PopupKind::kRating: {
            // Asked now, at this milestone: never again there.
            const common::BoolKey& asked = popup.ratingLevel == 12  ? common::key::kRate12
                                           : popup.ratingLevel == 8 ? common::key::kRate8
                                                                    : common::key::kRate4;
            common::setDefaultBool(asked, true);
            if (evaluateLayer_) evaluateLayer_->show();
            break;
        }
        case PopupKind::kBuyLives:
            showBuyLives();
            break;
        case PopupKind::kPiggyBank:
            if (piggyBank_) piggyBank_->show(popup.piggyBankFull);
            break;
        case PopupKind::kPackOfJokers:
            showPackOfJokers();
            break;
        case PopupKind::kRocketGift:
            showRocketGiftLayer();
            break;
        case PopupKind::kTargetPanel:
            showEntryTargetNode();
            break;
    }
}

// --- the stars' flight ------------------------------------------------------------------------------

// The stars fly from the button of the level before the one the player now heads for: the win that
// gave the chest its stars took the player past it (level_result.h). The chest's count on its button
// starts without them and takes each as it lands.
void LevelLayer::showStarFlight() {
    const int won = map_.currentLevel() - 1;
    engine::Node* item = won >= 1 ? pages_->findChildRecursive("level_" + std::to_string(won)) : nullptr;
    engine::Node* button = item ? item->getChildByName("btn_level") : nullptr;
    animatedStars_ = std::min(map_.entry().chestStars, 3);
    if (!button) {
        checkShowLayerType();
        return;
    }
    chestController_.beginFlight(animatedStars_);
    showBoxStarNum();
    map_.holdTouches(true);
    for (int k = 0; k < 3; ++k) {
        if (starAni_[k]) starAni_[k]->setPosition(item->getPosition() + kFlyingStarOffset[k]);
    }
    for (const levelmap::StarFlight& flight : levelmap::starFlights(animatedStars_)) {
        const int k = flight.star - 1;
        showLevelStarAni(button->getChildByName(kButtonStar[k]), flight.star, flight.popDelay);
        showBoxStarAni(starAni_[k], flight.chestIndex, flight.chestDelay);
    }
}

void LevelLayer::showLevelStarAni(engine::Node* star, int starIndex, float delay) {
    if (!star || starIndex < 1 || starIndex > 3) return;
    star->setVisible(false);
    star->setScale(0.1f);
    star->setPosition(kStarPopFrom);
    // The star appears, still tiny, 0.1 seconds ahead of its delay. With a delay of 0.5 it shows
    // at 0.4, sounds and starts to grow at 0.5, and sits full size in its slot at 0.8.
    star->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay - 0.1f),
        engine::Show::create(),
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create([] { common::playSoundEffect("sound/star_appear"); }),
        engine::Spawn::create(
            {engine::MoveTo::create(0.3f, kStarSlot[starIndex - 1]), engine::ScaleTo::create(0.3f, 1.0f)}),
    }));
}

void LevelLayer::showBoxStarAni(engine::Node* sprite, int index, float delay) {
    if (!sprite) return;
    const engine::Vec2 from = sprite->getPosition();
    // The time follows the straight distance to the chest: 600 points take 0.48 seconds. It is
    // measured before the small step back, which alters the speed a little but not the landing
    // place, since MoveTo aims at a fixed point.
    const float seconds = kSecondsPerPoint * std::hypot(from.x - kBoxStarTarget.x, from.y - kBoxStarTarget.y);
    sprite->setVisible(false);
    // A flight leaves the copy at 1.2, so its scale is set back before it flies.
    sprite->setScale(1.0f);
    // After the delay the copy backs off for 0.2 seconds, then flies and swells, and is hidden
    // before its arrival is counted. With a 0.48 second flight it arrives 0.68 seconds after the
    // delay.
    sprite->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::Show::create(),
        engine::MoveBy::create(0.2f, engine::Vec2{-10, -10}),
        engine::Spawn::create(
            {engine::MoveTo::create(seconds, kBoxStarTarget), engine::ScaleTo::create(seconds, 1.2f)}),
        engine::Hide::create(),
        engine::CallFunc::create([this, index] { onBoxStarArrived(index); }),
    }));
}

void LevelLayer::onBoxStarArrived(int index) {
    if (engine::Node* burst =
            common::addParticleEffect(this, "particle/bar_star.plist", kBoxStarTarget, {0.5f, 0.5f})) {
        burst->setScale(0.5f);
        burst->setLocalZOrder(kStarBurstOrder);
    }
    chestController_.starLanded();
    showBoxStarNum();
    if (index == 1 && box_) box_->runAction(bump().get());
    common::playSoundEffect(index == 1   ? "sound/star_chest_collect_1"
                            : index == 2 ? "sound/star_chest_collect_2"
                                         : "sound/star_chest_collect_3");
    if (index != animatedStars_) return;
    runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([this] {
                                            map_.holdTouches(false);
                                            if (!chestController_.full()) {
                                                checkShowLayerType();
                                                return;
                                            }
                                            if (box_) {
                                                box_->runAction(engine::RepeatForever::create(bump().get()));
                                            }
                                            showTreasureBoxOpenLayer();
                                        })}));
}

void LevelLayer::showBoxStarNum() {
    if (!box_) return;
    setDisplayText(box_->getChildByName("star_num"), std::to_string(chestController_.shownStars()) + "/" +
                                                         std::to_string(goods::kStarsPerChest));
}

// --- the star chest -----------------------------------------------------------------------------------

void LevelLayer::showTreasureBoxOpenLayer() {
    if (!boxOpen_) return;
    if (engine::Node* arrow = boxOpen_->findByPath("game_node/tip_arrow")) {
        // Up 50 and down 50 again in one second, ending where it began, so the endless loop stays
        // in place.
        arrow->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::MoveBy::create(0.5f, engine::Vec2{0, 50}),
                                      engine::MoveBy::create(0.5f, engine::Vec2{0, -50})})));
    }
    if (boxOpenTimeline_) boxOpenTimeline_->gotoFrameAndPlay(0, kBoxOpenEnd, false);
}

// A full chest opens for its rewards; one still filling tells how to fill it.
void LevelLayer::onTreasureBoxShowTouch() {
    common::playSoundEffect("sound/Button");
    if (!chest_) return;
    if (!chestController_.full()) {
        chest_->show(GameTreasureBoxLayer::kInformation);
        return;
    }
    chestController_.showOpening();
    showBoxStarNum();
    if (boxOpenTimeline_) boxOpenTimeline_->gotoFrameAndPause(0);
    chest_->show(GameTreasureBoxLayer::kOpen);
}

// The chest's dialog has closed after showing its rewards: they are paid, with the stars and the
// count of chests opened, all or none.
void LevelLayer::onShowTargetNode() {
    if (box_) {
        box_->stopAllActions();
        box_->setScale(1.0f);
    }
    const bool opened = chestController_.open([](int openedBefore) {
        for (const levelmap::Reward& reward : levelmap::chestRewards(openedBefore))
            gifts::creditReward(reward, goods::Shown::kCountingUp);
    });
    if (!opened) {
        engine::log("level map: no full chest to credit");
        return;
    }
    showBoxStarNum();
    checkShowLayerType();
}
