#include "meta/piggy_bank_success_layer.h"

#include <string>

#include "common/goods_store.h"
#include "engine/core/actions.h"
#include "engine/core/notification_center.h"
#include "host/host_bridge.h"

engine::RefPtr<GamePiggyBankSuccessLayer> GamePiggyBankSuccessLayer::m_pInstance;

namespace {

constexpr const char* kSceneFile = "layer_game_piggy_bank_buy_success.csb";
constexpr const char* kBoughtNode = "game_node/node_success_1";
constexpr const char* kCollectedNode = "game_node/node_success_2";

constexpr int kYouHaveGotRow = 86;
constexpr int kCollectRow = 62;
constexpr int kPurchaseSuccessfulRow = 97;

}  // namespace

GamePiggyBankSuccessLayer* GamePiggyBankSuccessLayer::getInstance() {
    if (!m_pInstance) m_pInstance = engine::makeRef<GamePiggyBankSuccessLayer>();
    return m_pInstance.get();
}

void GamePiggyBankSuccessLayer::destroyInstance() {
    if (m_pInstance) m_pInstance->removeFromParent();
    m_pInstance = nullptr;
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
    if (mode == kBought)
        setText(std::string(kCollectedNode) + "/gold_num",
                std::to_string(common::playerGoods().count(goods::Good::kPiggyBankCoins)));
    if (engine::Node* panel = find(mode == kBought ? kBoughtNode : kCollectedNode)) panel->setVisible(true);
}

void GamePiggyBankSuccessLayer::onBtnCollectTouch() {
    show(kCollected);
    auto* notifications = engine::NotificationCenter::getInstance();
    notifications->postNotification("easeshowmoney");
    notifications->postNotification("updatePiggyBankState");
    runAction(engine::Sequence::create({engine::DelayTime::create(kCollectedSeconds),
                                        engine::CallFunc::create([this] { closeGameLayerAni(); })}));
}

void GamePiggyBankSuccessLayer::closeGameLayerAni() {
    stopAllActions();
    if (isShown()) close();
}
