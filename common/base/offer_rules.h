#pragma once
// The timed offers' decisions, from stored moments and the clock alone: when a window starts, how
// long it has left and when it is over. Nothing is counted down; every look recomputes from `now`,
// so a game that was closed for a day, or a clock moved, finds the right state.
//
// A clock set back before a window's start counts as that start: the window shows its full length,
// never more, and runs again from there once the clock moves on.

#include <cstdint>
#include <string>

namespace offers {

inline constexpr int kStarterPackWindow = 115200;       // 32 h
inline constexpr int kStarterPackRenewGap = 86401;      // a new window at most once a day ...
inline constexpr int kStarterPackRenewPeriod = 604800;  // ... during the first 7 days
inline constexpr int kShortWindow = 1200;               // pack of jokers, rocket gift, extra coins
// Give-ups since fireworks were unlocked that open the rocket gift whatever the stock.
inline constexpr int kRocketGiftGiveUps = 21;

// Seconds of a window of `length` that started at `start` still left at `now`: 0 at the boundary
// second and after, `length` at (and before) the start; always 0 to `length`, for any moments.
int secondsLeft(std::int64_t start, int length, std::int64_t now);

// --- starter pack ---------------------------------------------------------------------------------

struct StarterPackState {
    std::int64_t firstShow = 0;     // "first_show": 0 until the pack was first offered
    std::int64_t lastPackTime = 0;  // "lastPackTime": start of the current window
};

// What the map's creation makes of the stored state: a first offer or a daily renewal starts a
// window now.
StarterPackState starterPackOnMapEntry(StarterPackState stored, std::int64_t now);
// The window runs up to and including its last second, which shows "00:00:00".
bool starterPackRunning(std::int64_t lastPackTime, std::int64_t now);
// The store's events::OfferStarterPack: an expired window starts again now, a running one is kept.
std::int64_t starterPackWindowForPopup(std::int64_t lastPackTime, std::int64_t now);

// --- pack of jokers -------------------------------------------------------------------------------

// Give-ups ("failedTimes") that open offer number `index` (0 for the first): 5, 15, 35, 65, then
// 40 x index - 55.
int packOfJokersThreshold(int index);

// --- the short windows (pack of jokers, rocket gift, extra coins) ------------------------------------

struct ShortWindow {
    bool running = false;   // the window flag ("bShowPackOfJoler", "bShowRocketGift", "bShowExtraCoins")
    bool popupDue = false;  // the map's entry sequence opens the panel once
    std::int64_t start = 0;
};

// A window started now: running, its pop-up due.
ShortWindow startWindow(std::int64_t now);
// The window as the clock finds it: over once no second is left.
ShortWindow windowAt(ShortWindow window, std::int64_t now);

struct RocketGiftFacts {
    bool fireworksUnlocked = false;  // "bShowFireWorks"
    int fireworks = 0;               // "fireworksprop"
    bool stockTriggerOff = false;    // "bFirstShowRocketGiftLayer"
    int giveUps = 0;                 // "rocketGiftFailedTimes"
};
// Whether the map's creation starts a rocket-gift window: a player out of fireworks, or one who has
// given up many levels since they were unlocked.
bool rocketGiftStarts(const RocketGiftFacts& facts);

// --- countdown texts ------------------------------------------------------------------------------

// "hh:mm:ss", the starter pack's map button.
std::string hoursMinutesSeconds(int seconds);
// "hh/mm/ss/cc" on the digit atlas of the starter pack's dialog, cc the running hundredths.
std::string starterPackDialogTime(int seconds, int hundredths);
// "mm:ss", the short windows' map buttons (minutes within the hour).
std::string minutesSeconds(int seconds);
// "mm/ss/cc" on the digit atlas of the short windows' panels.
std::string panelTime(int seconds, int hundredths);

// The hundredths pair of a panel's time: it runs down from 99 with the frames, one second per lap,
// only to show that the offer is alive; the seconds come from the clock.
class Hundredths {
  public:
    void advance(float dt);
    int value() const;

  private:
    double seconds_ = 0;  // within the current lap
};

}  // namespace offers
