#pragma once
// The state of the 25 achievements, kept under "achievementstatus%d": open, reached (its reward
// waits in the achievements dialog) or collected. Screens report an achievement as reached here; the
// achievements dialog shows the states and pays the rewards.

namespace common {

inline constexpr int kAchievementCount = 25;

enum class AchievementState { kOpen = 0, kReached = 1, kCollected = 2 };

// The state of achievement `id` (1..25); kOpen for any other id.
AchievementState achievementState(int id);
// Marks achievement `id` reached if it is still open; a reached or collected one stays as it is, and
// an id outside 1..25 is ignored.
void reachAchievementIfNone(int id);
// Collects a reached achievement: it becomes collected and `coins` are credited, both or neither;
// the dialog's coin flight shows them. False, with nothing changed, unless the achievement was
// reached.
bool collectAchievementReward(int id, int coins);

}  // namespace common
