#pragma once
// Every call between the game and the host application (videos, purchases, statistics, links).
// Calls to the host go through the installed `HostChannel`: the desktop host here, the JNI bridge on
// Android. Calls from the host (its native entries) arrive on the host's own thread and only store
// into atomic flags, or a lock-free queue for the purchases, that the game polls from its frame
// updates; the host's thread never writes the settings store.

#include <functional>
#include <string>

#include "host/host_message.h"

namespace host {

class HostChannel {
  public:
    virtual ~HostChannel() = default;
    virtual void sendMessage(int code) = 0;
    virtual void sendStatistics(const std::string& name) = 0;
    virtual void openUrl(const std::string& url) = 0;
};

// The channel that receives the game's calls; null sends nothing. Not owned.
void setHostChannel(HostChannel* channel);
HostChannel* hostChannel();

// Whether ads may show at a place; installed by the ad configuration. Until one is installed every
// place may show ads.
void setAdGate(std::function<bool(int place)> gate);

// --- native entries (host thread) -------------------------------------------------------------------
void onVideoStatus(int status);  // ready flag := status == 1
void onVideoWatched();           // watched flag := true
void onItemBought(int product);  // queued for the game thread, which keeps it (pending_purchases.h)

// Resets the flags and the queued reports to their start values (a new process; tests).
void resetHostFlags();

}  // namespace host

// --- game side (game thread), under the game's own names ------------------------------------------------

// Sends a message to the host. Codes 20 to 25 are never sent, whatever a message holds, nor the
// interstitial ad while "noads" is true.
void sendHostMessage(host::HostMessage message);
void sendStatistics(const char* name);
void openURL(const char* url);

// The host has a video ready and ads may show at place 7.
bool isVideoReady();
bool isVideoWatched();
void setVideoWatchedRead();
// The products reported bought are the goods' pending purchases: common::reportedPurchases().
