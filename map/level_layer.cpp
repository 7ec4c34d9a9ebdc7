/*
 * Sets up the map screen, keeps it moving frame by frame and hands over to the level's scene when
 * Play is pressed. init() creates the controller, builds the scene, picks the page, runs the entry
 * sequence and schedules the updates last. The controller map_ holds the state of the target panel
 * and the boosters, while this layer shows that state and writes the choices to the profile. A
 * level starts through showTargetNode(); Play then closes the panel, blocks touches and, after a
 * short delay, replaces the scene.
 */
#include "map/level_layer.h"

#include "common/base/clock.h"
#include "common/button_feedback.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/layer_bg.h"
#include "common/level_stars.h"
#include "common/numbers.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/event_dispatcher.h"
#include "engine/studio/cs_loader.h"
#include "host/host_bridge.h"
#include "hud/display_text.h"
#include "hud/free_gift.h"
#include "map/target_layer.h"
#include "table/game_layer.h"

namespace {

// Above the touch guard at 5, so the panel gets its touches while the guard swallows those for the
// map, and below the booster tips at 9, which open over it.
constexpr int kTargetOrder = 8;
constexpr int kBlockerOrder = 100;
// The timeline of "scene_level.csb" loops over its first 81 frames.
constexpr int kSceneLoopEnd = 80;
// The moment between Play and the fade: the panel's closing and the button's sound are seen through.
constexpr float kPlayDelay = 0.33f;

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer::createScene(const common::MapEntry& entry) {
    auto layer = create(entry);
    if (!layer) return nullptr;
    auto scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

engine::RefPtr<LevelLayer> LevelLayer::create(const common::MapEntry& entry) {
    return engine::makeRef<LevelLayer>(entry);
}

// The listeners capture this layer and the channel is shared, so they must go with the layer or a
// later event would call into a destroyed object.
LevelLayer::~LevelLayer() {
    engine::EventChannel::getInstance()->removeListeners(this);
}

// The controller is set before buildScene(), which asks it for the current level and loads the
// stored boosters into it. Returns false when the scene file or the pages can't be built.
bool LevelLayer::init(const common::MapEntry& entry) {
    setContentSize(engine::Director::kDesignSize);
    // Retry comes back for the same level: the map opens where the player left it.
    map_ = levelmap::MapController(entry, common::currentLevel(),
                                   common::getDefaultBool(common::key::kRetryBack));
    if (!buildScene()) return false;
    // Cleared only after the controller has read it, so the next entry is no retry unless the flag
    // is set again.
    common::setDefaultBool(common::key::kRetryBack, false);

    storedPage_ = common::getDefaultInt(common::key::kCurPage);
    pages_->setCurrentPageIndex(map_.startPage(storedPage_));
    // Page indices start at 0 and page points at 1: index 0 marks point 1, index 10 marks point
    // 11.
    changePagePoint(pages_->getCurrentPageIndex() + 1);
    runEntrySequence();

    windows_.listenToBackKey(this, [this] { onKeyReleased(); });
    listenToPageTurns();
    auto* channel = engine::EventChannel::getInstance();
    channel->listen<events::ShowCoinBalance>(this, [this] { showGold(); });
    channel->listen<events::CountToCoinBalance>(this, [this] { easeShowGold(); });
    observeEntryEvents();
    // After the music starts, which sets a volume of its own: the player's volume holds from the
    // first map on, not only from the second.
    common::playBgMusic();
    common::setMusicVal(common::getDefaultFloat(common::key::kMusicVal));
    common::setSoundEffectVal(common::getDefaultFloat(common::key::kSoundVal));
    scheduleUpdate();
    return true;
}

bool LevelLayer::buildScene() {
    if (auto background = common::LayerBG::create(common::LayerBG::Kind::kLevelMap)) addChild(background);
    engine::CSLoader::AnimatedScene scene = engine::CSLoader::createAnimatedNode(kSceneFile);
    if (!scene.root) return false;
    // A plain pointer, kept alive by the child added next; find() goes through it, so the build
    // steps below depend on it.
    scene_ = scene.root.get();
    addChild(scene.root);
    scene.timeline->gotoFrameAndPlay(0, kSceneLoopEnd, true);
    buildStatusBar();
    hideSettingsBadge();
    buildMetaButtons();
    buildPages();
    // Unlike the optional dialogs, the pages are required: init() uses them without a null check.
    if (!pages_) return false;
    buildPagePoints();
    // The store first, then the dialogs that open over the target panel, so that the one in front
    // is named.
    addStore();
    buildLives();
    buildBoosters();
    buildTargetPanel();
    buildEntryPieces();
    buildMetaDialogs();
    buildPiggyBank();
    buildDailyBonus();
    initOffers();
    initGifts();
    watchLanguage();
    return true;
}

engine::Node* LevelLayer::find(const std::string& path) const {
    return scene_->findByPath(path);
}

engine::Node* LevelLayer::statusBar(const std::string& path) const {
    return find("level_all/level/status_bar/" + path);
}

void LevelLayer::buildStatusBar() {
    setDisplayText(statusBar("num_stars"), std::to_string(common::totalLevelStars()));
    showGold();
}

// The settings button's badge counts new games of the promotion feed; it shows once the feed tells.
void LevelLayer::hideSettingsBadge() {
    if (engine::Node* hint = find("btn_setting/hint")) hint->setVisible(false);
}

void LevelLayer::buildTargetPanel() {
    auto panel = TargetLayer::create([this] { onBtnPlayTouch(); }, [this] { hideTargetNode(); },
                                     [this](int k) { onBtnBoostTouch(k); });
    target_ = windows_.attach(this, panel, kTargetOrder);
}

// The controller may refuse the level, and then nothing opens. The 0 passed to
// showBoostBtnStatus() redraws every booster rather than a single one.
void LevelLayer::showTargetNode(int level) {
    if (!target_ || !map_.openTarget(level)) return;
    target_->show(level);
    showBoostBtnStatus(0);
}

// The controller's state is closed even when no panel is showing, because the touch guard reads
// that state and not the panel.
void LevelLayer::hideTargetNode() {
    map_.closeTarget();
    if (target_ && target_->isShown()) target_->hide();
}

void LevelLayer::onBtnPlayTouch() {
    hideTargetNode();
    common::setDefaultBool(common::key::kRetryBack, false);
    blockTouches();
    const int level = map_.targetLevel();
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPlayDelay), engine::CallFunc::create([this, level] {
             // Taken when the delay ends, not at the press, because taking the boosters also
             // clears their stored choices.
             const auto [turnover, reserve, jokers] = takeSelectedBoosters();
             engine::RefPtr<engine::Scene> table = GameLayer::createScene(
                 {.level = level, .extraTurnover = turnover, .extraReserve = reserve, .twoJokers = jokers});
             if (table) engine::Director::getInstance()->replaceScene(table.get(), kFadeSeconds);
         })}));
}

// From Play until the scene changes, no touch reaches the map or its dialogs.
void LevelLayer::blockTouches() {
    auto blocker = engine::Node::create();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](const engine::Touch&) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener.get(), blocker.get());
    addChild(blocker, kBlockerOrder);
}

void LevelLayer::onKeyReleased() {
    common::playSoundEffect("sound/Button");
    sendHostMessage(host::HostMessage::kExitGame);
}

void LevelLayer::update(float dt) {
    updatePagePoint();
    updateEaseShowGold();
    checkDailyVideo();
    updatePiggyButton();
    // Runs after the piggy bank button's update because the row is laid out by which buttons are
    // visible.
    updateRightBottomPos();
    updateOfferWindows(dt);
    checkGiftButtons();
    if (freeGift_) freeGift_->checkVideoIsWatched(dt);
}

void LevelLayer::showGold() {
    shownGold_ = targetGold_ = common::playerGoods().count(goods::Good::kCoins);
    countingGold_ = false;
    setDisplayText(statusBar("game_gold/num"), std::to_string(shownGold_));
}

// Only sets the goal; update() moves the number. With 500 shown and 600 owned, counting starts
// from 500, and a new call midway goes on from the number then shown.
void LevelLayer::easeShowGold() {
    targetGold_ = common::playerGoods().count(goods::Good::kCoins);
    countingGold_ = true;
}

// The flag drops on the step that reaches the target, but the text is still written afterwards, so
// the final amount is shown.
void LevelLayer::updateEaseShowGold() {
    if (!countingGold_) return;
    shownGold_ = common::nextShownGold(shownGold_, targetGold_);
    countingGold_ = shownGold_ != targetGold_;
    setDisplayText(statusBar("game_gold/num"), std::to_string(shownGold_));
}
