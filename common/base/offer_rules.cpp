/*
 * Works out offer windows from start moments and formats their countdowns. The window functions
 * take state by value and return the new state, storing nothing themselves; elapsed time goes
 * through secondsSince, so a start in the future counts as zero elapsed.
 */
#include "common/base/offer_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "common/base/clock.h"

namespace offers {

using common::secondsSince;

int secondsLeft(std::int64_t start, int length, std::int64_t now) {
    // Capping in 64 bits first keeps the cast lossless: 5000 s into a 1200 s window gives 1200 -
    // 1200 = 0.
    return static_cast<int>(length - std::min<std::int64_t>(secondsSince(start, now), length));
}

StarterPackState starterPackOnMapEntry(StarterPackState stored, std::int64_t now) {
    if (stored.firstShow == 0) return {now, now};
    const bool inFirstWeek = secondsSince(stored.firstShow, now) < kStarterPackRenewPeriod;
    // The gap is shorter than the window, so a renewal can restart one still running: after 90000
    // s, the 25200 s left become 115200 again.
    if (inFirstWeek && secondsSince(stored.lastPackTime, now) >= kStarterPackRenewGap)
        stored.lastPackTime = now;
    return stored;
}

bool starterPackRunning(std::int64_t lastPackTime, std::int64_t now) {
    // Inclusive, unlike windowAt, which ends a short window as soon as secondsLeft reaches 0.
    return secondsSince(lastPackTime, now) <= kStarterPackWindow;
}

std::int64_t starterPackWindowForPopup(std::int64_t lastPackTime, std::int64_t now) {
    return starterPackRunning(lastPackTime, now) ? lastPackTime : now;
}

int packOfJokersThreshold(int index) {
    constexpr int kFirstThresholds[] = {5, 15, 35, 65};
    // The formula continues the table: index 3 would give 65 as well, index 4 gives 105.
    if (index < 4) return kFirstThresholds[std::max(0, index)];
    // Any stored count has a threshold: past the largest int, none is reached.
    return static_cast<int>(std::min<int64_t>(40 * int64_t{index} - 55, std::numeric_limits<int>::max()));
}

ShortWindow startWindow(std::int64_t now) {
    return {true, true, now};
}

ShortWindow windowAt(ShortWindow window, std::int64_t now) {
    if (window.running && secondsLeft(window.start, kShortWindow, now) <= 0) {
        // An offer that is over is no longer offered, not even by a pop-up still due from before.
        window.running = false;
        window.popupDue = false;
    }
    return window;
}

bool rocketGiftStarts(const RocketGiftFacts& facts) {
    // The switch blocks only the stock trigger; enough give-ups start the gift regardless.
    const bool outOfFireworks = facts.fireworksUnlocked && facts.fireworks == 0 && !facts.stockTriggerOff;
    return outOfFireworks || facts.giveUps >= kRocketGiftGiveUps;
}

namespace {

std::string format(const char* pattern, int a, int b, int c = 0, int d = 0) {
    char text[32];
    // Patterns with fewer conversions ignore the surplus arguments; longer text is cut to fit the
    // buffer.
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

}  // namespace

std::string hoursMinutesSeconds(int seconds) {
    // Hours are not wrapped at a day: 115200 gives "32:00:00".
    return format("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string starterPackDialogTime(int seconds, int hundredths) {
    return format("%02d/%02d/%02d/%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60, hundredths);
}

std::string minutesSeconds(int seconds) {
    return format("%02d:%02d", seconds % 3600 / 60, seconds % 60);
}

std::string panelTime(int seconds, int hundredths) {
    return format("%02d/%02d/%02d", seconds / 60 % 60, seconds % 60, hundredths);
}

void Hundredths::advance(float dt) {
    seconds_ = std::fmod(seconds_ + dt, 1.0);
}

int Hundredths::value() const {
    // Rounding can reach 1000 (0.9996 s); the remainder turns that into 0, so the result stays
    // within 0 to 99. 0.25 s gives 99 - 25 = 74.
    const int milliseconds = static_cast<int>(std::lround(seconds_ * 1000)) % 1000;
    return 99 - milliseconds / 10;
}

}  // namespace offers
