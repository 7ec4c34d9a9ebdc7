/*
 * Both answer buttons store the same flag and close the dialog, but only the five-star one also
 * asks the host for the rating page; the close button stores nothing. All three end in hide(),
 * which posts PopUpClosed a moment after closing.
 */
#include "meta/evaluate_layer.h"

#include "common/events.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "host/host_bridge.h"

engine::RefPtr<EvaluateLayer> EvaluateLayer::create() {
    return engine::makeRef<EvaluateLayer>();
}

bool EvaluateLayer::init() {
    if (!initDialog("layer_rate.csb")) return false;
    wireButton("acion_node/btn_1_4_star", ui::ButtonSound::kClick, [this] { onBtnNoRateTouch(); });
    wireButton("acion_node/bnt_5star", ui::ButtonSound::kClick, [this] { onBtnRateTouch(); });
    wireButton("acion_node/btn_close", ui::ButtonSound::kClick, [this] { onBtnCloseTouch(); });
    return true;
}

void EvaluateLayer::show() {
    open();
}

void EvaluateLayer::hide() {
    close();
    // The notice is held back 0.25 s after close(), so whatever listens is not told in the same
    // call that starts the closing.
    scheduleOnce([](float) { engine::postEvent(events::PopUpClosed{}); }, kEndNoticeDelay, "end of rating");
}

void EvaluateLayer::loadText() {
    setRowText("acion_node/text_title", 53);
    setRowText("acion_node/text_des1", 54);
    setRowText("acion_node/text_how", 55);
    setRowText("acion_node/btn_1_4_star/text", 56);
    setRowText("acion_node/bnt_5star/text", 56);
}

void EvaluateLayer::onBtnNoRateTouch() {
    common::setDefaultBool(common::key::kRateClick, true);
    hide();
}

void EvaluateLayer::onBtnRateTouch() {
    // Recorded before the host is asked, so the answer does not depend on the rating page opening.
    common::setDefaultBool(common::key::kRateClick, true);
    sendHostMessage(host::HostMessage::kOpenRatingPage);
    hide();
}

void EvaluateLayer::onBtnCloseTouch() {
    hide();
}
