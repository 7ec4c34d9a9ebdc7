#include "host/host_bridge.h"

#include <atomic>

#include "engine/services/settings_store.h"

namespace host {

namespace {
HostChannel* channel = nullptr;
std::function<bool(int)> adGate;

std::atomic<bool> videoReady{false};
std::atomic<bool> videoWatched{false};
std::atomic<int> boughtItem{-1};
int storedBoughtItem = -1;  // game thread only: the value last written to "game_bought_item"

constexpr const char* kBoughtItemKey = "game_bought_item";

engine::SettingsStore* store() {
    return engine::SettingsStore::getInstance();
}

bool canShowAdAt(int place) {
    return !adGate || adGate(place);
}

void writeBoughtItem(int product) {
    storedBoughtItem = product;
    if (store()) store()->setInt(kBoughtItemKey, product);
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
    boughtItem = product;
}

void resetHostFlags() {
    videoReady = false;
    videoWatched = false;
    boughtItem = -1;
    storedBoughtItem = -1;
}

}  // namespace host

namespace {
bool isSuppressed(int code) {
    if (code >= 20 && code <= 25) return true;
    auto* store = engine::SettingsStore::getInstance();
    return code == 3 && store && store->getBool("noads", false);
}
}  // namespace

void sendMesseageToAndroid(int code) {
    if (isSuppressed(code) || !host::hostChannel()) return;
    host::hostChannel()->sendMessage(code);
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

int getBoughtItemParm() {
    int product = host::boughtItem;
    if (product != -1 && product != host::storedBoughtItem) host::writeBoughtItem(product);
    return product;
}

void resetBoughtItemParam() {
    host::boughtItem = -1;
    host::writeBoughtItem(-1);
}

void initBoughtItemParam() {
    auto* store = engine::SettingsStore::getInstance();
    int product = store ? store->getInt(host::kBoughtItemKey, -1) : -1;
    host::boughtItem = product;
    host::storedBoughtItem = product;
}
