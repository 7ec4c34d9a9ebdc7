// The piggy bank on the map: its button with the coins inside (pulsing and marked once the bank is
// full), the bank's dialog behind it and the success panel a purchase ends with.

#include <string>

#include "common/button_feedback.h"
#include "common/goods_store.h"
#include "common/i18n.h"
#include "common/level_stars.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/ui/text.h"
#include "hud/display_text.h"
#include "map/level_layer.h"
#include "meta/piggy_bank_layer.h"
#include "meta/piggy_bank_rules.h"
#include "meta/piggy_bank_scene.h"

namespace {

constexpr int kPiggyOrder = 11;
constexpr const char* kButton = "btn_piggy_bank";
constexpr float kButtonScale = 0.9f;
constexpr int kFullRow = 0;  // "Full"
constexpr float kFullWidth = 65, kFullHeight = 30;
constexpr int kPulseTag = 0x9199;

// A full bank calls for the purchase: the button breathes until it is bought.
void startPulse(engine::Node* button) {
    auto pulse = engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.5f, 0.95f), engine::ScaleTo::create(0.4f, kButtonScale)}));
    pulse->setTag(kPulseTag);
    button->runAction(pulse);
}

// The coins, or "Full" fitted into its place; written only when it changes, as it is asked every frame.
void showButtonNumber(engine::Node* number, const std::string& text, bool fitted) {
    if (displayText(number) == text) return;
    setDisplayText(number, text);
    number->setScale(1.0f);
    if (fitted) scaleIntoBox(dynamic_cast<engine::Text*>(number), {kFullWidth, kFullHeight});
}

}  // namespace

void LevelLayer::buildPiggyBank() {
    piggyBank_ = piggy::attachPiggyBankDialogs(this, windows_, kPiggyOrder, ui::OwnerScreen::kLevelMap).bank;
    if (engine::Node* button = find(kButton)) {
        onButtonTapped(button, [this] { onBtnShowPiggyBankLayerTouch(); });
        if (common::playerGoods().count(goods::Good::kPiggyBankCoins) >= goods::kPiggyBankCapacity)
            startPulse(button);
    }
    updatePiggyButton();
}

void LevelLayer::onBtnShowPiggyBankLayerTouch() {
    common::playSoundEffect("sound/Button");
    if (piggyBank_) piggyBank_->show(true);
}

void LevelLayer::updatePiggyButton() {
    engine::Node* button = find(kButton);
    if (!button) return;
    // The map's entry may offer the bank on its own before level 6 is passed: the button comes with it.
    const bool offered = common::getDefaultBool(common::key::kPiggyBankOffered);
    button->setVisible(piggy::buttonShown(common::levelStars(piggy::kButtonLevel) > 0, offered));
    const int coins = common::playerGoods().count(goods::Good::kPiggyBankCoins);
    const piggy::ButtonLook look = piggy::buttonLook(coins);
    if (!look.full && button->getActionByTag(kPulseTag)) {
        button->stopActionByTag(kPulseTag);
        button->setScale(kButtonScale);
    }
    if (engine::Node* dot = button->getChildByName("shape_redcircular")) dot->setVisible(look.full);
    if (engine::Node* gold = button->getChildByName("gold")) gold->setPosition(look.goldAt);
    if (engine::Node* number = button->getChildByName("tx_gold_num")) {
        number->setPosition(look.numberAt);
        showButtonNumber(number, look.full ? getTextStringByIdx(kFullRow) : std::to_string(coins), look.full);
    }
}
