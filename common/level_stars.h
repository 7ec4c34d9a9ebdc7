#pragma once
// The best star count of every level ("lv%dsn"), which opens the next level on the map. A count is
// only ever raised.

namespace common {

inline constexpr int kLevelCount = 220;

// The best stars (0..3) of level 1..220; 0 for any other number.
int levelStars(int level);
// Stores `stars` for the level when they beat its best; answers whether they did.
bool raiseLevelStars(int level, int stars);
// The best stars summed over all levels.
int totalLevelStars();
// The level the player is heading for: the one after the highest level with a star, 1 when none
// has one. Every level up to it is open, even one skipped on the way; 221 (no level left to head
// for) once the last level has a star.
int currentLevel();

}  // namespace common
