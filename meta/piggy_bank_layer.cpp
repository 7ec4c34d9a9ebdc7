/*
 * Each opening reads the stored coins and derives a BankLook from them, which sets the buy button,
 * the full label and the choice between introduction and bank panel. The buy button only sends a
 * request to the host; the panel changes when updatePiggyBankState() is called. Closing locks the
 * close button and posts PiggyBankClosed after a delay, and the next show() unlocks it.
 */
#include "meta/piggy_bank_layer.h"

#include <string>

#include "common/effects.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "engine/core/actions.h"
#include "engine/core/event_channel.h"
#include "engine/ui/widget.h"
#include "host/host_bridge.h"
#include "meta/piggy_bank_rules.h"

namespace {

constexpr const char* kSceneFile = "layer_game_piggy_bank.csb";
constexpr const char* kBank = "game_node/piggy_bank_node_1/";
constexpr const char* kIntroduction = "game_node/piggy_bank_node_2/";

constexpr int kTitleRow = 98;
constexpr int kFullRow = 99;
constexpr int kGotPiggyBankRow = 102;
constexpr int kIntroductionRow = 103;
constexpr int kCollectRow = 62;
// "Collect" fits the buy button's face.
constexpr float kCollectWidth = 200, kCollectHeight = 55;

// The close button pulses in frames 65..125, once the opening has played.
constexpr int kPulseStart = 65, kPulseEnd = 125;
// The closing's frames take this long before the dialog is gone.
constexpr float kClosingSeconds = 0.333f;

void showNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

engine::RefPtr<GamePiggyBankLayer> GamePiggyBankLayer::create(ui::OwnerScreen owner) {
    return engine::makeRef<GamePiggyBankLayer>(owner);
}

bool GamePiggyBankLayer::init(ui::OwnerScreen owner) {
    // Before the scene file: building it loads the texts, which depend on the screen.
    owner_ = owner;
    if (!initDialog(kSceneFile)) return false;
    setName("layer_game_piggy_bank");
    wireButton(std::string(kBank) + "btn_collect", ui::ButtonSound::kClick, [this] { onBtnCollectTouch(); });
    wireButton("game_node/btn_close", ui::ButtonSound::kClick, [this] { onBtnOffTouch(); });
    return true;
}

void GamePiggyBankLayer::updateLanguage() {
    setRowText("game_node/tx_title", kTitleRow);
    const int coins = common::playerGoods().count(goods::Good::kPiggyBankCoins);
    // Only the explanation row is used here, and it does not depend on the introduced argument, so
    // a plain true will do. With 350 coins the row is 101 over the table and 100 over the map;
    // with 600 it is 100 on both.
    setRowText(std::string(kBank) + "tx_indro", piggy::bankLook(coins, true, onTable()).explanationRow);
    setRowText(std::string(kBank) + "tx_piggy_bank_full", kFullRow);
    setRowText(std::string(kIntroduction) + "tx_got_piggy_bank", kGotPiggyBankRow);
    setRowText(std::string(kIntroduction) + "tx_indro", kIntroductionRow);
    for (const char* name : {"btn_collect/tx_collect", "btn_collect/tx_collect_gray"}) {
        setRowTextInBox(std::string(kBank) + name, kCollectRow, {kCollectWidth, kCollectHeight});
    }
}

void GamePiggyBankLayer::show(bool /*full*/) {
    sendStatistics("piggy_bank_dialog_open");
    // The explanation depends on the coins, which may have changed since the texts were last
    // loaded.
    updateLanguage();
    // Undoes the lock that onBtnOffTouch() left from the previous closing; without it a reopened
    // dialog could not be closed by its button.
    setCloseTouchable(true);
    open();
    const int coins = common::playerGoods().count(goods::Good::kPiggyBankCoins);
    // Read before the shown-once flag is set below, so the first opening still gets the
    // introduction and later ones the bank.
    const piggy::BankLook look =
        piggy::bankLook(coins, common::getDefaultBool(common::key::kPiggyBankShownOnce), onTable());
    if (look.buyable) common::showButtonAni(this, timeline(), kPulseStart, kPulseEnd);

    // Both panels are hidden first, then exactly one is shown, whatever the previous opening left
    // visible.
    showNode(find("game_node/piggy_bank_node_1"), false);
    showNode(find("game_node/piggy_bank_node_2"), false);
    setText(std::string(kBank) + "top_panel/tx_collect_gold", std::to_string(coins));
    showBuyButton(look.buyable);
    showNode(find(std::string(kBank) + "tx_piggy_bank_full"), look.full);
    if (look.introduction) {
        common::setDefaultBool(common::key::kPiggyBankShownOnce, true);
        showNode(find("game_node/piggy_bank_node_2"), true);
    } else {
        showNode(find("game_node/piggy_bank_node_1"), true);
    }
}

// The coloured and grey captions are separate nodes, so each pair is switched together with the
// button's enabled state.
void GamePiggyBankLayer::showBuyButton(bool buyable) {
    const std::string button = std::string(kBank) + "btn_collect";
    if (auto* widget = dynamic_cast<engine::Widget*>(find(button))) widget->setEnabled(buyable);
    showNode(find(button + "/tx_collect"), buyable);
    showNode(find(button + "/tx_cost"), buyable);
    showNode(find(button + "/tx_collect_gray"), !buyable);
    showNode(find(button + "/tx_cost_gray"), !buyable);
}

void GamePiggyBankLayer::setCloseTouchable(bool touchable) {
    if (auto* widget = dynamic_cast<engine::Widget*>(find("game_node/btn_close")))
        widget->setTouchEnabled(touchable);
}

void GamePiggyBankLayer::onBtnCollectTouch() {
    sendHostMessage(kBuyRequest);
}

void GamePiggyBankLayer::onBtnOffTouch() {
    // Locked at once, so a second tap during the closing cannot run it again and post
    // PiggyBankClosed twice.
    setCloseTouchable(false);
    closeGameLayerAni();
}

void GamePiggyBankLayer::closeGameLayerAni() {
    common::stopButtonAni(this);
    close();
    // The notice goes out only after the 0.333 s the closing frames need, not when the button is
    // pressed.
    runAction(engine::Sequence::create({engine::DelayTime::create(kClosingSeconds),
                                        engine::CallFunc::create([this] { closeGameBuyLivesLayer(); })}));
}

void GamePiggyBankLayer::closeGameBuyLivesLayer() {
    engine::postEvent(events::PiggyBankClosed{});
}

// Changes only what is displayed; the stored coins are not written here.
void GamePiggyBankLayer::updatePiggyBankState() {
    showBuyButton(false);
    setText(std::string(kBank) + "top_panel/tx_collect_gold", "0");
}
