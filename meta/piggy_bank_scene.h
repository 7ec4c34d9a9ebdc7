#pragma once
// The piggy bank's two dialogs as each scene holds them (the map and the card table alike): the bank
// and the panel a purchase ends with, and the scene's answers to the purchase.

#include "common/ui/owner_screen.h"
#include "common/ui/scene_windows.h"
#include "engine/core/node.h"

class GamePiggyBankLayer;
class GamePiggyBankSuccessLayer;

namespace piggy {

// Both are children of the scene that attached them and live as long as it does; either is null when
// its scene file cannot be built.
struct PiggyBankDialogs {
    GamePiggyBankLayer* bank = nullptr;
    GamePiggyBankSuccessLayer* success = nullptr;
};

// Builds both dialogs for the `owner` screen and attaches them to `scene` at `order` (the success panel
// one in front), counted among its windows, and makes `scene` answer events::PiggyBankBought (the
// success panel, while the bank still holds the coins it shows) and events::PiggyBankEmptied (the
// bank's dialog shows itself emptied).
PiggyBankDialogs attachPiggyBankDialogs(engine::Node* scene, ui::SceneWindows& windows, int order,
                                        ui::OwnerScreen owner);

}  // namespace piggy
