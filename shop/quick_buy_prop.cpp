#include "shop/quick_buy_prop.h"

#include <string>

#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/event_channel.h"
#include "host/host_bridge.h"
#include "shop/shop_layer.h"

namespace {

constexpr const char* kSceneFile = "layer_buy_booster.csb";
// The pre-level offers share the scene; their panels never show here.
constexpr const char* kOtherPanels[] = {"reserve", "turnover"};
constexpr int kFireworksProduct = 19;
constexpr const char* kFireworksPrice = "$ 1.99";

template <engine::Event E>
void post() {
    engine::postEvent(E{});
}

// A booster bought here is used at once: the table is asked to.
template <engine::Event E>
void askToUse() {
    engine::postEvent(E{});
}

struct Offer {
    const char* panel;
    int titleRow;
    int descriptionRow;
    int coins;  // 0: sold for real money
    goods::Good booster;
    void (*use)();
    const char* buyTapped;
    const char* noMoney;
    const char* bought;
};

const Offer kOffers[] = {
    {"shuffle", 68, 69, 75, goods::Good::kShuffles, &askToUse<events::UseShuffle>,
     "game_shuffle_dialog_buy_taped", "game_shuffle_dialog_buy_nomoney", "game_shuffle_dialog_buy_success"},
    {"joker", 28, 67, 99, goods::Good::kJokers, &askToUse<events::UseJoker>, "game_joker_dialog_buy_taped",
     "game_joker_dialog_buy_nomoney", "game_joker_dialog_buy_success"},
    {"fireworks", 115, 121, 0, goods::Good::kFireworks, nullptr, "game_fireworks_dialog_buy_taped", nullptr,
     nullptr},
};

const Offer* offerOf(int kind) {
    return kind >= QuickBuyProp::kShuffle && kind <= QuickBuyProp::kFireworks ? &kOffers[kind - 1] : nullptr;
}

}  // namespace

engine::RefPtr<QuickBuyProp> QuickBuyProp::create() {
    return engine::makeRef<QuickBuyProp>();
}

bool QuickBuyProp::init() {
    if (!initDialog(kSceneFile)) return false;
    // The pre-level offers load the same scene; the name tells this one apart in a node path.
    setName("quick_buy_prop");
    showOnlyPanel(nullptr);
    wireButton("action_node/btn_buy", ui::ButtonSound::kOwn, [this] { onBtnBuyTouch(); });
    wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { onBtnCloseTouch(); });
    return true;
}

void QuickBuyProp::loadText() {
    for (const Offer& offer : kOffers) {
        const std::string panel = std::string("action_node/") + offer.panel;
        setRowText(panel + "/text_title", offer.titleRow);
        setRowText(panel + "/text_des", offer.descriptionRow);
    }
}

void QuickBuyProp::showOnlyPanel(const char* shownPanel) {
    auto showPanel = [this, shownPanel](const char* name) {
        engine::Node* panel = find(std::string("action_node/") + name);
        if (panel) panel->setVisible(shownPanel && std::string(name) == shownPanel);
    };
    for (const Offer& offer : kOffers) showPanel(offer.panel);
    for (const char* name : kOtherPanels) showPanel(name);
}

void QuickBuyProp::show(int kind) {
    const Offer* offer = offerOf(kind);
    if (!offer) return;
    kind_ = kind;
    setText("action_node/btn_buy/num", offer->coins > 0 ? std::to_string(offer->coins) : kFireworksPrice);
    // A real-money price carries no coin.
    if (engine::Node* coin = find("action_node/btn_buy/coin")) coin->setVisible(offer->coins > 0);
    showOnlyPanel(offer->panel);
    open();
}

void QuickBuyProp::hide() {
    close();
}

void QuickBuyProp::onBtnBuyTouch() {
    const Offer* offer = offerOf(kind_);
    if (!offer) return;
    sendStatistics(offer->buyTapped);
    if (offer->coins > 0) {
        buyForCoins();
        return;
    }
    // The offer stays open: the fireworks arrives when the host reports the purchase.
    common::playSoundEffect("sound/buy_items");
    sendHostMessage(host::buyProduct(kFireworksProduct));
}

void QuickBuyProp::buyForCoins() {
    const Offer& offer = *offerOf(kind_);
    // The coins and the booster they buy are stored as one.
    bool paid = false;
    common::commitTogether([&] {
        paid = ShopLayer::payCoins(offer.coins);
        if (paid) common::playerGoods().credit(offer.booster, 1);
    });
    if (!paid) {
        // The coin page is opening over the table; the offer waits beneath it.
        common::playSoundEffect("sound/CantPick");
        sendStatistics(offer.noMoney);
        return;
    }
    common::playSoundEffect("sound/buy_items");
    offer.use();
    sendStatistics(offer.bought);
    hide();
}

void QuickBuyProp::onBtnCloseTouch() {
    hide();
}
