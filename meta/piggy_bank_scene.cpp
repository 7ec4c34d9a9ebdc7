#include "meta/piggy_bank_scene.h"

#include "engine/core/notification_center.h"
#include "meta/piggy_bank_layer.h"
#include "meta/piggy_bank_success_layer.h"

namespace piggy {

PiggyBankDialogs attachPiggyBankDialogs(engine::Node* scene, ui::SceneWindows& windows, int order,
                                        ui::OwnerScreen owner) {
    // The success panel opens over the bank, whose buy button led to it: it is drawn in front and
    // counted first, so that it is the window named while both are shown.
    PiggyBankDialogs dialogs;
    dialogs.success = windows.attach(scene, GamePiggyBankSuccessLayer::create(), order + 1);
    dialogs.bank = windows.attach(scene, GamePiggyBankLayer::create(owner), order);
    auto* notifications = engine::NotificationCenter::getInstance();
    notifications->addObserver(scene, "showPiggyBankBuySuccess", [success = dialogs.success](engine::Ref*) {
        if (success) success->show(GamePiggyBankSuccessLayer::kBought);
    });
    notifications->addObserver(scene, "updatePiggyBankState", [bank = dialogs.bank](engine::Ref*) {
        if (bank) bank->updatePiggyBankState();
    });
    return dialogs;
}

}  // namespace piggy
