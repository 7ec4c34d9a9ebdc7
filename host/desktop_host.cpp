/*
 * Logs each call and appends it to the list of its kind, in order of arrival. takeEvents hands the
 * lists over and leaves empty ones, so no event is given out twice.
 */
#include "host/desktop_host.h"

#include <utility>

#include "engine/core/log.h"

namespace host {

void DesktopHost::sendMessage(int code) {
    engine::logVerbose("host: message %d", code);
    events_.messages.push_back(code);
}

void DesktopHost::sendStatistics(const std::string& name) {
    engine::logVerbose("host: statistics %s", name.c_str());
    events_.statistics.push_back(name);
}

void DesktopHost::openUrl(const std::string& url) {
    engine::logVerbose("host: open %s", url.c_str());
    events_.urls.push_back(url);
}

DesktopHost::Events DesktopHost::takeEvents() {
    return std::exchange(events_, {});
}

}  // namespace host
