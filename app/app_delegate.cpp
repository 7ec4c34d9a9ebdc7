#include "app/app_delegate.h"

#include "app/loading_layer.h"
#include "common/first_run.h"
#include "common/goods_store.h"
#include "common/i18n.h"
#include "common/profile.h"
#include "common/profile_keys.h"
#include "common/sound.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/ui/sprite_frame.h"

namespace app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// The design resolution (1280 x 720, stretched to the screen) is the director's own, the backend
// supplies the view before launch finishes, and the launcher has put the content on the search paths;
// what is left to set is the pace and the fonts.
void setUpEngine() {
    engine::Director::getInstance()->setAnimationInterval(kFrameSeconds);
    I18N::useGameFontStandIn();
}

// The choice is not written back: "language" stays -1 ("follow the system") until the player picks.
void chooseLanguage(std::optional<int> forThisRun) {
    I18N::LanguageId = I18N::startupLanguage(forThisRun, common::getDefaultInt(common::key::kLanguage),
                                             I18N::desktopLocale());
}

// The sea creatures of the shared background.
void loadBackgroundSpriteSheets() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("jellyfish.plist");
    frames->addSpriteFramesWithFile("fishes.plist");
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    setUpEngine();
    common::initFirstRunProfile();
    common::preloadLaunchSoundEffects();
    chooseLanguage(languageForThisRun_);
    common::addEnterTimes();
    // A purchase an older build left uncredited joins the pending list the store credits on the map.
    common::playerGoods().purchases().adoptSingleSlot();
    // The host's reports are written straight into that list from here on.
    common::acceptPurchaseReports();
    loadBackgroundSpriteSheets();
    engine::RefPtr<engine::Scene> loading = LoadingLayer::createScene();
    if (!loading) {
        engine::log("start-up: the loading screen could not be built");
        return false;
    }
    engine::Director::getInstance()->runWithScene(loading);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}

}  // namespace app
