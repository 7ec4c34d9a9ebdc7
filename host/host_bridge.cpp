/*
 * Passes calls both ways between the game and the host. The game's calls go straight to the
 * installed channel and are dropped while there is none. Video reports from the host only set
 * atomic flags for the game to poll, while a bought product goes at once to the keeper, whose
 * answer decides what the host is told.
 */
#include "host/host_bridge.h"

#include <atomic>

#include "engine/core/log.h"
#include "engine/services/settings_store.h"

namespace host {

namespace {
HostChannel* channel = nullptr;
std::function<bool(int)> adGate;

std::atomic<bool> videoReady{false};
std::atomic<bool> videoWatched{false};
std::atomic<PurchaseKeeper> purchaseKeeper{nullptr};
// The refusal logged last; a report taken clears it, so each run of refusals is logged once.
std::atomic<PurchaseReport> lastRefusal{PurchaseReport::kKept};

const char* reasonOf(PurchaseReport refusal) {
    switch (refusal) {
        case PurchaseReport::kNoStore: return "there is no settings store to keep it in";
        case PurchaseReport::kNotStored: return "the settings store could not write it";
        case PurchaseReport::kListFull: return "all 64 pending purchase slots are taken";
        case PurchaseReport::kKept: break;
    }
    return "";
}

void logRefusalOnce(int product, PurchaseReport refusal) {
    // The exchange stores the new reason and returns the old one in a single step: list full, list
    // full, not stored logs the first and the third.
    if (lastRefusal.exchange(refusal) == refusal) return;
    engine::log("host: product %d reported bought was not taken: %s; the host keeps it and reports it again",
                product, reasonOf(refusal));
}
bool canShowAdAt(int place) {
    return !adGate || adGate(place);
}
}  // namespace

void setHostChannel(HostChannel* c) {
    channel = c;
}
HostChannel* hostChannel() {
    return channel;
}
void setAdGate(std::function<bool(int)> gate) {
    adGate = std::move(gate);
}

void onVideoStatus(int status) {
    videoReady = status == 1;
}
void onVideoWatched() {
    videoWatched = true;
}
void setPurchaseKeeper(PurchaseKeeper keeper) {
    purchaseKeeper = keeper;
}

bool onItemBought(int product) {
    if (product == -1) return true;
    // Loaded once, so the null check and the call use the same pointer even if another keeper is
    // set in between.
    const PurchaseKeeper keeper = purchaseKeeper;
    const PurchaseReport answer = keeper ? keeper(product) : PurchaseReport::kNoStore;
    if (answer == PurchaseReport::kKept) {
        lastRefusal = PurchaseReport::kKept;
        return true;
    }
    logRefusalOnce(product, answer);
    return false;
}

// The channel, the ad gate and the purchase keeper stay installed.
void resetHostFlags() {
    videoReady = false;
    videoWatched = false;
    lastRefusal = PurchaseReport::kKept;
}

}  // namespace host

namespace {
bool isSuppressed(host::HostMessage message) {
    const int code = host::codeOf(message);
    if (code >= 20 && code <= 25) return true;
    auto* store = engine::SettingsStore::getInstance();
    // Without a store, or with "noads" never stored, the ad is sent.
    return message == host::HostMessage::kShowInterstitialAd && store && store->getBool("noads", false);
}
}  // namespace

void sendHostMessage(host::HostMessage message) {
    if (isSuppressed(message) || !host::hostChannel()) return;
    host::hostChannel()->sendMessage(host::codeOf(message));
}

void sendStatistics(const char* name) {
    if (name && host::hostChannel()) host::hostChannel()->sendStatistics(name);
}

void openURL(const char* url) {
    if (url && host::hostChannel()) host::hostChannel()->openUrl(url);
}

bool isVideoReady() {
    return host::videoReady && host::canShowAdAt(7);
}
bool isVideoWatched() {
    return host::videoWatched;
}
void setVideoWatchedRead() {
    // Reading the flag does not clear it, so without this call one video would count as watched at
    // every poll.
    host::videoWatched = false;
}
