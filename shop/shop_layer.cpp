/*
 * Runs the store's two pages and its success panel, from a tap on an item to the coins counting up
 * on screen. Boosters are paid for and credited within the tap. A tap on the coin page just sends
 * a request to the host, and the goods arrive later through the frame callback, which takes one
 * reported product at a time, stores its goods and then shows them. The balance itself lives in
 * the player's goods; the numbers kept here are what the counters show and where they are heading.
 * The pages must be built before anything else runs, since the other methods use them unchecked.
 */
#include "shop/shop_layer.h"

#include <cstdio>
#include <utility>

#include "common/achievements.h"
#include "common/base/clock.h"
#include "common/effects.h"
#include "common/events.h"
#include "common/goods_display.h"
#include "common/goods_store.h"
#include "common/numbers.h"
#include "common/profile.h"
#include "common/reward_profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/event_channel.h"
#include "engine/core/log.h"
#include "engine/studio/action_timeline.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "host/host_bridge.h"
#include "shop/extra_coins_layer.h"
#include "shop/product_goods.h"
#include "shop/purchase_receiver.h"
#include "shop/store_catalog.h"
#include "shop/store_page.h"

namespace {

constexpr const char* kBoosterScene = "layer_store_boosters.csb";
constexpr const char* kCoinScene = "layer_store_coins.csb";
constexpr const char* kSuccessScene = "layer_purchase_successful.csb";
// Ends with a slash because itemPath appends the item's name directly.
constexpr const char* kItems = "action_node/scrollview/items/";
constexpr const char* kCoinCounter = "action_node/btn_add_gold/num";

// The pages' own frame ranges beside their opening and closing.
constexpr int kBoosterStepBackStart = 90, kBoosterStepBackEnd = 110;
// Replayed when the coin page closes, to bring the booster page forward again.
constexpr int kBoosterOpenStart = 0, kBoosterOpenEnd = 65;
constexpr float kCoinPageHideDelay = 0.3f;
// The coin page's close button comes late, so that a player who opened it by mistake sees the offers.
constexpr float kCloseButtonDelay = 2.0f;
constexpr float kCloseButtonGrow = 0.2f;
constexpr float kCloseButtonStartScale = 0.1f;
constexpr float kExtraCoinsDelay = 2.0f;
constexpr float kBadgeFadeSeconds = 0.5f;
constexpr float kBadgeShrunkScale = 0.1f;

// Achievements reached in the store (see common/achievements.h).
constexpr int kBoosterBoughtAchievement = 8;
constexpr int kCoinPageBuyAchievement = 24;
// The panels of the success dialog are the gift packs, products 15..20 in order.
constexpr int kFirstGiftPackProduct = 15;
// Counted from 0 like the gift packs: panel 4 is product 15 + 4 = 19, the fireworks that the quick
// purchase also sells.
constexpr int kFireworksPanel = 4;
constexpr int kSuccessPanelCount = 6;

// Text rows.
constexpr int kRowStore = 38, kRowAddCoins = 30, kRowNoAds = 78, kRowStarterPack = 77, kRowPiggyBank = 98,
              kRowBuy = 79, kRowPurchaseSuccessful = 97, kRowOk = 23;
// The face of the coin page's title plate: the row's own box is wider than the plate, and the
// longer titles ran out over its ends.
constexpr TextBox kCoinTitleBox{400, 72};

// Item 3 gives "action_node/scrollview/items/item3". Both pages name their items this way, so the
// path has to be looked up on the right page.
std::string itemPath(int item) {
    return std::string(kItems) + "item" + std::to_string(item);
}

// The format must hold exactly one %d: "x%d" with 5 gives "x5". A text over 31 characters is cut.
std::string times(const char* format, int number) {
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Two decimals are always written, so 4.5 becomes "$4.50".
std::string dollars(double price) {
    char text[32];
    std::snprintf(text, sizeof text, "$%1.2f", price);
    return text;
}

template <engine::Event E>
void post(const E& event) {
    engine::postEvent(event);
}

// Accepts a null node, so the result of find can be passed straight in.
void showNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

// With 60 coins and a price of 75 nothing is taken, the event goes out and the answer is false.
// The listener set up in init turns that event into showGoldShop, so callers need not open the
// coin page themselves.
bool ShopLayer::payCoins(int coins) {
    if (common::playerGoods().trySpend(goods::Good::kCoins, coins, goods::Shown::kAtOnce)) return true;
    engine::postEvent(events::OpenCoinStore{});
    return false;
}

engine::RefPtr<ShopLayer> ShopLayer::create(ui::OwnerScreen owner, Tips tips) {
    return engine::makeRef<ShopLayer>(owner, std::move(tips));
}

// The pages are attached after create because init is what builds them. The pointer returned does
// not own the store: the local reference ends here and the scene's child list keeps the store.
ShopLayer* ShopLayer::addTo(engine::Node* scene, ui::SceneWindows& windows, int order, ui::OwnerScreen owner,
                            Tips tips) {
    engine::RefPtr<ShopLayer> shop = create(owner, std::move(tips));
    if (!shop || !scene) return nullptr;
    scene->addChild(shop, order);
    // The first shown of them names the scene's window: the panel over the coin page over the other.
    windows.attach(shop.get(), shop->extraCoins_, 4);
    windows.attach(shop.get(), shop->successPanel_, 3);
    windows.attach(shop.get(), shop->coinPage_, 2);
    windows.attach(shop.get(), shop->boosterPage_, 1);
    return shop.get();
}

// The listeners capture this store, so they have to go before it does.
ShopLayer::~ShopLayer() {
    engine::EventChannel::getInstance()->removeListeners(this);
}

// buildPages comes first and its failure ends init, before any listener or frame callback exists
// that could reach a missing page. The counters and the coin page are filled once here, so they
// are right before the first opening.
bool ShopLayer::init(ui::OwnerScreen owner, Tips tips) {
    owner_ = owner;
    tips_ = std::move(tips);
    if (!buildPages()) return false;
    wireBoosterPage();
    wireCoinPage();
    successPanel_->wireButton("action_node/btn_ok", ui::ButtonSound::kClick, [this] { onBtnOkTouch(); });
    showGold();
    updateShowItemPos();
    updateShopContent();
    extraCoins_->initExtraCoinsLayer();

    auto* channel = engine::EventChannel::getInstance();
    channel->listen<events::OpenCoinStore>(this, [this] { showGoldShop(); });
    channel->listen<events::ShowCoinBalance>(this, [this] { showGold(); });
    channel->listen<events::CountToCoinBalance>(this, [this] { easeShowGold(); });
    // An interval of 0 runs the callback on every frame. It drives the crediting of purchases as
    // well as the coin counter, so it has to run while the pages are closed too.
    schedule([this](float dt) { updateEaseShowGold(dt); }, 0, "store_frame");
    return true;
}

// Each page is handed its own text loader as a callback instead of having its texts set here. All
// four parts are required: if one is null, the store is not built.
bool ShopLayer::buildPages() {
    boosterPage_ = StorePage::create(kBoosterScene, "store_boosters",
                                     [this](StorePage& page) { loadBoosterTexts(page); });
    coinPage_ =
        StorePage::create(kCoinScene, "store_coins", [this](StorePage& page) { loadCoinTexts(page); });
    successPanel_ = StorePage::create(kSuccessScene, "purchase_success",
                                      [this](StorePage& page) { loadSuccessTexts(page); });
    extraCoins_ = ExtraCoinsLayer::create();
    if (!boosterPage_ || !coinPage_ || !successPanel_ || !extraCoins_) {
        engine::log("store: its pages could not be built");
        return false;
    }
    if (auto* view = dynamic_cast<engine::ScrollView*>(boosterPage_->find("action_node/scrollview"))) {
        view->setScrollBarEnabled(false);
    }
    return true;
}

void ShopLayer::wireBoosterPage() {
    boosterPage_->wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { hidePropShop(); });
    boosterPage_->wireButton("action_node/btn_add_gold", ui::ButtonSound::kClick,
                             [this] { onBtnAddGoldPTouch(); });
    // These buttons bring their own sound because onBtnBuyPropTouch picks it by the outcome,
    // bought or too few coins. The tag is captured by value, so each button keeps its own number
    // after the loop ends.
    for (int tag = 1; tag <= store::kBoosterItemCount; ++tag) {
        boosterPage_->wireButton(itemPath(tag) + "/btn_buy", ui::ButtonSound::kOwn,
                                 [this, tag] { onBtnBuyPropTouch(tag); });
    }
}

void ShopLayer::wireCoinPage() {
    coinPage_->wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { onBtnColseGTouch(); });
    // The coin page's own coin button only answers the touch; the page is already open.
    coinPage_->wireButton("action_node/btn_add_gold", ui::ButtonSound::kOwn, [] {});
    // The coin page's buttons use the plain click, as onBtnBuyCoinTouch plays no sound of its own.
    for (int tag = 1; tag <= store::kCoinItemCount; ++tag) {
        coinPage_->wireButton(itemPath(tag) + "/btn_buy", ui::ButtonSound::kClick,
                              [this, tag] { onBtnBuyCoinTouch(tag); });
    }
}

void ShopLayer::loadBoosterTexts(StorePage& page) {
    page.setRowText("action_node/text_title", kRowStore);
    for (int tag = 1; tag <= store::kBoosterItemCount; ++tag) {
        // Followed without a null check: the catalog must have an item for every tag from 1 to
        // kBoosterItemCount.
        const store::BoosterItem& item = *store::boosterItem(tag);
        const std::string path = itemPath(tag);
        page.setRowText(path + "/text_des1", item.titleRow, I18N::Outline::kInCjk);
        page.setRowText(path + "/text_des2", item.subtitleRow, I18N::Outline::kInCjk);
        page.setText(path + "/btn_buy/num", std::to_string(item.price));
    }
}

void ShopLayer::loadCoinTexts(StorePage& page) {
    page.setRowTextInBox("action_node/text_title", kRowAddCoins, kCoinTitleBox);
    for (int tag = 1; tag <= store::kCoinPackCount; ++tag) {
        const store::CoinPackItem& pack = *store::coinPackItem(tag);
        // The amounts on the labels are read from the same goods that are credited on purchase, so
        // the two cannot drift apart. A pack's product must be one of 1..23, since the pointer is
        // not checked.
        const store::ProductGoods& goods = *store::productGoods(pack.product);
        const std::string path = itemPath(tag);
        page.setRowText(path + "/text_des", pack.titleRow, I18N::Outline::kInCjk);
        page.setText(path + "/reneging_mub", std::to_string(goods.coins));
        page.setRowText(path + "/no_ads", kRowNoAds);
        // Only the packs that switch ads off say so.
        showNode(page.find(path + "/no_ads"), goods.noAds);
        page.setRowText(path + "/btn_buy/text", kRowBuy);
    }
    page.setRowText(itemPath(store::kStarterPackItem) + "/text_des", kRowStarterPack);
    const std::string first = itemPath(store::kFirstPurchaseItem);
    page.setText(first + "/reneging_mub",
                 times("X%d", store::productGoods(store::kFirstPurchaseProduct)->coins));
    page.setRowText(first + "/no_ads", kRowNoAds);
    page.setRowText(first + "/btn_buy/text", kRowBuy);
    page.setRowText(itemPath(store::kPiggyBankItem) + "/text_des", kRowPiggyBank);
}

void ShopLayer::loadSuccessTexts(StorePage& page) {
    page.setRowText("action_node/text_title", kRowPurchaseSuccessful);
    page.setRowText("action_node/btn_ok/text", kRowOk);
    // Covers panels 1 to 3, which are products 16 to 18. Panels count from 0 and their nodes from
    // 1, so panel 1 fills sprite_items_2. The texts of panels 0, 4 and 5 are not set here.
    for (int panel = 1; panel < kSuccessPanelCount - 2; ++panel) {
        const store::ProductGoods& goods = *store::productGoods(kFirstGiftPackProduct + panel);
        const std::string path = "action_node/sprite_items_" + std::to_string(panel + 1);
        page.setText(path + "/joker_num", times("x%d", goods.boosters.jokers));
        page.setText(path + "/gold_num", times("x%d", goods.coins));
    }
}

bool ShopLayer::isPropShopOpen() const {
    return boosterPage_->isShown();
}

bool ShopLayer::isGoldShopOpen() const {
    return coinPage_->isShown();
}

void ShopLayer::showPropShop() {
    boosterPage_->show();
}

void ShopLayer::hidePropShop() {
    if (boosterPage_->isShown()) boosterPage_->hide();
}

void ShopLayer::onBtnAddGoldPTouch() {
    if (isPropShopOpen()) showGoldShop();
}

// A request while the page is open does nothing; otherwise the close button would vanish again for
// its full delay. The items are refreshed before the page shows, since the piggy bank, the offers
// and the starter pack's tier may have changed since the last opening.
void ShopLayer::showGoldShop() {
    if (isGoldShopOpen()) return;
    updateShowItemPos();
    updateShopContent();
    coinPage_->show();
    showCloseButtonLater();
    // The booster page steps back while the coin page lies over it.
    if (isPropShopOpen()) boosterPage_->playFrames(kBoosterStepBackStart, kBoosterStepBackEnd);
}

void ShopLayer::showCloseButtonLater() {
    engine::Node* close = coinPage_->find("action_node/btn_close");
    if (!close) return;
    // Ends a sequence left from an earlier opening, which could otherwise show the button too
    // soon. The new one hides it for 2 s and grows it over 0.2 s, so it is full size 2.2 s after
    // the opening.
    close->stopAllActions();
    close->setVisible(false);
    close->setScale(kCloseButtonStartScale);
    close->runAction(
        engine::Sequence::create({engine::DelayTime::create(kCloseButtonDelay), engine::Show::create(),
                                  engine::ScaleTo::create(kCloseButtonGrow, 1.0f)}));
}

// The page starts to close at once, while the follow-up in hideGoldShop waits 0.3 s before it
// brings the booster page back or offers the starter pack.
void ShopLayer::onBtnColseGTouch() {
    coinPage_->hide();
    if (engine::Node* close = coinPage_->find("action_node/btn_close")) common::stopButtonAni(close);
    scheduleOnce([this](float) { hideGoldShop(); }, kCoinPageHideDelay, "hide_gold_shop");
}

// Also callable directly, hence the check whether the page still shows. What follows depends on
// what lies beneath: an open booster page plays its opening again, and the closing is then not
// counted. Only a closing that leads back to the level map counts toward the starter pack.
void ShopLayer::hideGoldShop() {
    if (isGoldShopOpen()) coinPage_->hide();
    if (isPropShopOpen()) {
        boosterPage_->playFrames(kBoosterOpenStart, kBoosterOpenEnd);
    } else if (owner_ == ui::OwnerScreen::kLevelMap) {
        // Read before it is counted up, so the decision rests on the number of closings before
        // this one.
        const int closing = common::readCount(common::key::kShowCloseTime);
        // The map shows the starter pack (it listens) on these closings.
        if (store::closingOffersStarterPack(closing)) engine::postEvent(events::OfferStarterPack{});
        common::countUp(common::key::kShowCloseTime);
    }
}

void ShopLayer::onBtnBuyPropTouch(int tag) {
    const store::BoosterItem* item = store::boosterItem(tag);
    if (!item) return;
    // The coins and the boosters they buy are stored as one.
    bool paid = false;
    // The price is paid first and the boosters are stored only if that succeeds. The result is
    // carried out in paid because the sounds, the achievement and the tip wait until the
    // transaction is over.
    common::commitTogether([&] {
        paid = payCoins(item->price);
        if (paid) store::storeBoosterGoods(item->goods);
    });
    if (!paid) {
        // The coin page is already opening through events::OpenCoinStore.
        common::playSoundEffect("sound/CantPick");
        return;
    }
    common::playSoundEffect("sound/buy_items");
    common::reachAchievementIfNone(kBoosterBoughtAchievement);
    if (tips_.boostersGot) tips_.boostersGot(tag);
}

void ShopLayer::onBtnBuyCoinTouch(int tag) {
    // An item without a request sends nothing.
    common::reachAchievementIfNone(kCoinPageBuyAchievement);
    // Nothing is credited here: the goods come when the host reports the product bought.
    if (std::optional<host::HostMessage> request = store::coinItemRequest(tag)) sendHostMessage(*request);
}

// One product per frame, oldest first. handleItemBought runs inside the transaction that takes the
// product off the list, so what it stores is kept together with the removal.
void ShopLayer::checkBoughtItem(float /*dt*/) {
    store::creditOldestPurchase([this](int product) { handleItemBought(product); });
}

// Storing comes before showing, because showStoreGoods reads the stored state again for the coin
// page's items. An unknown number returns early and is still removed from the pending list, so it
// does not come back on the next frame.
void ShopLayer::handleItemBought(int k) {
    const store::ProductGoods* goods = store::productGoods(k);
    if (!goods) {
        engine::log("store: product %d reported bought is none of ours; dropped", k);
        return;
    }
    store::storeProductGoods(*goods, common::getTimeSec());
    // The bank empties into the coins with the purchase, and shows its own success panel.
    if (goods->piggyBank) common::piggyBankBought();
    showStoreGoods(*goods);
}

// What the player sees of a product just credited, beside the displays that follow the goods; its
// goods are stored already.
void ShopLayer::showStoreGoods(const store::ProductGoods& goods) {
    // The item is filled again so that it shows the tier now on offer, not the one just bought.
    if (goods.starterPackTier > 0) {
        showNode(coinPage_->find("action_node/scrollview"), true);
        updateShopContent();
    }
    if (goods.firstPurchase) hideFirstPurchaseItem();
    // The piggy bank's own panel has already taken over, so no statistics, tip or further panel
    // follow from here.
    if (goods.piggyBank) return;
    if (goods.statistics) sendStatistics(goods.statistics);
    if (goods.successPanel >= 0) {
        // The panel shows the coins of a gift pack when it is closed.
        showLayerPurchaseSuccessful(goods.successPanel);
    } else if (goods.coins > 0) {
        // The owner may leave a tip empty; calling an empty std::function would throw.
        if (tips_.coinsGot) tips_.coinsGot(goods.coins);
    }
    if (goods.extraCoinsOffer)
        scheduleOnce([this](float) { extraCoins_->showExtraCoinsLayer(); }, kExtraCoinsDelay, "extra_coins");
}

// Shrinking and fading run side by side for half a second. The layout is worked out afterwards,
// because updateShowItemPos stops the item's actions and sets its scale and opacity back, which
// would cut the effect short.
void ShopLayer::hideFirstPurchaseItem() {
    engine::Node* item = coinPage_->find(itemPath(store::kFirstPurchaseItem));
    if (!item) return;
    item->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(kBadgeFadeSeconds, kBadgeShrunkScale),
                                engine::FadeOut::create(kBadgeFadeSeconds)}),
         engine::CallFunc::create([this] { updateShowItemPos(); })}));
}

// A tier gives the same number of each booster, so one value fills all six counters. The coin text
// has a scale of its own per tier.
void ShopLayer::updateShopContent() {
    const store::StarterPackTier tier = store::offeredStarterPackTier();
    const std::string path = itemPath(store::kStarterPackItem);
    coinPage_->setText(path + "/coin_num", times("x%d", tier.coins));
    if (engine::Node* coins = coinPage_->find(path + "/coin_num")) coins->setScale(tier.coinScale);
    for (const char* count :
         {"refresh_num", "joker_num", "undo_num", "flip_num", "extra_num", "add_joker_num"}) {
        coinPage_->setText(path + "/" + count, times("x%d", tier.boostersEach));
    }
    coinPage_->setText(path + "/btn_buy/num", dollars(tier.price));
}

// Lays out the optional items from two stored flags: first purchase and piggy bank shown once. It
// can run at any moment, even during the fade of hideFirstPurchaseItem: the actions are stopped
// first, then scale and opacity return to full, so a half-faded item is never left behind.
void ShopLayer::updateShowItemPos() {
    const store::CoinPageLayout layout =
        store::coinPageLayout(common::getDefaultBool(common::key::kFirstPurchase),
                              common::getDefaultBool(common::key::kPiggyBankShownOnce));
    if (engine::Node* first = coinPage_->find(itemPath(store::kFirstPurchaseItem))) {
        first->stopAllActions();
        first->setVisible(layout.firstPurchaseShown);
        first->setScale(1.0f);
        first->setOpacity(255);
        first->setPositionX(layout.firstPurchaseX);
    }
    showPiggyBankItem(layout.piggyBankShown);
    if (auto* view = dynamic_cast<engine::ScrollView*>(coinPage_->find("action_node/scrollview"))) {
        // The scrolling area follows the layout, since its size depends on which optional items
        // are shown.
        view->setInnerContainerSize({layout.contentWidth, layout.contentHeight});
    }
}

// The button holds the amount twice, in a normal and a gray text, and exactly one is visible. From
// kPiggyBankBuyableFrom coins on, that count included, the normal one shows and the button works.
// The red icon appears at kPiggyBankCapacity.
void ShopLayer::showPiggyBankItem(bool shown) {
    const std::string path = itemPath(store::kPiggyBankItem);
    showNode(coinPage_->find(path), shown);
    if (!shown) return;
    const int piggyCoins = common::playerGoods().count(goods::Good::kPiggyBankCoins);
    const bool buyable = piggyCoins >= goods::kPiggyBankBuyableFrom;
    coinPage_->setText(path + "/mub_1", std::to_string(piggyCoins));
    coinPage_->setText(path + "/btn_buy/mub_1", std::to_string(piggyCoins));
    coinPage_->setText(path + "/btn_buy/mub_gray", std::to_string(piggyCoins));
    showNode(coinPage_->find(path + "/btn_buy/mub_1"), buyable);
    showNode(coinPage_->find(path + "/btn_buy/mub_gray"), !buyable);
    if (auto* buy = dynamic_cast<engine::Widget*>(coinPage_->find(path + "/btn_buy")))
        buy->setEnabled(buyable);
    showNode(coinPage_->find(path + "/icon_red"), piggyCoins >= goods::kPiggyBankCapacity);
}

// Panels count from 0 but their nodes from 1, so panel 2 shows sprite_items_3 and hides the other
// five. The number is kept for onBtnOkTouch, which needs it to know what to display. A number
// outside 0..5 changes nothing.
void ShopLayer::showLayerPurchaseSuccessful(int panel) {
    if (panel < 0 || panel >= kSuccessPanelCount) return;
    successPanelNumber_ = panel;
    for (int item = 1; item <= kSuccessPanelCount; ++item) {
        showNode(successPanel_->find("action_node/sprite_items_" + std::to_string(item)), item == panel + 1);
    }
    successPanel_->show();
}

void ShopLayer::onBtnOkTouch() {
    successPanel_->hide();
    const int panel = successPanelNumber_;
    if (panel == 0) return;
    // The panel's goods were credited with the purchase: its coins show now.
    goods::ChangeNotice shown;
    // Panels 1 to 3 announce coins, panel 4 the fireworks and panel 5 both; panel 0 has already
    // returned. The notice only refreshes displays and credits nothing.
    if (panel >= kFireworksPanel) shown.goods.push_back({goods::Good::kFireworks, goods::Shown::kAtOnce});
    if (panel != kFireworksPanel) shown.goods.push_back({goods::Good::kCoins, goods::Shown::kCountingUp});
    common::showGoodsChange(shown);
    if (panel == kFireworksPanel) return;
    if (tips_.coinsGot) tips_.coinsGot(store::productGoods(kFirstGiftPackProduct + panel)->coins);
}

// Jumps to the balance and ends a running count, as shown and target become equal.
void ShopLayer::showGold() {
    shownGold_ = targetGold_ = common::playerGoods().count(goods::Good::kCoins);
    countingGold_ = false;
    showCoinsOnPages();
}

// Leaves shownGold_ alone, so the count goes on from the number on screen: with 100 shown and a
// balance of 600, the counter runs from 100 to 600. A call during a count just moves the target.
void ShopLayer::easeShowGold() {
    targetGold_ = common::playerGoods().count(goods::Good::kCoins);
    countingGold_ = true;
}

void ShopLayer::updateEaseShowGold(float dt) {
    // Has to stay ahead of the early return: purchases are checked even while no counter is
    // running.
    checkBoughtItem(dt);
    if (!countingGold_) return;
    shownGold_ = common::nextShownGold(shownGold_, targetGold_);
    // The count ends on the frame that reaches the target, and that last figure is still written
    // to the pages below.
    countingGold_ = shownGold_ != targetGold_;
    showCoinsOnPages();
}

// Both pages get the number whether or not they are open, so a page that opens during a count
// already shows the current figure.
void ShopLayer::showCoinsOnPages() {
    boosterPage_->setText(kCoinCounter, std::to_string(shownGold_));
    coinPage_->setText(kCoinCounter, std::to_string(shownGold_));
}
