#include "common/base/clock.h"

#include <chrono>

namespace common {
namespace {

std::optional<long long>& setSeconds() {
    static std::optional<long long> seconds;
    return seconds;
}

long long realSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int getTimeSec() {
    return static_cast<int>(setSeconds().value_or(realSeconds()));
}

void setClock(std::optional<long long> unixSeconds) {
    setSeconds() = unixSeconds;
}

void moveClock(long long seconds) {
    setSeconds() = setSeconds().value_or(realSeconds()) + seconds;
}

}  // namespace common
