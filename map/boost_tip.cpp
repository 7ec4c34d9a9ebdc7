#include "map/boost_tip.h"

#include "common/profile.h"
#include "common/sound.h"
#include "map/level_layer.h"
#include "shop/shop_layer.h"

namespace {

struct Offer {
    const char* panel;
    int titleRow;
    int descriptionRow;
};

// Boosters 1..3 in order.
constexpr Offer kOffers[] = {{"turnover", 24, 25}, {"reserve", 26, 27}, {"joker", 28, 29}};
// The scene is shared with the table's quick purchase, whose panels never show here.
constexpr const char* kOtherPanels[] = {"shuffle", "fireworks"};

std::string panelPath(const char* panel) {
    return std::string("action_node/") + panel;
}

}  // namespace

engine::RefPtr<BoostTip1> BoostTip1::create(LevelLayer* map) {
    return engine::makeRef<BoostTip1>(map);
}

bool BoostTip1::init(LevelLayer* map) {
    if (!initDialog("layer_buy_booster.csb")) return false;
    // The table's quick purchase loads the same scene; the name tells this one apart in a node path.
    setName("boost_tip1");
    map_ = map;
    for (const char* panel : kOtherPanels) {
        if (engine::Node* node = find(panelPath(panel))) node->setVisible(false);
    }
    showOnlyPanel(0);
    setText("action_node/btn_buy/num", std::to_string(kPrice));
    wireButton("action_node/btn_buy", ui::ButtonSound::kOwn, [this] { onBtnBuyTouch(); });
    wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { onBtnCloseTouch(); });
    return true;
}

void BoostTip1::loadText() {
    for (const Offer& offer : kOffers) {
        setRowText(panelPath(offer.panel) + "/text_title", offer.titleRow);
        setRowText(panelPath(offer.panel) + "/text_des", offer.descriptionRow);
    }
}

void BoostTip1::showOnlyPanel(int k) {
    for (int shown = 1; shown <= 3; ++shown) {
        if (engine::Node* panel = find(panelPath(kOffers[shown - 1].panel))) panel->setVisible(shown == k);
    }
}

void BoostTip1::show(int k) {
    if (k < 1 || k > 3) return;
    booster_ = k;
    showOnlyPanel(k);
    open();
}

void BoostTip1::hide() {
    booster_ = 0;
    close();
}

// The booster bought is chosen at once for the coming level; it never passes through the stock.
void BoostTip1::onBtnBuyTouch() {
    const int k = booster_;
    if (k == 0) return;
    bool paid = false;
    common::commitTogether([&] {
        paid = ShopLayer::payCoins(kPrice);
        if (paid) common::setDefaultBool(common::key::kBoost.at(k), true);
    });
    if (!paid) {
        // The coin page opens over the offer, which waits beneath it.
        common::playSoundEffect("sound/CantPick");
        return;
    }
    common::playSoundEffect("sound/buy_items");
    map_->selectBoughtBooster(k);
    hide();
}

void BoostTip1::onBtnCloseTouch() {
    hide();
}

engine::RefPtr<BoostTip2> BoostTip2::create() {
    return engine::makeRef<BoostTip2>();
}

bool BoostTip2::init() {
    if (!initDialog("layer_item_locked.csb")) return false;
    for (const char* button : {"action_node/btn_close", "action_node/btn_ok"})
        wireButton(button, ui::ButtonSound::kClick, [this] { onBtnOKTouch(); });
    return true;
}

void BoostTip2::loadText() {
    setRowText("action_node/text_des", 22);
    setRowText("action_node/btn_ok/text", 23);
}

void BoostTip2::show() {
    open();
}

void BoostTip2::hide() {
    close();
}

void BoostTip2::onBtnOKTouch() {
    hide();
}
