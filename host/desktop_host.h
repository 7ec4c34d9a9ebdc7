#pragma once
// The host as the desktop and the tests see it: it logs every message, statistics event and link, and
// keeps them until they are taken (the scenario runner prints them). What a real host would report
// back (a video ready or watched, a product bought) is told to it by the player's tools or a script.
// Like a real store, it keeps a purchase the game did not take and reports it again later.

#include <string>
#include <vector>

#include "host/host_bridge.h"

namespace host {

class DesktopHost : public HostChannel {
  public:
    struct Events {
        std::vector<int> messages;
        std::vector<std::string> statistics;
        std::vector<std::string> urls;
    };

    void sendMessage(int code) override;
    void sendStatistics(const std::string& name) override;
    void openUrl(const std::string& url) override;

    // Everything sent since the last call.
    Events takeEvents();

    // What the host's native entries would report (the developer panel and the scenario runner).
    static void reportVideoReady(bool ready) { onVideoStatus(ready ? 1 : 0); }
    static void reportVideoWatched() { onVideoWatched(); }
    // A product the game does not take (onItemBought answers false) waits here and is reported
    // again from the game's frames once a second, and before any later report, oldest first, until
    // it is taken: a store keeps a purchase nobody acknowledged. The reports waiting are the
    // process's, whichever desktop host the developer panel or the scenario runner uses.
    static void reportBought(int product);

    // The reports waiting to be reported again, oldest first; forgotten as a new process would (tests).
    static std::vector<int> reportsWaiting();
    static void forgetReportsWaiting();

  private:
    Events events_;
};

}  // namespace host
