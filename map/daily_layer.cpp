/*
 * Builds the daily panel from its scene file and hands button presses to the caller's actions.
 * init() writes the rewards once, since they depend only on the day; loadText() sets the texts,
 * and showDays() switches what is visible for the current streak. Each card has three alternative
 * faces, of which showSlot() shows one.
 */
#include "map/daily_layer.h"

#include <string>

#include "common/i18n.h"
#include "engine/ui/widget.h"
#include "map/control/daily_rules.h"

namespace {

constexpr const char* kSceneFile = "layer_stage_daily.csb";

constexpr int kDayRow = 92;
constexpr int kCollectedRow = 93;
constexpr int kDailyBonusRow = 94;
constexpr int kLoginDailyRow = 95;
constexpr int kCollectRow = 62;
constexpr int kCoinsRow = 110;
// "Collect" fits the button's face.
constexpr float kCollectWidth = 180, kCollectHeight = 48;

// The three faces of a day card, each carrying the day and its reward.
constexpr const char* kFaces[] = {"normal", "gray", "light"};

// Slots count from 0 but the scene's nodes from 1: slot 0 is "stage_daily/day_1".
std::string slotPath(int slot) {
    return "stage_daily/day_" + std::to_string(slot + 1);
}

void setEnabled(engine::Node* node, bool enabled) {
    // The cast gives null for a missing node or one that is no widget, and both are skipped.
    if (auto* widget = dynamic_cast<engine::Widget*>(node)) widget->setEnabled(enabled);
}

}  // namespace

engine::RefPtr<DailyLayer> DailyLayer::create(Actions actions) {
    return engine::makeRef<DailyLayer>(std::move(actions));
}

bool DailyLayer::init(Actions actions) {
    // The button handlers read actions_ through `this` when pressed. Calling an empty
    // std::function throws, so the caller has to fill in all three.
    actions_ = std::move(actions);
    if (!initDialog(kSceneFile)) return false;
    setName("layer_stage_daily");
    wireButton("stage_daily/btn_collect", ui::ButtonSound::kClick, [this] { actions_.onCollect(); });
    wireButton("stage_daily/btn_free_coins", ui::ButtonSound::kClick, [this] { actions_.onFreeCoins(); });
    wireButton("stage_daily/btn_close", ui::ButtonSound::kClick, [this] { actions_.onClose(); });
    for (int slot = 0; slot < daily::kDays; ++slot) {
        // slot + 1 stays within 1..7, so a reward is always there and can be dereferenced
        // unchecked.
        const std::optional<daily::DailyReward> reward = daily::rewardOfDay(slot + 1);
        const bool lives = reward->kind == daily::DailyReward::Kind::kLives;
        // All three faces get the amount and icon now, because showSlot() later changes only
        // visibility. Day 2, for example, reads 1 with the heart shown and the coin hidden.
        for (const char* face : kFaces) {
            const std::string path = slotPath(slot) + "/" + face;
            setText(path + "/gold_num", std::to_string(reward->amount));
            if (engine::Node* icon = find(path + "/icon_gold")) icon->setVisible(!lives);
            if (engine::Node* icon = find(path + "/icon_heart")) icon->setVisible(lives);
        }
    }
    return true;
}

void DailyLayer::loadText() {
    setRowText("stage_daily/tx_daily", kDailyBonusRow);
    setRowText("stage_daily/tx_top_title", kLoginDailyRow);
    setRowText("stage_daily/btn_free_coins/tx_coins", kCoinsRow);
    setRowTextInBox("stage_daily/btn_collect/tx_collect", kCollectRow, {kCollectWidth, kCollectHeight});
    for (int slot = 0; slot < daily::kDays; ++slot) {
        for (const char* face : kFaces) {
            // Fitted in every language: doubled, the Chinese day ran over the card's edge.
            setRowText(slotPath(slot) + "/" + face + "/tx_day", kDayRow);
        }
        setRowText(slotPath(slot) + "/collected/tx_collected", kCollectedRow);
    }
}

void DailyLayer::showDays(int day, int count) {
    setEnabled(find("stage_daily/btn_collect"), day >= 1);
    for (int slot = 0; slot < daily::kDays; ++slot) showSlot(slot, day, count);
}

void DailyLayer::showSlot(int slot, int day, int count) {
    using daily::SlotLook;
    // With day 4 due and count 3, slots 0 to 2 turn gray and ticked, slot 3 is lit and the rest
    // stay normal. Once it is collected (day -1, count 4), slot 3 stays lit and gains
    // "gray_select".
    const SlotLook look = daily::slotLook(slot, day, count);
    auto show = [&](const char* widget, bool shown) {
        if (engine::Node* node = find(slotPath(slot) + "/" + widget)) node->setVisible(shown);
    };
    // Each widget is set on every call, hidden ones included, so a card can change from any
    // earlier look.
    show("normal", look == SlotLook::kNormal);
    show("gray", look == SlotLook::kCollected);
    show("collected", look == SlotLook::kCollected);
    show("light", look == SlotLook::kDue || look == SlotLook::kCollectedToday);
    show("gray_select", look == SlotLook::kCollectedToday);
}

void DailyLayer::setFreeCoinsEnabled(bool enabled) {
    setEnabled(find("stage_daily/btn_free_coins"), enabled);
}

void DailyLayer::hide() {
    // Hiding a panel that is not shown does nothing.
    if (isShown()) close();
}
