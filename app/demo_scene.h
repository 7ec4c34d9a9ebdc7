#pragma once
// A small scene that shows the engine at work until the game's own start-up replaces it: cards on a
// felt table, one turning about its vertical axis, a title, and a tap that flips a card over.

#include "engine/core/scene.h"

namespace app {

engine::RefPtr<engine::Scene> createDemoScene();

}  // namespace app
