#include "map/level_layer.h"

#include <cstdio>

#include "common/base/clock.h"
#include "common/button_feedback.h"
#include "common/game_type.h"
#include "common/layer_bg.h"
#include "common/level_stars.h"
#include "common/lives.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/core/notification_center.h"
#include "engine/studio/cs_loader.h"
#include "engine/ui/widget.h"
#include "host/host_bridge.h"
#include "hud/display_text.h"
#include "map/target_layer.h"
#include "table/game_layer.h"

LevelLayer* LevelLayer::current_ = nullptr;

namespace {

// The time to the next life, "mm : ss".
std::string countdownText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", seconds / 60, seconds % 60);
    return text;
}

constexpr int kTargetOrder = 8;
constexpr int kBlockerOrder = 100;
// The timeline of "scene_level.csb" loops over its first 81 frames.
constexpr int kSceneLoopEnd = 80;
// The moment between Play and the fade: the panel's closing and the button's sound are seen through.
constexpr float kPlayDelay = 0.33f;

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer::createScene(int entryLevel, bool fromStartup, bool afterWinClose) {
    auto layer = create(entryLevel, fromStartup, afterWinClose);
    if (!layer) return nullptr;
    auto scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

engine::RefPtr<LevelLayer> LevelLayer::create(int entryLevel, bool fromStartup, bool afterWinClose) {
    return engine::makeRef<LevelLayer>(entryLevel, fromStartup, afterWinClose);
}

LevelLayer::~LevelLayer() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (current_ == this) current_ = nullptr;
}

LevelLayer* LevelLayer::current() {
    return current_;
}

bool LevelLayer::init(int entryLevel, bool fromStartup, bool afterWinClose) {
    setContentSize(engine::Director::kDesignSize);
    entryLevel_ = entryLevel;
    fromStartup_ = fromStartup;
    afterWinClose_ = afterWinClose;
    currentLevel_ = common::currentLevel();
    common::gameType = common::kGameTypeLevelMap;
    if (!buildScene()) return false;
    current_ = this;

    // Retry comes back for the same level: the map opens where the player left it.
    const bool retryBack = common::getDefaultBool(common::key::kRetryBack);
    common::setDefaultBool(common::key::kRetryBack, false);
    storedPage_ = common::getDefaultInt(common::key::kCurPage);
    pages_->setCurrentPageIndex(
        levelmap::startPage({entryLevel_, afterWinClose_, retryBack, storedPage_, currentLevel_}));
    changePagePoint(pages_->getCurrentPageIndex() + 1);
    // A level to go on with (Next, Retry) gets its target panel at once.
    if (entryLevel_ >= 1 && !afterWinClose_ && common::currentLives(common::getTimeSec()) > 0) {
        showTargetNode(entryLevel_);
    }

    windows_.listenToBackKey(this, [this] { onKeyReleased(); });
    auto* notifications = engine::NotificationCenter::getInstance();
    notifications->addObserver(this, "showmoney", [this](engine::Ref*) { showGold(); });
    notifications->addObserver(this, "easeshowmoney", [this](engine::Ref*) { easeShowGold(); });
    common::playBgMusic();
    scheduleUpdate();
    return true;
}

bool LevelLayer::buildScene() {
    if (engine::RefPtr<common::LayerBG> background = common::LayerBG::create()) addChild(background);
    engine::CSLoader::AnimatedScene scene = engine::CSLoader::createAnimatedNode(kSceneFile);
    if (!scene.root) return false;
    scene_ = scene.root.get();
    addChild(scene.root);
    scene.timeline->gotoFrameAndPlay(0, kSceneLoopEnd, true);
    buildStatusBar();
    wireMenuButtons();
    buildPages();
    if (!pages_) return false;
    buildPagePoints();
    buildTargetPanel();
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
    showLives();
    showGold();
    // The buy-lives dialog and the store come with the economy; until then the buttons say so.
    onButtonTapped(statusBar("game_level_heart/btn_add_lives"), [] {
        common::playSoundEffect("sound/Button");
        engine::log("level map: the buy-lives dialog is not built yet");
    });
    onButtonTapped(statusBar("btn_add_gold"), [] {
        common::playSoundEffect("sound/Button");
        engine::log("level map: the store is not built yet");
    });
}

// The dialogs behind these buttons arrive with their own screens; a press is heard and logged, and
// nothing pretends to open.
void LevelLayer::wireMenuButtons() {
    const std::pair<const char*, const char*> kWaiting[] = {
        {"btn_store", "the store"},
        {"btn_achievement", "the achievements"},
        {"btn_setting", "the settings"},
    };
    for (auto [path, what] : kWaiting) {
        onButtonTapped(find(path), [what = what] {
            common::playSoundEffect("sound/Button");
            engine::log("level map: %s dialog is not built yet", what);
        });
    }
    if (engine::Node* hint = find("btn_setting/hint")) hint->setVisible(false);
}

void LevelLayer::buildTargetPanel() {
    auto panel = TargetLayer::create([this] { onBtnPlayTouch(); }, [this] { hideTargetNode(); });
    target_ = windows_.attach(this, panel, kTargetOrder);
}

void LevelLayer::showTargetNode(int level) {
    if (!target_ || level < 1 || level > common::kLevelCount) return;
    targetLevel_ = level;
    target_->show(level);
}

void LevelLayer::hideTargetNode() {
    if (target_ && target_->isShown()) target_->hide();
}

void LevelLayer::onBtnPlayTouch() {
    hideTargetNode();
    common::setDefaultBool(common::key::kRetryBack, false);
    nottouch();
    const int level = targetLevel_;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPlayDelay), engine::CallFunc::create([level] {
             // The pre-level boosters arrive with their own dialogs; until then none is chosen.
             engine::RefPtr<engine::Scene> table = GameLayer::createScene(level, false, false, false, false);
             if (table) engine::Director::getInstance()->replaceScene(table.get(), kFadeSeconds);
         })}));
}

// From Play until the scene changes, no touch reaches the map or its dialogs.
void LevelLayer::nottouch() {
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
    sendMesseageToAndroid(25);
    sendMesseageToAndroid(2);
}

void LevelLayer::update(float /*dt*/) {
    updatePagePoint();
    showLives();
    updateEaseShowGold();
}

void LevelLayer::showLives() {
    const int now = common::getTimeSec();
    const int lives = common::currentLives(now);
    const bool full = lives >= common::kMaxLives;
    setDisplayText(statusBar("game_level_heart/num"), std::to_string(lives));
    if (engine::Node* sign = statusBar("game_level_heart/sprite_unlimited")) {
        sign->setVisible(common::hasUnlimitedLives(now));
    }
    if (engine::Node* text = statusBar("game_level_heart/text_full")) text->setVisible(full);
    if (engine::Node* time = statusBar("game_level_heart/num_time")) {
        time->setVisible(!full);
        if (!full) setDisplayText(time, countdownText(common::secondsToNextLife(now)));
    }
    if (auto* add = dynamic_cast<engine::Widget*>(statusBar("game_level_heart/btn_add_lives"))) {
        add->setEnabled(!full);
    }
}

std::string LevelLayer::livesText() const {
    const int now = common::getTimeSec();
    if (common::currentLives(now) >= common::kMaxLives) return "Full";
    return countdownText(common::secondsToNextLife(now));
}

void LevelLayer::showGold() {
    shownGold_ = targetGold_ = common::getDefaultInt(common::key::kGold);
    countingGold_ = false;
    setDisplayText(statusBar("game_gold/num"), std::to_string(shownGold_));
}

void LevelLayer::easeShowGold() {
    targetGold_ = common::getDefaultInt(common::key::kGold);
    countingGold_ = true;
}

void LevelLayer::updateEaseShowGold() {
    if (!countingGold_) return;
    shownGold_ = levelmap::nextShownGold(shownGold_, targetGold_);
    countingGold_ = shownGold_ != targetGold_;
    setDisplayText(statusBar("game_gold/num"), std::to_string(shownGold_));
}
