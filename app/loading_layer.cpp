/*
 * Shows the loading screen while the card cache fills step by step, then fades to the next scene.
 * init builds the screen and schedules the step; each step loads, updates the bar and, once the
 * cache reports all cards ready, stops the timer and changes the scene. The factory for that scene
 * is shared by all layers and has to be set before the last step.
 */
#include "app/loading_layer.h"

#include "common/layer_bg.h"
#include "common/profile.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/studio/cs_loader.h"
#include "table/cards_cache.h"

namespace app {

namespace {

constexpr const char* kLoadingStep = "loading_step";

// A static inside the function is built at first use, so the factory exists however early
// setNextScene is called.
LoadingLayer::SceneFactory& nextSceneFactory() {
    static LoadingLayer::SceneFactory factory;
    return factory;
}

engine::RefPtr<engine::Scene> makeNextScene() {
    if (const auto& factory = nextSceneFactory()) return factory();
    engine::log("loading done: no scene follows the loading screen, an empty one stands in");
    return engine::Scene::create();
}

}  // namespace

engine::RefPtr<engine::Scene> LoadingLayer::createScene() {
    engine::RefPtr<LoadingLayer> layer = create();
    if (!layer) return nullptr;
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

void LoadingLayer::setNextScene(SceneFactory factory) {
    nextSceneFactory() = std::move(factory);
}

bool LoadingLayer::init() {
    auto background = common::LayerBG::create(common::LayerBG::Kind::kLoadingScreen);
    // The background may be missing; the studio scene below may not.
    if (background) addChild(background);
    engine::RefPtr<engine::Node> sceneRoot = engine::CSLoader::createNode(kSceneFile);
    if (!sceneRoot) return false;
    addChild(sceneRoot);
    bar_ = dynamic_cast<engine::LoadingBar*>(sceneRoot->findChildRecursive("loading_bar"));
    percentText_ = dynamic_cast<engine::TextAtlas*>(sceneRoot->findChildRecursive("num_progress"));
    // The casts give null both for a missing child and for one of another type.
    if (!bar_ || !percentText_) {
        engine::log("%s: needs a progress bar \"loading_bar\" and a digit text \"num_progress\"", kSceneFile);
        return false;
    }
    showProgress(0);
    // Read once, so that every step fills and counts the same card back.
    cardBackType_ = common::getDefaultInt(common::key::kCardBackType);
    schedule([this](float) { loadOneCard(); }, 0, kLoadingStep);
    return true;
}

void LoadingLayer::loadOneCard() {
    auto* cache = table::CardsCache::getInstance();
    const bool allReady = cache->initOneCard(cardBackType_);
    // Multiplied before dividing: in integers the other order would show 0 until the last card.
    showProgress(cache->getLoadedCount(cardBackType_) * 100 / table::CardsCache::kCardCount);
    if (!allReady) return;
    // Stopped first, so that no further step can ask for the next scene again.
    unschedule(kLoadingStep);
    showNextScene();
}

void LoadingLayer::showProgress(int percent) {
    bar_->setPercent(static_cast<float>(percent));
    // The digit font draws its glyph for "/" as the percent sign.
    percentText_->setString(std::to_string(percent) + "/");
}

void LoadingLayer::showNextScene() {
    // The level map takes over here once it exists: LevelLayer::createScene(MapEntry::fromLoading()).
    engine::RefPtr<engine::Scene> next = makeNextScene();
    if (next) engine::Director::getInstance()->replaceScene(next, kFadeSeconds);
}

}  // namespace app
