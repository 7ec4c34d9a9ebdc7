// The piggy bank over the card table: the won level that fills it opens it (over the result), and a
// purchase made here ends with its success panel, as on the map.

#include "common/events.h"
#include "engine/core/event_channel.h"
#include "meta/piggy_bank_layer.h"
#include "meta/piggy_bank_scene.h"
#include "table/game_layer.h"

namespace {

// In front of the result dialog (7), which the bank opens over, and of the store (6). Equal orders
// would draw in the order the dialogs came, and the bank comes first so that it is the window named
// while it lies over the others.
constexpr int kPiggyBankOrder = 8;

}  // namespace

void GameLayer::addPiggyBankDialogs() {
    piggyBank_ = piggy::attachPiggyBankDialogs(this, windows_, kPiggyBankOrder, ui::OwnerScreen::kTable).bank;
    engine::EventChannel::getInstance()->listen<events::PiggyBankFillReached>(this,
                                                                              [this] { onShowPiggyBankFull(); });
}

void GameLayer::onShowPiggyBankFull() {
    // A deposit may pass both notices at once (300 and 600 coins); the bank opens once for them.
    if (piggyBank_ && !piggyBank_->isShown()) piggyBank_->show(true);
}
