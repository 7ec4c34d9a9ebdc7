#include "host/host_bridge.h"

#include <atomic>

#include "engine/services/settings_store.h"
#include "host/pending_purchases.h"

namespace host {

namespace {
HostChannel* channel = nullptr;
std::function<bool(int)> adGate;

std::atomic<bool> videoReady{false};
std::atomic<bool> videoWatched{false};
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
void onItemBought(int product) {
    queueBoughtProduct(product);
}

void resetHostFlags() {
    videoReady = false;
    videoWatched = false;
    clearQueuedReports();
}

}  // namespace host

namespace {
bool isSuppressed(host::HostMessage message) {
    const int code = host::codeOf(message);
    if (code >= 20 && code <= 25) return true;
    auto* store = engine::SettingsStore::getInstance();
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
    host::videoWatched = false;
}
