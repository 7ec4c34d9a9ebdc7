#include "meta/piggy_bank_scene.h"

#include "common/events.h"
#include "engine/core/event_channel.h"
#include "meta/piggy_bank_layer.h"
#include "meta/piggy_bank_success_layer.h"

namespace piggy {

void attachPiggyBankDialogs(engine::Node* scene, ui::SceneWindows& windows, int order) {
    // The success panel opens over the bank, whose buy button led to it: it is drawn in front and
    // counted first, so that it is the window named while both are shown.
    windows.attach(scene, engine::RefPtr<GamePiggyBankSuccessLayer>(GamePiggyBankSuccessLayer::getInstance()),
                   order + 1);
    windows.attach(scene, engine::RefPtr<GamePiggyBankLayer>(GamePiggyBankLayer::getInstance()), order);
    auto* channel = engine::EventChannel::getInstance();
    channel->listen<events::PiggyBankBought>(scene, [] {
        if (GamePiggyBankSuccessLayer* success = GamePiggyBankSuccessLayer::getInstance())
            success->show(GamePiggyBankSuccessLayer::kBought);
    });
    channel->listen<events::PiggyBankEmptied>(scene, [] {
        if (GamePiggyBankLayer* bank = GamePiggyBankLayer::getInstance()) bank->updatePiggyBankState();
    });
}

}  // namespace piggy
