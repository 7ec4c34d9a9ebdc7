/*
 * Runs an offer panel from its look: init wires a host request to each buy button, loadText fills
 * in the texts, and hide closes the panel and later tells the owner.
 */
#include "shop/offer_layer.h"

#include "engine/ui/text_atlas.h"
#include "host/host_bridge.h"

namespace {

// The panels close over frames 190..210.
constexpr float kClosingSeconds = 20.0f / 60;

}  // namespace

engine::RefPtr<OfferLayer> OfferLayer::create(Look look) {
    return engine::makeRef<OfferLayer>(std::move(look));
}

bool OfferLayer::init(Look look) {
    look_ = std::move(look);  // loadText, run inside initDialog, reads it
    if (!initDialog(look_.sceneFile)) return false;
    for (const Purchase& purchase : look_.purchases) {
        wireButton(purchase.button, ui::ButtonSound::kClick,
                   [request = purchase.request] { sendHostMessage(request); });
    }
    wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { onBtnCloseTouch(); });
    return true;
}

void OfferLayer::onBtnCloseTouch() {
    if (isFullyOpen()) hide();
}

void OfferLayer::hide() {
    // A second hide while closed must not schedule the callback again.
    if (!isShown()) return;
    close();
    if (!onClosed_) return;
    // Waits out the closing animation and a little more: 20/60 + 0.3, about 0.63 seconds.
    scheduleOnce([this](float) { onClosed_(); }, kClosingSeconds + kAfterCloseSeconds, "offer closed");
}

void OfferLayer::showCountdown(int secondsLeft, float dt) {
    hundredths_.advance(dt);
    engine::Node* panel = find("action_node");
    auto* time = panel ? dynamic_cast<engine::TextAtlas*>(panel->findChildRecursive("tx_time")) : nullptr;
    if (!time) return;
    // At zero seconds the hundredths are held at 0 too; otherwise they would keep running on a
    // finished countdown.
    const int hundredths = secondsLeft > 0 ? hundredths_.value() : 0;
    time->setString(offers::panelTime(secondsLeft, hundredths));
}

void OfferLayer::loadText() {
    for (const auto& [path, row] : look_.texts) setRowText(path, row);
}
