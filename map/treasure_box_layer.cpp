/*
 * Shows the star chest in one of two ways. In information mode it explains how the chest fills and
 * offers Continue; otherwise the chest lands, each tap brings out one reward, and after the last
 * tap the whole haul is shown and the dialog closes by itself. mode_, tapsLeft_ and lockedOpen_
 * decide which presses count, and show() resets them for each opening. Timed actions drive the
 * rest, and events tell the map when the dialog is done. The rewards are only displayed by these
 * methods, not credited.
 */
#include "map/treasure_box_layer.h"

#include "common/events.h"
#include "common/goods_store.h"
#include "common/reward_profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/event_channel.h"
#include "engine/ui/button.h"
#include "engine/ui/skeleton_animation.h"
#include "hud/display_text.h"

namespace {

constexpr const char* kSceneFile = "layer_game_treasure_box.csb";
constexpr int kRewardIcons = 6;  // one per reward type

// The dialog's panel sits at the middle of the screen; the chest and its rewards move between
// screen points.
constexpr engine::Vec2 kScreenMiddle{640, 360};
// Turns a screen point into an offset from the middle: (640, 200) becomes (0, -160).
constexpr engine::Vec2 fromScreen(float x, float y) {
    return {x - kScreenMiddle.x, y - kScreenMiddle.y};
}

constexpr engine::Vec2 kLightPosition{-34.61f, 148.64f};
constexpr float kLightDropWhenOpen = 60;
constexpr float kFirstRewardDelay = 0.6f;
constexpr float kLaterRewardDelay = 0.3f;
constexpr float kTapLock = 0.9f;

std::string plus(int amount) {
    return "+" + std::to_string(amount);
}

}  // namespace

engine::RefPtr<GameTreasureBoxLayer> GameTreasureBoxLayer::create() {
    return engine::makeRef<GameTreasureBoxLayer>();
}

bool GameTreasureBoxLayer::init() {
    if (!initDialog(kSceneFile)) return false;
    setName("layer_game_treasure_box");
    wireButton("action_node/btn_box_open", ui::ButtonSound::kOwn, [this] { onBtnOpenTouch(); });
    wireButton("action_node/game_node/btn_collect", ui::ButtonSound::kOwn, [this] { onBtnCollectTouch(); });
    wireButton("action_node/btn_close", ui::ButtonSound::kOwn, [this] { onBtnOffTouch(); });
    return true;
}

engine::Node* GameTreasureBoxLayer::at(const std::string& name) const {
    return find("action_node/" + name);
}

// Gives null for a type outside 1..6 or a missing node; callers take that as nothing to show.
engine::Node* GameTreasureBoxLayer::tool(int type) const {
    if (type < 1 || type > kRewardIcons) return nullptr;
    return at("tool_" + std::to_string(type));
}

void GameTreasureBoxLayer::updateLanguage() {
    setRowText("action_node/title/tx_title", 104);
    setRowText("action_node/info_texts/tx_collect", 62);
    setRowText("action_node/info_texts/tx_star", 105);
    setRowText("action_node/info_texts/tx_indro", 106);
    setRowText("action_node/game_node/btn_collect/tx_continue", 107);
    // "Collect 20 stars": words beside the number and the star.
    placeForReadingDirection({"action_node/info_texts/tx_collect", "action_node/info_texts/num_stars",
                              "action_node/info_texts/icon_star", "action_node/info_texts/tx_star"});
}

// Everything the last showing may have left behind is reset before the modes part, because the
// same dialog is shown again and again.
void GameTreasureBoxLayer::show(int mode) {
    mode_ = mode;
    tapsLeft_ = 0;
    firstTap_ = true;
    lockedOpen_ = false;
    updateLanguage();
    // onBtnOffTouch() turns the button's touch off, so it has to be turned on again here.
    if (auto* close = dynamic_cast<engine::Widget*>(at("btn_close"))) {
        close->setVisible(true);
        close->setTouchEnabled(true);
    }
    open();
    for (const char* hidden : {"panel", "game_node", "game_node_open", "particle_star"}) {
        if (engine::Node* node = at(hidden)) node->setVisible(false);
    }
    resetRewardIcons();
    showInformationTexts(true);
    showChest(nullptr, nullptr, false);
    if (engine::Node* light = at("img_light")) light->setPosition(kLightPosition);

    engine::Node* chest = at("btn_box_open");
    // Information mode leaves with tapsLeft_ still 0, which is what makes onBtnOpenTouch() ignore
    // presses on the standing chest.
    if (mode_ == kInformation) {
        if (engine::Node* info = at("game_node")) info->setVisible(true);
        showChest("box_standby", "standby", true);
        return;
    }
    // The last haul moved the chest up to y 500 on the screen; it goes back to 200, with any such
    // move stopped first so that it cannot carry on.
    if (chest) {
        chest->stopAllActions();
        chest->setPosition(fromScreen(640, 200));
    }
    // chestRewards() wants the number of chests opened before this one, so this chest must not be
    // counted yet.
    rewards_ = levelmap::chestRewards(common::playerGoods().chest().opened());
    revealed_ = {};
    tapsLeft_ += levelmap::kChestTaps;
    if (engine::Node* opened = at("game_node_open")) opened->setVisible(true);
    // An opening chest cannot be closed by hand; it closes after the last tap.
    if (engine::Node* close = at("btn_close")) close->setVisible(false);
    showInformationTexts(false);
    if (engine::Node* light = at("img_light")) light->setPositionY(kLightPosition.y - kLightDropWhenOpen);
    runAction(engine::Sequence::create({
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] {
            common::playSoundEffect("sound/chest_land_01");
            showChest("box_land", "whereabouts", false);
        }),
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([this] {
            if (engine::Node* sparkle = at("btn_box_open/particle_star")) sparkle->setVisible(true);
        }),
    }));
}

// Hidden icons, each with its light turning behind it.
void GameTreasureBoxLayer::resetRewardIcons() {
    // Undoes what showToolLastPosAni() did to scale and opacity and brings back the lights that
    // showToolLastPos() hid. The old turn is stopped before a new one starts, so turns do not add
    // up. One turn takes 6 seconds.
    for (int type = 1; type <= kRewardIcons; ++type) {
        engine::Node* icon = tool(type);
        if (!icon) continue;
        icon->stopAllActions();
        icon->setVisible(false);
        icon->setScale(1.0f);
        icon->setOpacity(255);
        if (engine::Node* light = icon->getChildByName("light")) {
            light->stopAllActions();
            light->setVisible(true);
            light->runAction(engine::RepeatForever::create(engine::RotateBy::create(6.0f, 360.0f).get()));
        }
    }
}

// Shows the chest skeleton `name` playing `animation`, the other two hidden; null hides all three.
void GameTreasureBoxLayer::showChest(const char* name, const char* animation, bool loop) {
    // A null name matches none of the three, and then the animation is not read either, so it may
    // be null too.
    for (const char* each : {"box_standby", "box_land", "box_open"}) {
        auto* chest = dynamic_cast<engine::SkeletonAnimation*>(at(std::string("btn_box_open/") + each));
        if (!chest) continue;
        const bool shown = name && std::string(name) == each;
        chest->setVisible(shown);
        if (shown) chest->setAnimation(0, animation, loop);
    }
}

// The title and how the chest fills; an opening chest speaks for itself and needs the room.
void GameTreasureBoxLayer::showInformationTexts(bool visible) {
    for (const char* name : {"title", "info_texts"}) {
        if (engine::Node* texts = at(name)) texts->setVisible(visible);
    }
}

void GameTreasureBoxLayer::onBtnOpenTouch() {
    // Presses count only while taps remain and the short lock after the previous tap has run out.
    if (tapsLeft_ <= 0 || lockedOpen_) return;
    common::playSoundEffect("sound/chest_open_01");
    --tapsLeft_;
    // tapsLeft_ has already been lowered, so the three taps leave 2, 1 and 0 and give the indexes
    // 0, 1 and 2.
    const int next = levelmap::kChestTaps - 1 - tapsLeft_;
    revealed_[next] = true;
    const levelmap::Reward reward = rewards_[next];
    if (engine::Node* icon = tool(reward.type)) {
        setDisplayText(icon->getChildByName("tx_num"), plus(reward.amount));
        showToolAni(icon, firstTap_ ? kFirstRewardDelay : kLaterRewardDelay);
    }
    if (engine::Node* panel = at("panel")) {
        setDisplayText(panel->getChildByName("tx_tool_count"), std::to_string(tapsLeft_));
        // The first tap holds the counter back for 1.3 s while the reward comes out; later taps
        // show it at once.
        if (firstTap_) {
            panel->runAction(
                engine::Sequence::create({engine::DelayTime::create(1.3f), engine::Show::create()}));
        } else {
            panel->setVisible(true);
        }
    }
    // Leaving information mode makes onBtnCollectTouch() refuse presses from here on.
    mode_ = kOpening;
    showChest("box_open", firstTap_ ? "oppen1" : "oppen2", false);
    firstTap_ = false;

    // Between taps the chest is locked for 0.9 s. The last tap needs no lock, since no taps
    // remain.
    if (tapsLeft_ > 0) {
        lockedOpen_ = true;
        runAction(engine::Sequence::create({engine::DelayTime::create(kTapLock),
                                            engine::CallFunc::create([this] { lockedOpen_ = false; })}));
        return;
    }
    // Counted from the last tap: the haul appears at 1.7 s, the dialog starts closing at 5.0 s and
    // the event goes out at about 5.63 s.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(1.7f),
        engine::CallFunc::create([this] { showToolLastPos(); }),
        engine::DelayTime::create(3.3f),
        engine::CallFunc::create([this] { close(); }),
        // The closing takes 20 frames; the map is told once the dialog has gone.
        engine::DelayTime::create(0.333f + 0.3f),
        engine::CallFunc::create([] { engine::postEvent(events::ChestRewardsShown{}); }),
    }));
}

// A reward comes out of the chest and rises; the one before it makes way.
void GameTreasureBoxLayer::showToolAni(engine::Node* icon, float delay) {
    // The first and third rewards are both coins and share an icon, so its earlier actions are
    // stopped and it starts again from inside the chest.
    icon->stopAllActions();
    icon->setPosition(fromScreen(640, 330));
    icon->setVisible(false);
    icon->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::Show::create(),
        engine::MoveTo::create(0.3f, fromScreen(640, 580)),
        engine::DelayTime::create(0.12f),
        engine::CallFunc::create([this, icon] {
            // Runs once the icon has risen. With the later delay that is 0.3 + 0.3 + 0.12 = 0.72 s
            // after the tap, inside the 0.9 s lock.
            for (int type = 1; type <= kRewardIcons; ++type) {
                if (engine::Node* other = tool(type); other && other != icon) other->setVisible(false);
            }
        }),
    }));
}

// The chest rises out of the way and the whole haul settles below it: all coins on one icon, the
// booster beside them.
void GameTreasureBoxLayer::showToolLastPos() {
    // Clears the stage first: icons and their lights all go dark, and only those in the haul are
    // shown again below.
    for (int type = 1; type <= kRewardIcons; ++type) {
        engine::Node* icon = tool(type);
        if (!icon) continue;
        icon->setVisible(false);
        if (engine::Node* light = icon->getChildByName("light")) {
            light->stopAllActions();
            light->setVisible(false);
        }
    }
    if (engine::Node* panel = at("panel")) panel->setVisible(false);
    if (engine::Node* chest = at("btn_box_open"))
        chest->runAction(engine::MoveTo::create(0.3f, fromScreen(640, 500)));
    engine::Node* coins = tool(rewards_[0].type);
    if (coins) {
        // The two coin rewards are added up: a chest with 60 and 70 coins shows +130.
        setDisplayText(coins->getChildByName("tx_num"), plus(rewards_[0].amount + rewards_[2].amount));
        showToolLastPosAni(coins, fromScreen(564, 180), 0.6f);
    }
    // The comparison with the coins' icon keeps one icon from being placed twice, which would
    // overwrite the sum.
    if (engine::Node* booster = tool(rewards_[1].type); booster && booster != coins) {
        setDisplayText(booster->getChildByName("tx_num"), plus(rewards_[1].amount));
        showToolLastPosAni(booster, fromScreen(712, 180), 0.9f);
    }
}

// The icon waits unseen at the given point, then fades in while shrinking to 0.8 and rising 80. It
// therefore comes to rest 80 above the point passed in: 180 on the screen ends at 260.
void GameTreasureBoxLayer::showToolLastPosAni(engine::Node* icon, engine::Vec2 where, float delay) {
    icon->stopAllActions();
    icon->setPosition(where);
    icon->setVisible(false);
    icon->setOpacity(0);
    icon->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::Show::create(),
        engine::Spawn::create({engine::ScaleTo::create(0.4f, 0.8f), engine::FadeIn::create(0.7f),
                               engine::MoveBy::create(0.4f, engine::Vec2{0, 80})}),
    }));
}

// Continue: the player goes on to the map's current level.
void GameTreasureBoxLayer::onBtnCollectTouch() {
    if (mode_ != kInformation) return;
    common::playSoundEffect("sound/Button");
    closeGameLayerAni();
    // The event waits for the closing to finish, so the map moves on after the dialog has gone.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(0.333f),
        engine::CallFunc::create([] { engine::postEvent(events::ChestInformationClosed{}); }),
    }));
}

// Touch goes off at once, so a second press during the closing is ignored. Unlike Continue, this
// posts no event.
void GameTreasureBoxLayer::onBtnOffTouch() {
    if (auto* close = dynamic_cast<engine::Widget*>(at("btn_close"))) close->setTouchEnabled(false);
    common::playSoundEffect("sound/Button");
    closeGameLayerAni();
}

void GameTreasureBoxLayer::closeGameLayerAni() {
    close();
}
