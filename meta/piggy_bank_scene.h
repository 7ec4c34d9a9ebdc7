#pragma once
// The piggy bank's two dialogs as each scene holds them (the map and the card table alike): the bank
// and the panel a purchase ends with, and the scene's answers to the purchase.

#include "common/ui/scene_windows.h"
#include "engine/core/node.h"

namespace piggy {

// Attaches both dialogs to `scene` at `order` (the success panel one in front), counted among its windows,
// and makes `scene` answer events::PiggyBankBought (the success panel, while the bank still holds the coins
// it shows) and events::PiggyBankEmptied (the bank's dialog shows itself emptied).
void attachPiggyBankDialogs(engine::Node* scene, ui::SceneWindows& windows, int order);

}  // namespace piggy
