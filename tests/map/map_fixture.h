#pragma once
// A level map shown headless on a profile of its own, with a set clock, the sounds and the
// notifications recorded, and its widgets reached by name as a player would see them.

#include <string>
#include <vector>

#include "common/base/clock.h"
#include "common/profile.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/headless_loop.h"
#include "engine/core/test_driver.h"
#include "engine/services/audio.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "hud/display_text.h"
#include "map/level_layer.h"
#include "tests/app/app_fixture.h"
#include "tests/common/posted_events.h"

namespace levelmap::testing {

inline constexpr int kNow = 1'700'000'000;

class MapTest : public app::testing::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("res", true);
        common::setClock(kNow);
        engine::EventChannel::getInstance()->setPostRecorder(
            [this](const engine::PostedEvent& posted) { posted_.push_back(posted); });
    }
    void TearDown() override {
        engine::EventChannel::getInstance()->setPostRecorder(nullptr);
        common::setClock(std::nullopt);
        AppTest::TearDown();
    }

    // A map created as the result dialog or the loading screen creates it, its first frames played.
    // No stars fly into the chest, so that a target panel opens at once (tests/map/entry_* play the
    // flight).
    LevelLayer* showMap(int entryLevel = 0, bool fromStartup = true) {
        common::setDefaultBool(common::key::kSound, true);
        engine::RefPtr<engine::Scene> scene =
            LevelLayer::createScene({.level = entryLevel, .afterLoading = fromStartup});
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        engine::Director::getInstance()->runWithScene(scene);
        engine::HeadlessLoop::advance(1.2);
        posted_.clear();
        engine::AudioEngine::getInstance()->takeRecordedEvents();
        return scene->findLayer<LevelLayer>();
    }
    // Presses a button and lets its dialog open (or close).
    void tap(const std::string& path) {
        engine::Node* node = driver_.find(path);
        ASSERT_NE(node, nullptr) << path;
        driver_.tap(node);
        engine::HeadlessLoop::advance(1.2);
    }
    std::string text(const std::string& path) const { return displayText(driver_.find(path)); }
    bool visible(const std::string& path) const {
        engine::Node* node = driver_.find(path);
        return node && node->isVisible();
    }
    bool enabled(const std::string& path) const {
        auto* widget = dynamic_cast<engine::Widget*>(driver_.find(path));
        return widget && widget->isEnabled();
    }
    // The effects played since the last look, by the names the game gave them.
    static std::vector<std::string> sounds() {
        std::vector<std::string> played;
        for (const engine::AudioEvent& event : engine::AudioEngine::getInstance()->takeRecordedEvents()) {
            if (event.kind != engine::AudioEvent::Kind::PlayEffect) continue;
            played.push_back(event.name.substr(0, event.name.rfind(".ogg")));
        }
        return played;
    }
    static void setLives(int lastHeart, int lastHeartTime, int unlimit = 0) {
        common::setDefaultInt(common::key::kLastHeart, lastHeart);
        common::setDefaultInt64(common::key::kLastHeartTime, lastHeartTime);
        common::setDefaultInt64(common::key::kUnlimit, unlimit);
    }

    engine::TestDriver driver_;
    PostedEvents posted_;
};

}  // namespace levelmap::testing
