#pragma once
// Every call between the game and the host application (videos, purchases, statistics, links).
// Calls to the host go through the installed `HostChannel`: the desktop host here, the JNI bridge on
// Android. Calls from the host (its native entries) arrive on the host's own thread and only store
// into atomic flags that the game polls from its frame updates.

#include <functional>
#include <string>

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
void onItemBought(int product);  // pending product := product

// Resets the flags to their start values (a new process; tests).
void resetHostFlags();

}  // namespace host

// --- game side (game thread), under the game's own names ------------------------------------------------

// Sends a message code to the host; codes 20 to 25 are never sent, nor 3 while "noads" is true.
void sendMesseageToAndroid(int code);
void sendStatistics(const char* name);
void openURL(const char* url);

// The host has a video ready and ads may show at place 7.
bool isVideoReady();
bool isVideoWatched();
void setVideoWatchedRead();
// The product reported bought and not yet credited, -1 for none. The first poll after a report
// also writes it to "game_bought_item" so that a purchase survives a crash before it is credited.
int getBoughtItemParm();
// Marks the pending product credited: -1, also in "game_bought_item".
void resetBoughtItemParam();
// Reloads the pending product from "game_bought_item" (default -1).
void initBoughtItemParam();
