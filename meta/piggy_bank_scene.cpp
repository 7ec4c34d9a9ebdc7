#include "meta/piggy_bank_scene.h"

#include "engine/core/notification_center.h"
#include "meta/piggy_bank_layer.h"
#include "meta/piggy_bank_success_layer.h"

namespace piggy {

void attachPiggyBankDialogs(engine::Node* scene, ui::SceneWindows& windows, int order) {
    // The success panel opens over the bank, whose buy button led to it: it is drawn in front and
    // counted first, so that it is the window named while both are shown.
    windows.attach(scene, engine::RefPtr<GamePiggyBankSuccessLayer>(GamePiggyBankSuccessLayer::getInstance()),
                   order + 1);
    windows.attach(scene, engine::RefPtr<GamePiggyBankLayer>(GamePiggyBankLayer::getInstance()), order);
    auto* notifications = engine::NotificationCenter::getInstance();
    notifications->addObserver(scene, "showPiggyBankBuySuccess", [](engine::Ref*) {
        if (GamePiggyBankSuccessLayer* success = GamePiggyBankSuccessLayer::getInstance())
            success->show(GamePiggyBankSuccessLayer::kBought);
    });
    notifications->addObserver(scene, "updatePiggyBankState", [](engine::Ref*) {
        if (GamePiggyBankLayer* bank = GamePiggyBankLayer::getInstance()) bank->updatePiggyBankState();
    });
}

}  // namespace piggy
