#pragma once
// The way to the level map, LevelLayer::createScene(entryLevel, fromStartup, afterWinClose,
// chestStars): the screens that leave for the map (the level's result dialog) lie below it in the
// layers, so start-up hands the map's creation call in here.

#include <functional>

#include "engine/core/scene.h"

namespace common {

// `chestStars`: the stars the win just settled put into the star chest; they fly there as the map
// opens after the win.
using LevelMapFactory = std::function<engine::RefPtr<engine::Scene>(int entryLevel, bool fromStartup,
                                                                    bool afterWinClose, int chestStars)>;

void setLevelMapFactory(LevelMapFactory factory);
// Fades to the map in one second; without a factory, or when it makes no scene, the current scene
// stays (with a log line).
void showLevelMap(int entryLevel, bool fromStartup, bool afterWinClose, int chestStars = 0);

}  // namespace common
