// Level set-up and the per-frame tick.

#include "table/game_layer.h"

#include "common/base/random.h"
#include "common/effects.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/log.h"
#include "engine/studio/cs_loader.h"
#include "engine/ui/animation.h"
#include "engine/ui/model.h"
#include "engine/ui/skeleton_animation.h"
#include "engine/ui/sprite_frame.h"
#include "host/host_bridge.h"
#include "hud/free_gift.h"
#include "hud/game_ui_layer.h"
#include "shop/quick_buy_prop.h"
#include "table/add_reserve_dialog.h"
#include "table/cards_cache.h"
#include "table/store_dialogs.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Local orders of the layer's children: the background is added at 0, so cards, display, bonus
// labels and dialogs stack above it in that order.
constexpr int kCardLayerOrder = 1;
constexpr int kDisplayOrder = 2;
constexpr int kBonusLayerOrder = 3;
constexpr int kDialogOrder = 5;
// The coin page opens over the quick purchase when the coins are short.
constexpr int kStoreOrder = 6;
constexpr float kDealDelay = 1.0f;

// Each name serves twice: as the placeholder node in the background scene and as the base name of
// the skeleton's files.
constexpr const char* kBackgroundSkeletons[] = {"water",  "plant1", "plant2", "plant4",
                                                "plant3", "plant5", "plant6"};
constexpr Vec2 kFishStart{1380, 380};
constexpr Vec2 kFishEnd{-150, 380};

}  // namespace

// Answers null when the layer cannot be built, so the caller gets either a scene with a table in
// it or none.
engine::RefPtr<engine::Scene> GameLayer::createScene(const TableStart& start) {
    auto layer = create(start);
    if (!layer) return nullptr;
    auto scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

engine::RefPtr<GameLayer> GameLayer::create(const TableStart& start) {
    return engine::makeRef<GameLayer>(start);
}

// Builds the level in an order its parts depend on: controller, dialogs, display, deal, card
// sprites, then the helpers that refer to the dealt table. Most missing pieces of decoration are
// tolerated, but without the display the set-up fails.
bool GameLayer::init(const TableStart& start) {
    setContentSize(engine::Director::kDesignSize);
    // Comes first because level(), the card scale, the star scores and the offers used below are
    // read from the controller.
    controller_ =
        std::make_unique<TableController>(start, records_, common::playerGoods(), common::gameRandom());
    sendLevelStartMessage();
    cardBackType_ = common::getDefaultInt(common::key::kCardBackType);
    // The level's own dialogs (achievements, result, free gift, quit, piggy bank, store) are built
    // here, hidden, as each of them arrives; the add-reserve dialog and the quick purchase are here.
    auto dialog = AddReserveDialog::create([this] { onBtnBuyAddReserveTouch(); },
                                           [this] { onBtnCloseAddReserveNodeTouch(); });
    // The table can be played without this dialog: the pointer is then left alone, and
    // isAddReserveDialogOpen() tests it before use.
    if (dialog) {
        addReserveDialog_ = dialog.get();
        addChild(dialog, kDialogOrder);
    }
    // The piggy bank and the store first: the window named while one of them lies over the quick
    // purchase or the result is theirs.
    addPiggyBankDialogs();
    addStoreDialogs(this, windows_, kStoreOrder, ui::OwnerScreen::kTable);
    quickBuyProp_ = windows_.attach(this, QuickBuyProp::create(), kDialogOrder);
    addQuitDialog();
    addAchievementDialog();
    addBoosterUnlockedDialog();
    addResultDialog();
    addFreeGift();
    addBackground();
    addCardLayer();
    addPerfectEffects();
    // The deal that follows asks the display where the stock, waste and reserve lie, so there is
    // no going on without it.
    if (!addDisplay()) return false;
    // From here on the table and flights_ exist. The fireworks and the guides below take
    // references to them and cannot be built earlier.
    initStatus();
    createCardSprites();
    addFireworksRockets();
    addGuides();
    addWinSkeleton();
    // The rules have dealt the table by now; this starts the visible deal one second later, while
    // the counters already show the starting values.
    scheduleOnce([this](float) { dealCards(); }, kDealDelay, "deal");
    showStartCounters();
    listenToTouches();
    windows_.listenToBackKey(this, [this] { onKeyReleased(); });
    observeBoosterRequests();
    observeCoinsAndBoosters();
    observeAchievementBadges();
    // The per-frame tick uses fireworks_ and bonuses_ without a null test, so both must have been
    // built by the time it starts.
    scheduleUpdate();
    return true;
}

// The channel's listeners capture this layer, so they have to go before it does. The director is
// reached through peek(), whose answer is tested because there may be none left at teardown.
GameLayer::~GameLayer() {
    engine::EventChannel::getInstance()->removeListeners(this);
    // The game speed belongs to the deal; a table torn down mid-deal must not leave it raised.
    if (dealing_ && engine::Director::peek()) engine::Director::peek()->setTimeScale(1.0f);
}

void GameLayer::sendLevelStartMessage() {
    sendHostMessage(host::levelStarted(level()));
    common::preloadSound("sound/Setcard");
}

// The background is decoration: when its scene file does not load, the table goes without it, the
// fish and the skeletons.
void GameLayer::addBackground() {
    auto background = engine::CSLoader::createNode("layer_bg_game.csb");
    if (!background) return;
    addChild(background, 0);
    for (const char* name : {"sprite_bg1", "particle_1", "particle_2"}) {
        if (engine::Node* node = background->getChildByName(name)) node->setGlobalZOrder(-6);
    }
    for (const char* name : {"particle_1", "particle_2"}) {
        if (engine::Node* node = background->getChildByName(name)) node->setLocalZOrder(10);
    }
    // The mask's global order of -2 puts it in front of the backdrop, particles, fish and
    // skeletons at -6, yet still behind nodes at the default 0.
    if (engine::Node* mask = background->getChildByName("sprite_mask")) mask->setGlobalZOrder(-2);
    addSwimmingFish(background);
    for (const char* name : kBackgroundSkeletons) addBackgroundSkeleton(background, name);
}

void GameLayer::addSwimmingFish(engine::Node* background) {
    // The frames have to be in the cache before the animation and the sprite can be made from
    // their names.
    if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fishes.plist")) return;
    engine::Animation* swim = common::addForwardAndReverseAnimation("fishes", 3, 0.2f, "fishes");
    auto fish = engine::Sprite::createWithSpriteFrameName("fishes1.png");
    if (!swim || !fish) return;
    fish->setPosition(kFishStart);
    fish->setOpacity(80);
    fish->setScale(0.85f);
    fish->setGlobalZOrder(-6);
    background->addChild(fish, 10);
    fish->runAction(engine::Repeat::create(engine::Animate::create(swim), 30));
    // One crossing covers 1530 units (from x 1380 to -150) in 32 seconds, about 48 a second. The
    // fish is hidden for the 0.01 second jump back, so its return is not seen, and then the
    // crossing starts over.
    fish->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveTo::create(32, kFishEnd), engine::Hide::create(),
                                  engine::MoveTo::create(0.01f, kFishStart), engine::Show::create()})));
}

// The placeholder from the scene file gives the position alone; the skeleton is added beside it,
// not under it. A missing placeholder or skeleton file skips this one and leaves the others.
void GameLayer::addBackgroundSkeleton(engine::Node* background, const std::string& name) {
    engine::Node* place = background->getChildByName(name);
    if (!place) return;
    const std::string dir = "skeleton/in_the_game_bg/";
    auto skeleton = engine::SkeletonAnimation::create(dir + name + ".json", dir + name + ".atlas");
    if (!skeleton) return;
    skeleton->setPosition(place->getPosition());
    skeleton->setGlobalZOrder(-6);
    skeleton->setAnimation(0, "animation", true);
    background->addChild(skeleton, 10);
}

void GameLayer::addCardLayer() {
    auto cards = engine::Node::create();
    // A plain pointer is enough here, as the layer holds the node as its child from the next line
    // on.
    cardLayer_ = cards.get();
    addChild(cards, kCardLayerOrder);
}

void GameLayer::addPerfectEffects() {
    // In the order of the suits; each node is named after its scene file.
    constexpr const char* kEffects[] = {"node_pefect_spade", "node_pefect_heart", "node_pefect_club",
                                        "node_pefect_diamand"};
    // The index is the suit, so the names above must keep the suits' order, and perfectEffects_
    // must not have more entries than there are names. A scene file that fails to load leaves its
    // suit's entry as it was.
    for (size_t suit = 0; suit < perfectEffects_.size(); ++suit) {
        auto effect = engine::CSLoader::createAnimatedNode(std::string(kEffects[suit]) + ".csb");
        if (!effect.root) continue;
        // Held at the first frame and hidden until a perfect effect is to be played.
        effect.timeline->gotoFrameAndPause(0);
        effect.root->setVisible(false);
        effect.root->setName(kEffects[suit]);
        cardLayer_->addChild(effect.root, 1000);
        perfectEffects_[suit] = {effect.root.get(), effect.timeline};
    }
}

// Hands the display what it needs to know about the level up front, since the table is not dealt
// yet. False means that no display exists, and init() gives up with it.
bool GameLayer::addDisplay() {
    GameUISetup setup;
    setup.level = level();
    setup.skipIntro = controller_->start().skipHudIntro;
    setup.cardScale = controller_->cardScale();
    setup.starScores = {controller_->starScores().one, controller_->starScores().two,
                        controller_->starScores().three};
    setup.offersTurnovers = controller_->offersTurnovers();
    setup.showFireworks = common::getDefaultBool(common::key::kShowFireWorks);
    setup.showVideoOffers = common::getDefaultBool(common::key::kShowAsd);
    auto display = GameUILayer::create(this, setup);
    if (!display) {
        engine::log("game: the head-up display could not be built");
        return false;
    }
    ui_ = display.get();
    addChild(display, kDisplayOrder);
    // There is no deck to count before the deal, so the stock shows 0 until showStartCounters()
    // puts in the real number.
    ui_->showDeckNum(0);
    return true;
}

// The order is fixed: the table does not exist before deal(), the flights refer to that table, and
// the bonus labels refer to the flights.
void GameLayer::initStatus() {
    controller_->deal(tableLayout());
    flights_ = std::make_unique<CardFlights>(table(), controller_->cardScale());
    bonuses_ = std::make_unique<BonusLabels>(*this, kBonusLayerOrder, *flights_);
}

// Describes the table in the rules' own terms: card size from the model, scale from the
// controller, piles from the display, which must therefore exist. The reserve slots are left out
// because deal() sets them. If the card model cannot be had, the card size stays at the layout's
// default.
rules::TableLayout GameLayer::tableLayout() const {
    rules::TableLayout layout;
    if (auto model = engine::ModelCache::getInstance()->getModel(table::CardsCache::kCardModel)) {
        layout.cardSize = {model->size.width, model->size.height};
    }
    layout.cardScale = controller_->cardScale();
    auto pile = [](Vec2 p) { return rules::Vec2{p.x, p.y}; };
    layout.piles = {pile(ui_->stockPosition()), pile(ui_->wastePosition()), pile(ui_->reservePosition())};
    return layout;
}

// Needs a dealt table, as it reads the stock, turnovers, score and combo from the rules' state;
// coins and boosters come from the player's goods.
void GameLayer::showStartCounters() {
    updateCardsNumState();
    ui_->changeRefreshNum(state().turnoversLeft);
    if (!table().canAddReserveSlot()) ui_->hideAddExtraButton();
    ui_->showGameScore({state().score, state().comboChain});
    ui_->showGold(common::playerGoods().count(goods::Good::kCoins));
    showBoosterCounts();
}

// The store and the other screens change coins and boosters in the profile and say so.
void GameLayer::observeCoinsAndBoosters() {
    // Both coin events read the same balance: the first shows it at once, the second lets the
    // counter run up to it. The listeners are registered under this layer, which is how the
    // destructor finds them.
    auto* channel = engine::EventChannel::getInstance();
    channel->listen<events::ShowCoinBalance>(
        this, [this] { ui_->showGold(common::playerGoods().count(goods::Good::kCoins)); });
    channel->listen<events::CountToCoinBalance>(
        this, [this] { ui_->easeShowGold(common::playerGoods().count(goods::Good::kCoins)); });
    channel->listen<events::BoostersChanged>(this, [this] { showBoosterCounts(); });
}

// The listener takes its priority from the card layer's place in the scene, so displays and
// dialogs drawn above the cards are asked first. Answering true claims the touch, and with
// swallowing on it goes no further down.
void GameLayer::listenToTouches() {
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](const engine::Touch& touch) {
        handleTouchBegan(touch.getLocation());
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener_, cardLayer_);
}

// Rockets are turned from the distance they moved since the last frame, so this has to run on each
// one. The free gift is the one part here that may be absent.
void GameLayer::update(float dt) {
    controller_->elapse(dt);
    fireworks_->turnRockets();
    updateHintTimer(dt);
    bonuses_->follow();
    if (freeGift_) freeGift_->checkVideoIsWatched(dt);
}

void GameLayer::addFireworksRockets() {
    Fireworks::Hits hits;
    hits.single = [this](int card) { takeSingleCard(card); };
    // The pair is taken through the player's own selection, so it scores as the player's match.
    hits.pair = [this](rules::CardPair pair) {
        tapCard(pair.first);
        tapCard(pair.second);
    };
    // A table the fireworks cleared stays over.
    hits.done = [this] { ready_ = state().tableCount > 0; };
    // The fireworks keep a reference to the flights to look up where the target cards rest, so
    // flights_ must not be replaced while fireworks_ is in use.
    fireworks_ = std::make_unique<Fireworks>(*this, *flights_, std::move(hits));
}

void GameLayer::addGuides() {
    guides_ = std::make_unique<TutorialGuides>(*this, level(), table());
}

void GameLayer::showStuckTableGuide() {
    // Passes the jokers owned, not jokersShown(), so a bonus joker still flying to its button
    // already counts.
    guides_->showStuckTableGuide(controller_->boosterCount(goods::Good::kJokers),
                                 controller_->boosterCount(goods::Good::kShuffles));
}

// Asks for the whole table to be at rest: one open card still in flight is enough for false, even
// if the others have landed. Covered cards are not looked at, but the tops of the waste and the
// reserve are.
bool GameLayer::takesTapsOnOpenCards() const {
    if (!ready_ || dealing_) return false;
    const rules::StageState& table = state();
    for (int i = 0; i < table.cardCount(); ++i) {
        if (table.cards[i].openOnTable() && flights_->isBusy(i)) return false;
    }
    return !flights_->isBusy(table.pileTop(rules::kOnWaste)) &&
           !flights_->isBusy(table.pileTop(rules::kOnReserve));
}

bool GameLayer::isAddReserveDialogOpen() const {
    return addReserveDialog_ && addReserveDialog_->isShown();
}

bool GameLayer::isQuickBuyOpen() const {
    return quickBuyProp_ && quickBuyProp_->isShown();
}

// The level's other dialogs (store, achievements, quit, result, free gift) count once attached to
// `windows_`; the add-reserve dialog is not one of them.
bool GameLayer::isWindowOpen() const {
    return windows_.isWindowOpen();
}

engine::Sprite3D* GameLayer::cardSprite(int index) const {
    // flights_ is null until initStatus() has run, so a question asked before the deal gets null,
    // not a crash.
    return flights_ ? flights_->sprite(index) : nullptr;
}

Vec2 GameLayer::cardScreenPosition(int index) const {
    // A card without a sprite answers a default position, so callers who must tell the two apart
    // should ask cardSprite() first.
    engine::Sprite3D* sprite = cardSprite(index);
    return sprite ? sprite->getWorldPosition() : Vec2{};
}

Vec2 GameLayer::stockScreenPosition() const {
    return ui_->stockPosition();
}

void GameLayer::updateCardsNumState() {
    // The rules keep the six counters right after every change; the display shows the stock.
    ui_->showDeckNum(state().stockCount);
}
