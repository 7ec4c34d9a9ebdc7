#pragma once
// Every call between the game and the host application (videos, purchases, statistics, links).
// Calls to the host go through the installed `HostChannel`: the desktop host here, the JNI bridge on
// Android. Calls from the host (its native entries) arrive on the host's own thread. The video
// entries only store into atomic flags that the game polls from its frame updates. A purchase is
// written into the settings store on the host's thread before `onItemBought` returns, by the keeper
// the game installs (common::keepReportedPurchase: the pending list and nothing else of the game),
// and the game thread finds it there at its next poll.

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

// What became of a product the host reported bought.
enum class PurchaseReport {
    kKept,       // committed to the store: the host may consume the purchase
    kNoStore,    // no settings store (or no keeper) to keep it in
    kNotStored,  // the store could not write it
    kListFull,   // all 64 pending slots are taken until the game credits one
};

// Keeps a reported product in the store before it returns; runs on the host's thread. The game
// installs one (common::acceptPurchaseReports) once its store is open; until then every report is
// refused and the host reports it again.
using PurchaseKeeper = PurchaseReport (*)(int product);
void setPurchaseKeeper(PurchaseKeeper keeper);

// --- native entries (host thread) -------------------------------------------------------------------
void onVideoStatus(int status);  // ready flag := status == 1
void onVideoWatched();           // watched flag := true
// True once the product is committed to the store (-1, "nothing", is true at once). False when it
// was not taken, said once in the log for a run of refusals of one kind: the host must keep the
// purchase, unconsumed, and report it again later. The JNI entry, when it is written, must return
// this answer to Java as its jboolean, and Java must acknowledge the purchase only on true.
[[nodiscard]] bool onItemBought(int product);

// Resets the flags and the refusal last logged to their start values (a new process; tests).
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
