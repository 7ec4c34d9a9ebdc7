#pragma once
// What the start-up tests share: a fresh director, card cache and profile for each test, the game's
// content on the search paths (the committed "res" and the generated images), and a way to launch
// the game as the platform does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/loading_layer.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/headless_loop.h"
#include "engine/services/audio.h"
#include "engine/services/settings_store.h"
#include "engine/ui/sprite_frame.h"
#include "table/cards_cache.h"
#include "tests/engine/services/temp_dir.h"

namespace app::testing {

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        table::CardsCache::reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::AudioEngine::getInstance()->takeRecordedEvents();
        engine::FileUtils::getInstance()->setSearchPaths({"res", SOLITAIRE_GENERATED_RES});
        openProfile();
    }
    void TearDown() override {
        LoadingLayer::setNextScene(nullptr);
        engine::Director::reset();
        table::CardsCache::reset();
        engine::SettingsStore::setInstance(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    }

    // The store closes before it opens again, as at the next run of the game.
    void openProfile() {
        engine::SettingsStore::setInstance(nullptr);
        engine::SettingsStore::setInstance(engine::SettingsStore::open(profile_.file("settings.sqlite")));
        ASSERT_NE(store(), nullptr);
    }
    static engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

    static void launch() { ASSERT_TRUE(AppDelegate::applicationDidFinishLaunching()); }
    // The loading screen's layer while it is the running scene, else null.
    static LoadingLayer* loadingLayer() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<LoadingLayer*>(scene->getChildren().front().get());
    }

  private:
    engine::testing::TempDir profile_;
    std::vector<std::string> savedSearchPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
};

}  // namespace app::testing
