#pragma once
// The level map with the daily bonus and the piggy bank on it, headless: the game's content and a host
// that records what it is asked.

#include <string>

#include "common/base/clock.h"
#include "common/profile.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/headless_loop.h"
#include "engine/core/test_driver.h"
#include "host/desktop_host.h"
#include "map/level_layer.h"
#include "tests/app/app_fixture.h"
#include "tests/common/posted_events.h"

namespace rewards::testing {

class RewardMapTest : public app::testing::AppTest {
  protected:
    static constexpr int kNow = 1'700'000'000;

    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("res", true);
        host::resetHostFlags();
        host::setHostChannel(&host_);
        common::setClock(kNow);
        engine::EventChannel::getInstance()->setPostRecorder(
            [this](const engine::PostedEvent& posted) { posted_.push_back(posted); });
    }
    void TearDown() override {
        engine::EventChannel::getInstance()->setPostRecorder({});
        host::setHostChannel(nullptr);
        host::resetHostFlags();
        common::setClock(std::nullopt);
        AppTest::TearDown();
    }

    // Levels 1..`passed` with a star each and none after, so the player heads for level passed + 1.
    static void passLevels(int passed) {
        for (int level = 1; level <= kLevelsTouched; ++level)
            common::setDefaultInt(common::key::kLevelStars.at(level), level <= passed ? 1 : 0);
    }
    static constexpr int kLevelsTouched = 40;
    LevelLayer* showMap() {
        engine::RefPtr<engine::Scene> scene = LevelLayer::createScene(common::MapEntry::fromLoading());
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        engine::Director::getInstance()->runWithScene(scene);
        engine::HeadlessLoop::advance(0.1);
        return scene->findLayer<LevelLayer>();
    }
    engine::Node* node(const std::string& path) const { return driver_.find(path); }
    bool shown(const std::string& path) const {
        engine::Node* found = node(path);
        return found && found->isVisible();
    }
    // Taps the node and lets the game answer.
    void tap(const std::string& path, double seconds = 1.5) {
        ASSERT_NE(node(path), nullptr) << path;
        driver_.tap(node(path));
        driver_.advance(seconds);
    }
    static int gold() { return common::getDefaultInt(common::key::kGold); }

    engine::TestDriver driver_;
    host::DesktopHost host_;
    PostedEvents posted_;
};

}  // namespace rewards::testing
