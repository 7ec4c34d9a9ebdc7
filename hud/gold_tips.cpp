/*
 * Sets the number and icon, opens the dialog and queues a delayed call to hide, which also cancels
 * that countdown when called sooner.
 */
#include "hud/gold_tips.h"

#include <string>

#include "common/sound.h"
#include "engine/core/actions.h"

namespace {

constexpr const char* kSceneFile = "layer_got_tips.csb";
constexpr int kYouHaveGotRow = 86;

}  // namespace

engine::RefPtr<GoldTips> GoldTips::create() {
    return engine::makeRef<GoldTips>();
}

bool GoldTips::init() {
    return initDialog(kSceneFile);
}

void GoldTips::loadText() {
    setRowText("action_node/text_des", kYouHaveGotRow);
}

void GoldTips::show(int amount, bool lives) {
    common::playSoundEffect("sound/buy_items");
    setText("action_node/text_num", std::to_string(amount));
    // Hides both icons first, since an earlier call may have left the other one visible.
    for (const char* icon : {"action_node/game_gold", "action_node/game_heart"}) {
        if (engine::Node* node = find(icon)) node->setVisible(false);
    }
    if (engine::Node* icon = find(lives ? "action_node/game_heart" : "action_node/game_gold"))
        icon->setVisible(true);
    open();
    // The timeline runs on the scene beneath this node, so only the countdown is stopped here.
    stopAllActions();
    // With the old countdown gone, a second call 1.5 seconds after the first closes at 3.5
    // seconds, not at 2.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kShownSeconds), engine::CallFunc::create([this] { hide(); })}));
}

void GoldTips::hide() {
    if (!isShown()) return;
    stopAllActions();
    close();
}
