#include "hud/settings_bar.h"

#include <string>

#include "common/button_feedback.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/director.h"
#include "engine/studio/cs_loader.h"
#include "host/host_bridge.h"
#include "hud/display_text.h"

namespace {

constexpr const char* kSceneFile = "layer_game_setting.csb";
constexpr int kOpenStart = 0, kOpenEnd = 35;
constexpr int kCloseStart = 80, kCloseEnd = 117;

}  // namespace

engine::RefPtr<SettingsBar> SettingsBar::create(Presses presses) {
    return engine::makeRef<SettingsBar>(std::move(presses));
}

bool SettingsBar::init(Presses presses) {
    auto scene = engine::CSLoader::createAnimatedNode(kSceneFile);
    if (!scene.root) return false;
    scene_ = scene.root.get();
    timeline_ = scene.timeline;
    addChild(scene.root);
    timeline_->gotoFrameAndPause(kOpenStart);
    presses_ = std::move(presses);

    wire("action_node/btn_setting", [this] { presses_.open(); });
    wire("action_node/bar/btn_setting", [this] { presses_.close(); });
    wire("action_node/bar/btn_setting_achievements", [this] { presses_.achievements(); });
    wire("action_node/bar/btn_quit_level", [this] { presses_.quit(); });
    wire("action_node/bar/btn_setting_sound", [this] { onBtnSoundTouch(); });
    wire("action_node/bar/btn_setting_music", [this] { onBtnMusicTouch(); });
    wire("action_node/bar/btn_more_game", [this] { onBtnMoreTouch(); });
    // The store opens from here once it exists; the language is chosen on the map only.
    wire("action_node/bar/btn_setting_store", [] {});
    wire("action_node/bar/btn_setting_language", [] {});
    showSwitch("btn_setting_sound", common::getDefaultBool(common::key::kSound));
    showSwitch("btn_setting_music", common::getDefaultBool(common::key::kMusic));
    listenToTouchesOutside();
    return true;
}

engine::Node* SettingsBar::find(const char* path) const {
    return scene_->findByPath(path);
}

// Every button of the bar clicks first.
void SettingsBar::wire(const char* path, std::function<void()> action) {
    onButtonTapped(find(path), [action = std::move(action)] {
        common::playSoundEffect("sound/Button");
        action();
    });
}

// The panel's listener lies behind the bar's buttons and in front of everything else on screen: while
// the bar is open, a touch that no button takes stops here, and one outside the panel closes it.
void SettingsBar::listenToTouchesOutside() {
    engine::Node* panel = find("action_node/bar/bg");
    if (!panel) return;
    outsideListener_ = engine::EventListenerTouchOneByOne::create();
    outsideListener_->setSwallowTouches(true);
    outsideListener_->onTouchBegan = [this, panel](const engine::Touch& touch) {
        if (!open_) return false;
        if (!panel->getWorldBoundingBox().containsPoint(touch.getLocation())) presses_.close();
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        outsideListener_, panel);
}

void SettingsBar::open() {
    open_ = true;
    timeline_->gotoFrameAndPlay(kOpenStart, kOpenEnd, false);
}

void SettingsBar::close() {
    open_ = false;
    timeline_->gotoFrameAndPlay(kCloseStart, kCloseEnd, false);
}

void SettingsBar::showBadge(const char* button, int count) {
    engine::Node* holder = std::string(button) == "btn_setting"
                               ? find("action_node/btn_setting")
                               : find(("action_node/bar/" + std::string(button)).c_str());
    engine::Node* badge = holder ? holder->getChildByName("hint") : nullptr;
    if (!badge) return;
    badge->setVisible(count >= 1);
    setDisplayText(badge->getChildByName("num"), std::to_string(count));
}

void SettingsBar::showSwitch(const char* button, bool on) {
    engine::Node* node = find(("action_node/bar/" + std::string(button)).c_str());
    if (!node) return;
    if (engine::Node* shownOn = node->getChildByName("on")) shownOn->setVisible(on);
    if (engine::Node* shownOff = node->getChildByName("off")) shownOff->setVisible(!on);
}

// Effects read the switch as they play, so the next one already obeys it.
void SettingsBar::onBtnSoundTouch() {
    showSwitch("btn_setting_sound", common::flipSwitch(common::key::kSound, common::key::kSoundVal));
}

void SettingsBar::onBtnMusicTouch() {
    showSwitch("btn_setting_music", common::flipSwitch(common::key::kMusic, common::key::kMusicVal));
    common::playBgMusic();
}

// The promotion panel shows the other games once it exists; until then the host lists them.
void SettingsBar::onBtnMoreTouch() {
    sendHostMessage(host::HostMessage::kShowMoreGames);
}
