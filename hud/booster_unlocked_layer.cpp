/*
 * Shows a notice whose two buttons share one way out. Both handlers end in closeAndShowResult,
 * which drops early presses, closes the dialog and posts ShowLevelResult after a delay. The
 * timeline's current frame is the only state consulted.
 */
#include "hud/booster_unlocked_layer.h"

#include "common/events.h"
#include "engine/core/event_channel.h"

namespace {

constexpr const char* kSceneFile = "layer_booster_unlocked.csb";
// The buttons answer only once the opening has played.
constexpr int kOpenEnd = 65;
// The result follows when the closing is nearly over.
constexpr float kResultDelay = 0.3f;

}  // namespace

engine::RefPtr<BoosterUnlockedLayer> BoosterUnlockedLayer::create() {
    return engine::makeRef<BoosterUnlockedLayer>();
}

bool BoosterUnlockedLayer::init() {
    // The buttons belong to the loaded scene, so a failed load must end here, before they are
    // wired.
    if (!initDialog(kSceneFile)) return false;
    setName("layer_booster_unlocked");
    wireButton("action_node/btn_clam", ui::ButtonSound::kClick, [this] { onBtnBoosterUnlockedSweetTouch(); });
    wireButton("action_node/btn_close", ui::ButtonSound::kClick,
               [this] { onBtnBoosterUnlockedCloseTouch(); });
    return true;
}

void BoosterUnlockedLayer::loadText() {
    setRowText("action_node/tx_title", 114);
    setRowText("action_node/sprite_items_1/tx_tool", 115);
    setRowText("action_node/tx_des", 116);
    setRowText("action_node/tx_clam", 117);
}

void BoosterUnlockedLayer::showBoosterUnlockedLayer() {
    open();
}

void BoosterUnlockedLayer::onBtnBoosterUnlockedSweetTouch() {
    closeAndShowResult();
}

void BoosterUnlockedLayer::onBtnBoosterUnlockedCloseTouch() {
    closeAndShowResult();
}

void BoosterUnlockedLayer::closeAndShowResult() {
    // A press at frame 64 does nothing; one at frame 65 closes the notice.
    if (timeline()->getCurrentFrame() < kOpenEnd) return;
    close();
    scheduleOnce([](float) { engine::postEvent(events::ShowLevelResult{}); }, kResultDelay, "result");
}
