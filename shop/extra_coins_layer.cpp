/*
 * Sets up the extra-coins panel as an OfferLayer look and runs its time window.
 * initExtraCoinsLayer loads or starts the window, update moves it on from the clock and ends it,
 * and showExtraCoinsLayer opens the panel only in between.
 */
#include "shop/extra_coins_layer.h"

#include "common/base/clock.h"
#include "common/profile.h"
#include "host/host_message.h"

namespace {

constexpr const char* kSceneFile = "layer_extra_coins.csb";
constexpr int kPacks = 3;

}  // namespace

engine::RefPtr<ExtraCoinsLayer> ExtraCoinsLayer::create() {
    return engine::makeRef<ExtraCoinsLayer>();
}

bool ExtraCoinsLayer::init() {
    Look look{kSceneFile, "extra_coins", {}, {{"action_node/tx_title_box/tx_title", 119}, {"action_node/tx_indro_box/tx_indro", 118}}};
    for (int pack = 1; pack <= kPacks; ++pack) {
        const std::string item = "action_node/starter_gold_" + std::to_string(pack);
        // Pack 3 asks for product 21 + 3 - 1 = 23.
        look.purchases.push_back({item + "/btn_buy", host::buyProduct(kFirstProduct + pack - 1)});
        look.texts.push_back({item + "/btn_buy/text", 79});
    }
    if (!OfferLayer::init(std::move(look))) return false;
    scheduleUpdate();
    return true;
}

void ExtraCoinsLayer::initExtraCoinsLayer() {
    if (!common::getDefaultBool(common::key::kShowExtraCoins)) {
        // The flag and the start time are stored as one change, so a running window is not left
        // with an older start.
        common::commitTogether([] {
            common::setDefaultBool(common::key::kShowExtraCoins, true);
            common::setDefaultInt64(common::key::kExtraCoinsOldTime, common::getTimeSec());
        });
    }
    // Set even if the stored window has run out meanwhile; the next update checks it against the
    // clock.
    window_.running = true;
    window_.start = common::getDefaultInt64(common::key::kExtraCoinsOldTime);
}

void ExtraCoinsLayer::showExtraCoinsLayer() {
    if (window_.running && !isShown()) show();
}

// Every frame while the window runs: the time left, and the window's end at its boundary second.
void ExtraCoinsLayer::update(float dt) {
    if (!window_.running) return;
    const std::int64_t now = common::getTimeSec();
    window_ = offers::windowAt(window_, now);
    showCountdown(offers::secondsLeft(window_.start, offers::kShortWindow, now), dt);
    // Clearing the flag lets the next initExtraCoinsLayer start a new window.
    if (!window_.running) common::setDefaultBool(common::key::kShowExtraCoins, false);
}
