#include "meta/piggy_bank_scene.h"

#include "common/events.h"
#include "engine/core/event_channel.h"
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
    auto* channel = engine::EventChannel::getInstance();
    channel->listen<events::PiggyBankBought>(scene, [success = dialogs.success] {
        if (success) success->show(GamePiggyBankSuccessLayer::kBought);
    });
    channel->listen<events::PiggyBankEmptied>(scene, [bank = dialogs.bank] {
        if (bank) bank->updatePiggyBankState();
    });
    return dialogs;
}

}  // namespace piggy
