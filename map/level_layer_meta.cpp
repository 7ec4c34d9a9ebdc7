// The map's achievements, settings and rating dialogs with their buttons, and the badge that tells
// how many achievement rewards wait to be collected.

#include "common/button_feedback.h"
#include "common/events.h"
#include "common/sound.h"
#include "engine/core/event_channel.h"
#include "engine/studio/cs_loader.h"
#include "hud/display_text.h"
#include "map/level_layer.h"
#include "meta/achievement_layer.h"
#include "meta/evaluate_layer.h"
#include "meta/set_layer.h"

namespace {

constexpr int kMetaDialogOrder = 10;
constexpr const char* kAchievementBadge = "btn_achievement/hint";
// The badge sits on the button's upper right corner.
constexpr engine::Vec2 kBadgeOffset{-8, -6};

// The button's badge, from its own small scene when the map's scene gives the button none.
engine::Node* addBadge(engine::Node* button) {
    if (!button) return nullptr;
    if (engine::Node* badge = button->getChildByName("hint")) return badge;
    engine::RefPtr<engine::Node> badge = engine::CSLoader::createNode("node_btn_hint.csb");
    if (!badge) return nullptr;
    const engine::Size size = button->getContentSize();
    badge->setPosition(engine::Vec2{size.width, size.height} + kBadgeOffset);
    button->addChild(badge);
    return badge.get();
}

// A tap on `button` opens `dialog`, which lives as long as the map.
template <typename Dialog>
void openOnTap(engine::Node* button, Dialog* dialog) {
    onButtonTapped(button, [dialog] {
        common::playSoundEffect("sound/Button");
        if (dialog) dialog->show();
    });
}

}  // namespace

void LevelLayer::buildMetaDialogs() {
    achievementLayer_ = windows_.attach(this, AchievementLayer::create(), kMetaDialogOrder);
    setLayer_ = windows_.attach(this, SetLayer::create(), kMetaDialogOrder);
    evaluateLayer_ = windows_.attach(this, EvaluateLayer::create(), kMetaDialogOrder);

    addBadge(find("btn_achievement"));
    auto* channel = engine::EventChannel::getInstance();
    channel->listen<events::AchievementRewardsWaiting>(
        this,
        [this](const events::AchievementRewardsWaiting& waiting) { showAchievementBadge(waiting.count); });
    channel->listen<events::NoAchievementRewardsWaiting>(this, [this] { showAchievementBadge(0); });
    showAchievementBadge(achievementLayer_ ? achievementLayer_->unclaimedRewards() : 0);

    openOnTap(find("btn_achievement"), achievementLayer_);
    openOnTap(find("btn_setting"), setLayer_);
    // The rating button is a node of its own scene with the button inside.
    if (engine::Node* good = scene_->findChildRecursive("btn_good")) {
        engine::Node* inner = good->getChildByName("btn_good");
        openOnTap(inner ? inner : good, evaluateLayer_);
    }
}

void LevelLayer::showAchievementBadge(int waiting) {
    engine::Node* badge = find(kAchievementBadge);
    if (!badge) return;
    badge->setVisible(waiting > 0);
    setDisplayText(badge->getChildByName("num"), std::to_string(waiting));
}
