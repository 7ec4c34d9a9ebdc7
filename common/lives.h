#pragma once
// Lives are never counted down by a timer: the profile keeps a base count ("lastHeart") and the
// moment it was set ("lastHeartTime"), and the count now is worked out from the clock at every look.
// One life comes back every 15 minutes up to five; a purchase can make them unlimited for two hours.
// Every screen that shows, spends or gives lives goes through these.
//
// A wall clock set back before "lastHeartTime" counts as no time passed since then: the count stays
// at the base (never below 0 nor above 5) and the countdown waits at 15:00 until the clock catches
// up. A clock set back before "unlimit" keeps the lives unlimited until it passes "unlimit" + 2 h.

#include <string>

namespace common {

inline constexpr int kMaxLives = 5;
inline constexpr int kSecondsPerLife = 900;
inline constexpr int kUnlimitedLivesSeconds = 7200;

// Whether an unlimited-lives period bought at "unlimit" still runs at `now`.
bool hasUnlimitedLives(int now);
// The lives at `now`, 0 to 5: five while unlimited or before the first loss.
int currentLives(int now);
// The seconds until the next life comes back, 1 to 900; 0 while lives are full or unlimited.
int secondsToNextLife(int now);
// The countdown as the status bar and the buy-lives dialog show it, "mm : ss".
std::string lifeCountdownText(int seconds);
// A failed level costs one life, unless lives are unlimited. Time already earned towards the next
// life carries over; a full count starts the refill clock now.
void loseLife(int now);
// Gives `count` lives on top of the base count (the daily bonus); reaching five fills them and
// restarts the clock. The caller posts events::LivesChanged so that the map shows them.
void gainLives(int count, int now);
// All five lives back at once (the coin refill, a store purchase).
void refillLives(int now);
// Two hours of unlimited lives from `now`, with all five lives back for afterwards.
void grantUnlimitedLives(int now);

}  // namespace common
