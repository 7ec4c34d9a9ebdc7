#pragma once
// The way to the level map, LevelLayer::createScene(const MapEntry&): the screens that leave for the
// map (the level's result dialog) lie below it in the layers, so start-up hands the map's creation
// call in here.

#include <functional>

#include "common/base/map_entry.h"
#include "engine/core/scene.h"

namespace common {

using LevelMapFactory = std::function<engine::RefPtr<engine::Scene>(const MapEntry& entry)>;

void setLevelMapFactory(LevelMapFactory factory);
// Fades to the map in one second; without a factory, or when it makes no scene, the current scene
// stays (with a log line).
void showLevelMap(const MapEntry& entry);

}  // namespace common
