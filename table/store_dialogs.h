#pragma once
// The store as both scenes hold it: the store itself and the coin and booster tips its purchases end
// with, which belong to the display the store does not know.

#include "common/ui/scene_windows.h"
#include "engine/core/node.h"

class ShopLayer;

// Builds the store and its tips into `scene` at `order` (the tips in front), all counted among the
// scene's windows; null when the store cannot be built.
ShopLayer* addStoreDialogs(engine::Node* scene, ui::SceneWindows& windows, int order);
