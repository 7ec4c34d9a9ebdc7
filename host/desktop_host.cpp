#include "host/desktop_host.h"

#include <deque>
#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scheduler.h"

namespace host {

namespace {

// A real store re-reports on its own pace; once a second keeps the log of a store that cannot
// write short while the game credits a full list within a second.
constexpr float kReportAgainSeconds = 1.0f;
constexpr const char* kReportAgainTimer = "desktop host: report again";

// Only the game thread reports on the desktop (the panel, the runner, the frames), so no lock.
std::deque<int>& waiting() {
    static std::deque<int> reports;
    return reports;
}

void reportWaiting() {
    std::deque<int>& reports = waiting();
    while (!reports.empty() && onItemBought(reports.front())) reports.pop_front();
}

// The timer has no node: it belongs to the frame loop, like the host it stands in for.
void reportAgainWhileWaiting() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (waiting().empty()) {
        scheduler->unschedule(nullptr, kReportAgainTimer);
    } else if (!scheduler->isScheduled(nullptr, kReportAgainTimer)) {
        scheduler->schedule(
            nullptr, kReportAgainTimer,
            [](float) {
                reportWaiting();
                reportAgainWhileWaiting();
            },
            kReportAgainSeconds, engine::Node::kRepeatForever, kReportAgainSeconds);
    }
}

}  // namespace

void DesktopHost::reportBought(int product) {
    waiting().push_back(product);
    reportWaiting();
    reportAgainWhileWaiting();
}

std::vector<int> DesktopHost::reportsWaiting() {
    return {waiting().begin(), waiting().end()};
}

void DesktopHost::forgetReportsWaiting() {
    waiting().clear();
}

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
