#pragma once
// The store in a scene of its own on the content fixture, as the map holds it (a fixture that sets
// owner_ in its constructor gets the table's), with its coin and booster tips recorded instead of
// shown and the host's messages and the notifications posted kept for the test to read.

#include <vector>

#include "common/base/clock.h"
#include "common/ui/scene_windows.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "host/desktop_host.h"
#include "host/host_bridge.h"
#include "shop/shop_layer.h"
#include "tests/common/content_fixture.h"
#include "tests/common/posted_events.h"

namespace store::testing {

// The moment every store test runs at.
inline constexpr int kNow = 1'800'000'000;

class StoreTest : public common::testing::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        common::setClock(kNow);
        host::resetHostFlags();
        host::setHostChannel(&host_);
        engine::EventChannel::getInstance()->setPostRecorder(
            [this](const engine::PostedEvent& posted) { posted_.push_back(posted); });
        auto scene = engine::Scene::create();
        shop_ = ShopLayer::addTo(scene.get(), windows_, 1, owner_,
                                 {.coinsGot = [this](int coins) { coinTips_.push_back(coins); },
                                  .boostersGot = [this](int pack) { boosterTips_.push_back(pack); }});
        ASSERT_NE(shop_, nullptr);
        engine::Director::getInstance()->runWithScene(scene);
    }

    void TearDown() override {
        engine::Director::reset();
        engine::EventChannel::getInstance()->setPostRecorder(nullptr);
        host::setHostChannel(nullptr);
        host::resetHostFlags();
        ContentTest::TearDown();
    }

    // What the store posted, sent and tipped since the last call.
    void forgetEvents() {
        posted_.clear();
        coinTips_.clear();
        boosterTips_.clear();
        host_.takeEvents();
    }

    ui::OwnerScreen owner_ = ui::OwnerScreen::kLevelMap;
    ShopLayer* shop_ = nullptr;
    ui::SceneWindows windows_;
    engine::TestDriver driver_;
    host::DesktopHost host_;
    PostedEvents posted_;
    std::vector<int> coinTips_;
    std::vector<int> boosterTips_;
};

}  // namespace store::testing
