/*
 * Runs the starter pack's panel: a timer that lives from show() to hide() recomputes the time left
 * from the window's start and the clock, so the count stays right however long the panel was
 * closed.
 */
#include "map/starter_pack.h"

#include "common/base/clock.h"
#include "engine/ui/text_atlas.h"
#include "host/host_message.h"

namespace {

// Scheduling and unscheduling must use the same key, or the countdown would not stop.
constexpr const char* kTimerKey = "starter pack countdown";

}  // namespace

engine::RefPtr<StarterPack> StarterPack::create() {
    return engine::makeRef<StarterPack>();
}

bool StarterPack::init() {
    return OfferLayer::init({"layer_starter_pack.csb",
                             "starter_pack",
                             {{"action_node/btn_buy", host::buyProduct(kProduct)}},
                             {{"action_node/text_title_box/text_title", 77},
                              {"action_node/text_no_ads", 78},
                              {"action_node/btn_buy/text", 79}}});
}

// The start is stored first because show() draws the time at once. If the panel is already open,
// the running timer picks up the new start.
void StarterPack::showWindow(std::int64_t windowStart) {
    windowStart_ = windowStart;
    show();
}

void StarterPack::show() {
    if (isShown()) return;
    OfferLayer::show();
    packUpdate(0);
    schedule([this](float dt) { packUpdate(dt); }, 0, kTimerKey);
}

void StarterPack::hide() {
    if (!isShown()) return;
    unschedule(kTimerKey);
    OfferLayer::hide();
}

// The time left of the window, to the hundredth; at its end the panel shows zeros and stops counting.
void StarterPack::packUpdate(float dt) {
    auto* time = dynamic_cast<engine::TextAtlas*>(find("action_node/time_panel/num_left_time"));
    const std::int64_t now = common::getTimeSec();
    const bool running = offers::starterPackRunning(windowStart_, now);
    hundredths_.advance(dt);
    if (time) {
        const int left = running ? offers::secondsLeft(windowStart_, offers::kStarterPackWindow, now) : 0;
        time->setString(offers::starterPackDialogTime(left, running ? hundredths_.value() : 0));
    }
    // In show() this runs before the timer exists; for a window already over, the timer's first
    // tick then stops it.
    if (!running) unschedule(kTimerKey);
}
