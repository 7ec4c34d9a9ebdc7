/*
 * Five panels share one scene: init hides them and wires both buttons to the caller's callbacks,
 * then show picks the panel for its mode, writes the price and opens the dialog. The same dialog
 * can be shown again for the other offer.
 */
#include "table/add_reserve_dialog.h"

#include <string>

namespace {

constexpr const char* kSceneFile = "layer_buy_booster.csb";
constexpr const char* kPanels[] = {"turnover", "reserve", "joker", "fireworks", "shuffle"};

}  // namespace

engine::RefPtr<AddReserveDialog> AddReserveDialog::create(std::function<void()> onBuy,
                                                          std::function<void()> onClose) {
    return engine::makeRef<AddReserveDialog>(std::move(onBuy), std::move(onClose));
}

bool AddReserveDialog::init(std::function<void()> onBuy, std::function<void()> onClose) {
    if (!initDialog(kSceneFile)) return false;
    for (const char* panel : kPanels) showPanel(panel, false);
    // The table's handlers play their own sounds: a purchase its own, the close "sound/Button".
    wireButton("action_node/btn_buy", ui::ButtonSound::kOwn, std::move(onBuy));
    wireButton("action_node/btn_close", ui::ButtonSound::kOwn, std::move(onClose));
    return true;
}

void AddReserveDialog::loadText() {
    setRowText("action_node/turnover/text_title", 24);
    setRowText("action_node/turnover/text_des", 25);
    setRowText("action_node/reserve/text_title", 26);
    setRowText("action_node/reserve/text_des", 27);
}

void AddReserveDialog::showPanel(const char* name, bool visible) {
    // A panel the scene does not contain is skipped.
    if (engine::Node* panel = find(std::string("action_node/") + name)) panel->setVisible(visible);
}

void AddReserveDialog::show(int mode, int price) {
    mode_ = mode;
    // The panel of the previous offer may still be visible, and without this a reserve offer after
    // a turnover offer would show both.
    for (const char* panel : kPanels) showPanel(panel, false);
    // Any mode other than kTurnover gets the reserve panel.
    showPanel(mode == kTurnover ? "turnover" : "reserve", true);
    setText("action_node/btn_buy/num", std::to_string(price));
    open();
}
