/*
 * Runs the panel that ends a piggy-bank purchase; its two faces live in one scene file and one
 * shows at a time. show(kBought) opens the panel and already writes the coin number into the
 * hidden second face. The collect button then swaps the faces, posts the events that other screens
 * answer and starts a timed close. The close button and the timer both end in closeGameLayerAni.
 * show(kBought) has to come before kCollected, which shows the number as it was left.
 */
#include "meta/piggy_bank_success_layer.h"

#include <string>

#include "common/events.h"
#include "common/goods_store.h"
#include "common/reward_profile.h"
#include "engine/core/actions.h"
#include "engine/core/event_channel.h"
#include "host/host_bridge.h"

namespace {

constexpr const char* kSceneFile = "layer_game_piggy_bank_buy_success.csb";
constexpr const char* kBoughtNode = "game_node/node_success_1";
constexpr const char* kCollectedNode = "game_node/node_success_2";

constexpr int kYouHaveGotRow = 86;
constexpr int kCollectRow = 62;
constexpr int kPurchaseSuccessfulRow = 97;

}  // namespace

engine::RefPtr<GamePiggyBankSuccessLayer> GamePiggyBankSuccessLayer::create() {
    return engine::makeRef<GamePiggyBankSuccessLayer>();
}

bool GamePiggyBankSuccessLayer::init() {
    if (!initDialog(kSceneFile)) return false;
    setName("layer_game_piggy_bank_buy_success");
    wireButton(std::string(kBoughtNode) + "/btn_piggy", ui::ButtonSound::kClick,
               [this] { onBtnCollectTouch(); });
    wireButton("game_node/btn_close", ui::ButtonSound::kClick, [this] { closeGameLayerAni(); });
    return true;
}

void GamePiggyBankSuccessLayer::loadText() {
    setRowText(std::string(kBoughtNode) + "/tx_title", kPurchaseSuccessfulRow);
    setRowText(std::string(kBoughtNode) + "/btn_piggy/tx_collect", kCollectRow);
    setRowText(std::string(kCollectedNode) + "/tx_title", kYouHaveGotRow);
}

void GamePiggyBankSuccessLayer::show(int mode) {
    sendStatistics("piggy_bank_dialog_open");
    if (!isShown()) open();
    for (const char* node : {kBoughtNode, kCollectedNode}) {
        if (engine::Node* panel = find(node)) panel->setVisible(false);
    }
    // Filled in for kBought only: by kCollected the bank may have been emptied, so a count taken
    // then could be wrong.
    if (mode == kBought)
        setText(std::string(kCollectedNode) + "/gold_num",
                std::to_string(common::playerGoods().count(goods::Good::kPiggyBankCoins)));
    if (engine::Node* panel = find(mode == kBought ? kBoughtNode : kCollectedNode)) panel->setVisible(true);
}

void GamePiggyBankSuccessLayer::onBtnCollectTouch() {
    show(kCollected);
    engine::postEvent(events::CountToCoinBalance{});
    engine::postEvent(events::PiggyBankEmptied{});
    runAction(engine::Sequence::create({engine::DelayTime::create(kCollectedSeconds),
                                        engine::CallFunc::create([this] { closeGameLayerAni(); })}));
}

void GamePiggyBankSuccessLayer::closeGameLayerAni() {
    // Drops the pending timed close when the player closes first; left running, it could shut a
    // panel opened again within the 2.5 seconds.
    stopAllActions();
    if (isShown()) close();
}
