// The timed offers' windows at their first and last seconds, with the clock set back, and the
// countdown texts their buttons and panels show.

#include "common/base/offer_rules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <string>

namespace offers {
namespace {

// A present-day moment in seconds that the window tests count from; the largest offset added,
// 700000, still fits in an int.
constexpr int kT = 1'700'000'000;

// One map entry: the state in the store, the moment of entry, and the state and running flag that
// must come out. Both states list firstShow before lastPackTime.
struct StarterEntryCase {
    const char* what;
    StarterPackState stored;
    int now;
    StarterPackState expected;
    bool running;
};

class StarterPackEntryTest : public ::testing::TestWithParam<StarterEntryCase> {};

// Whether the window runs is asked of the state after the entry, not the stored one, so a window
// renewed by this very entry counts as running.
TEST_P(StarterPackEntryTest, MapEntryStartsRenewsOrKeepsTheWindow) {
    const StarterEntryCase& c = GetParam();
    const StarterPackState after = starterPackOnMapEntry(c.stored, c.now);
    EXPECT_EQ(after.firstShow, c.expected.firstShow);
    EXPECT_EQ(after.lastPackTime, c.expected.lastPackTime);
    EXPECT_EQ(starterPackRunning(after.lastPackTime, c.now), c.running);
}

// Two limits meet here. A window runs through second 115200 (32 hours) inclusive, and an entry
// more than 86400 seconds after lastPackTime renews it, but only within 604800 seconds of
// firstShow. So {kT, kT} entered at kT + 86401 moves lastPackTime there, though the old window
// still had hours to go. Rows that watch a window end put firstShow 700000 seconds back to rule
// renewal out.
INSTANTIATE_TEST_SUITE_P(
    Windows, StarterPackEntryTest,
    ::testing::Values(
        StarterEntryCase{"first entry", {0, 0}, kT, {kT, kT}, true},
        // After the first week no renewal hides the end of a window.
        StarterEntryCase{
            "last second of the window", {kT - 700000, kT}, kT + 115200, {kT - 700000, kT}, true},
        StarterEntryCase{"the second after it", {kT - 700000, kT}, kT + 115201, {kT - 700000, kT}, false},
        StarterEntryCase{"a day later but one second", {kT, kT}, kT + 86400, {kT, kT}, true},
        StarterEntryCase{"a day later: renewed", {kT, kT}, kT + 86401, {kT, kT + 86401}, true},
        StarterEntryCase{
            "last renewing second of the week", {kT, kT + 500000}, kT + 604799, {kT, kT + 604799}, true},
        StarterEntryCase{
            "after the week: no renewal", {kT, kT + 500000}, kT + 700000, {kT, kT + 500000}, false},
        StarterEntryCase{"clock set back before the window", {kT, kT}, kT - 5000, {kT, kT}, true}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "a day
        // later: renewed" becomes "a_day_later__renewed". Labels must still differ after this,
        // since duplicate names are rejected. The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// 3661 seconds is 1:01:01, which leaves 111539 of the 115200, or 30:58:59. The dialog's last field
// is the hundredths passed in, here 42, and does not come from the seconds left.
TEST(StarterPackTest, CountdownRunsFromThirtyTwoHoursToZero) {
    EXPECT_EQ(hoursMinutesSeconds(secondsLeft(kT, kStarterPackWindow, kT)), "32:00:00");
    EXPECT_EQ(hoursMinutesSeconds(secondsLeft(kT, kStarterPackWindow, kT + 3661)), "30:58:59");
    EXPECT_EQ(hoursMinutesSeconds(secondsLeft(kT, kStarterPackWindow, kT + 115200)), "00:00:00");
    // A clock set back never shows more than the whole window.
    EXPECT_EQ(hoursMinutesSeconds(secondsLeft(kT, kStarterPackWindow, kT - 90000)), "32:00:00");
    EXPECT_EQ(starterPackDialogTime(secondsLeft(kT, kStarterPackWindow, kT + 1), 42), "31/59/59/42");
}

// The window's last second, 115200, still counts as running and keeps its start. One second later
// the start becomes the current moment.
TEST(StarterPackTest, StoreHandOffRestartsOnlyAnExpiredWindow) {
    EXPECT_EQ(starterPackWindowForPopup(kT, kT + 115200), kT);
    EXPECT_EQ(starterPackWindowForPopup(kT, kT + 115201), kT + 115201);
    EXPECT_EQ(starterPackWindowForPopup(kT, kT - 10), kT);
}

TEST(PackOfJokersTest, ThresholdsGrowWithEachOffer) {
    // The steps are 10, 20, 30 and then 40 for good, so from index 4 on the threshold is 40 *
    // index - 55. Index 53687092 gives 2147483625; the next would give 2147483665, above INT_MAX,
    // and is held there.
    const int expected[] = {5, 15, 35, 65, 105, 145, 185};
    for (int index = 0; index < 7; ++index) EXPECT_EQ(packOfJokersThreshold(index), expected[index]) << index;
    // A stored offer count far past any real one: the threshold stops at the largest int.
    EXPECT_EQ(packOfJokersThreshold(53'687'092), 2'147'483'625);
    EXPECT_EQ(packOfJokersThreshold(53'687'093), INT_MAX);
    EXPECT_EQ(packOfJokersThreshold(INT_MAX), INT_MAX);
}

struct ShortWindowCase {
    const char* what;
    int secondsAfterStart;
    bool running;
    bool popupDue;
    std::string button;  // "mm:ss"
};

class ShortWindowTest : public ::testing::TestWithParam<ShortWindowCase> {};

// Each case starts a fresh window at kT and looks at it once. The start must come back unchanged
// even when the window has ended.
TEST_P(ShortWindowTest, TwentyMinutesFromTheStart) {
    const ShortWindowCase& c = GetParam();
    const int now = kT + c.secondsAfterStart;
    const ShortWindow window = windowAt(startWindow(kT), now);
    EXPECT_EQ(window.running, c.running);
    EXPECT_EQ(window.popupDue, c.popupDue);
    EXPECT_EQ(window.start, kT);
    EXPECT_EQ(minutesSeconds(secondsLeft(window.start, kShortWindow, now)), c.button);
}

// Unlike the starter pack's window, this one is already over at the second equal to its length:
// 1199 runs, 1200 does not. A clock set back 600 seconds shows the full 20:00, not 30:00.
INSTANTIATE_TEST_SUITE_P(Windows, ShortWindowTest,
                         ::testing::Values(ShortWindowCase{"start", 0, true, true, "20:00"},
                                           ShortWindowCase{"one second in", 1, true, true, "19:59"},
                                           ShortWindowCase{"last second", 1199, true, true, "00:01"},
                                           ShortWindowCase{"boundary second", 1200, false, false, "00:00"},
                                           ShortWindowCase{"long after", 90000, false, false, "00:00"},
                                           ShortWindowCase{"clock set back", -600, true, true, "20:00"}));

TEST(ShortWindowTest, AWindowNotRunningStaysAsItIs) {
    const ShortWindow idle{false, false, kT};
    const ShortWindow later = windowAt(idle, kT + 5000);
    EXPECT_FALSE(later.running);
    EXPECT_EQ(later.start, kT);
}

struct RocketCase {
    RocketGiftFacts facts;
    bool starts;
};

// Either trigger is enough. The stock one needs fireworks unlocked, none left and the trigger not
// switched off; more than 20 give-ups start the gift whatever the other facts say, as the last row
// shows.
TEST(RocketGiftTest, StartsWhenOutOfFireworksOrAfterManyGiveUps) {
    const RocketCase cases[] = {
        {{true, 0, false, 0}, true},    // unlocked, none left
        {{true, 1, false, 0}, false},   // one left
        {{false, 0, false, 0}, false},  // not unlocked yet
        {{true, 0, true, 0}, false},    // the stock trigger is off
        {{false, 3, true, 20}, false},  // one give-up short
        {{false, 3, true, 21}, true},   // give-ups alone
    };
    for (const RocketCase& c : cases) {
        EXPECT_EQ(rocketGiftStarts(c.facts), c.starts)
            << c.facts.fireworksUnlocked << " " << c.facts.fireworks << " " << c.facts.stockTriggerOff << " "
            << c.facts.giveUps;
    }
}

TEST(CountdownTextTest, PanelsShowMinutesSecondsAndHundredths) {
    EXPECT_EQ(panelTime(1200, 99), "20/00/99");
    EXPECT_EQ(panelTime(61, 5), "01/01/05");
    EXPECT_EQ(panelTime(0, 0), "00/00/00");
}

// A quarter second takes 25 off 99. The next 0.75 completes the second, so the value is back at 99
// instead of passing below zero. Thirty frames of 1/60 then add up to half a second, giving 49.
TEST(CountdownTextTest, HundredthsRunDownOncePerSecond) {
    Hundredths hundredths;
    EXPECT_EQ(hundredths.value(), 99);
    hundredths.advance(0.25f);
    EXPECT_EQ(hundredths.value(), 74);
    hundredths.advance(0.75f);
    EXPECT_EQ(hundredths.value(), 99);
    for (int frame = 0; frame < 30; ++frame) hundredths.advance(1.0f / 60);
    EXPECT_EQ(hundredths.value(), 49);
}

}  // namespace
}  // namespace offers
