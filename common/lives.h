#pragma once
// Lives are never counted down by a timer: the profile keeps a base count ("lastHeart") and the
// moment it was set ("lastHeartTime"), and the count now is worked out from the clock at every look.
// One life comes back every 15 minutes up to five; a purchase can make them unlimited for two hours.
// Every screen that shows or spends lives goes through these.

namespace common {

inline constexpr int kMaxLives = 5;
inline constexpr int kSecondsPerLife = 900;
inline constexpr int kUnlimitedLivesSeconds = 7200;

// Whether an unlimited-lives period bought at "unlimit" still runs at `now`.
bool hasUnlimitedLives(int now);
// The lives at `now`, 0 to 5: five while unlimited or before the first loss.
int currentLives(int now);
// The seconds until the next life comes back; 0 while lives are full or unlimited. A clock set back
// before the last loss waits a whole 15 minutes, never longer.
int secondsToNextLife(int now);
// A failed level costs one life, unless lives are unlimited. Time already earned towards the next
// life carries over; a full count starts the refill clock now.
void loseLife(int now);

}  // namespace common
