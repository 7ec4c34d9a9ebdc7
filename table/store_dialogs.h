#pragma once
// The store as both scenes hold it: the store itself and the coin and booster tips its purchases end
// with, which belong to the display the store does not know.

#include "common/ui/owner_screen.h"
#include "common/ui/scene_windows.h"
#include "engine/core/node.h"

class GoldTips;
class ShopLayer;

struct StoreDialogs {
    ShopLayer* shop = nullptr;  // null when the store cannot be built
    // The coin tip, which the scene's other rewards (the daily bonus) show too.
    GoldTips* goldTips = nullptr;
};

// Builds the store of the `owner` screen and its tips into `scene` at `order` (the tips in front), all
// counted among the scene's windows.
StoreDialogs addStoreDialogs(engine::Node* scene, ui::SceneWindows& windows, int order,
                             ui::OwnerScreen owner);
