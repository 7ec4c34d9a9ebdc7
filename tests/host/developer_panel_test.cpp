// The developer panel of the desktop game: each line plays the host's part, a click on a line
// chooses it, and an open panel stays over whichever scene runs.

#include "host/developer_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "engine/services/settings_store.h"
#include "engine/ui/text.h"
#include "host/host_bridge.h"
#include "tests/engine/services/temp_dir.h"

namespace host {
namespace {

class DeveloperPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SettingsStore::setInstance(engine::SettingsStore::open(dir_.file("settings.sqlite")));
        resetHostFlags();
        setPurchaseKeeper(keep);
        engine::Director::reset();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        panel_ = DeveloperPanel::getInstance();
        if (!panel_->isOpen()) DeveloperPanel::toggle();
        driver_.advance(0.05);
    }
    void TearDown() override {
        engine::Director::reset();
        setPurchaseKeeper(nullptr);
        resetHostFlags();
        engine::SettingsStore::setInstance(nullptr);
    }
    // A click on the line of entry `index`, as the player makes it.
    void click(size_t index) {
        engine::Text* line = panel_->line(index);
        ASSERT_NE(line, nullptr);
        driver_.tapAt(line->getParent()->convertToWorldSpace(line->getPosition()) + engine::Vec2{20, 0});
    }

    // The products reported since the last look; the panel and the keeper share the game thread.
    static inline std::vector<int> kept_;
    static PurchaseReport keep(int product) {
        kept_.push_back(product);
        return PurchaseReport::kKept;
    }
    static std::vector<int> reported() { return std::exchange(kept_, {}); }

    engine::testing::TempDir dir_;
    DeveloperPanel* panel_ = nullptr;
    engine::TestDriver driver_;
};

TEST_F(DeveloperPanelTest, ListsTheVideoAndEveryProduct) {
    // Two video lines and 23 products; product p is on line p + 1.
    ASSERT_EQ(panel_->entries().size(), 25u);
    EXPECT_EQ(panel_->line(0)->getString(), "video ready: no");
    EXPECT_EQ(panel_->line(1)->getString(), "watch video");
    for (int product = 1; product <= 23; ++product) {
        EXPECT_EQ(panel_->line(product + 1)->getString(), "buy product " + std::to_string(product));
    }
}

TEST_F(DeveloperPanelTest, ClicksReportWhatTheHostWould) {
    click(0);
    EXPECT_TRUE(isVideoReady());
    EXPECT_EQ(panel_->line(0)->getString(), "video ready: yes");
    click(0);
    EXPECT_FALSE(isVideoReady());
    click(1);
    EXPECT_TRUE(isVideoWatched());
    click(2 + 4);   // product 5
    click(2 + 22);  // product 23
    EXPECT_EQ(reported(), (std::vector<int>{5, 23}));
}

TEST_F(DeveloperPanelTest, AClosedPanelTakesNoClick) {
    DeveloperPanel::toggle();
    EXPECT_FALSE(panel_->isOpen());
    click(2);
    EXPECT_TRUE(reported().empty());
}

TEST_F(DeveloperPanelTest, FollowsTheRunningSceneAcrossAChange) {
    auto next = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(next.get());
    driver_.advance(0.05);
    EXPECT_EQ(panel_->getParent(), next.get());
    click(2);
    EXPECT_EQ(reported(), std::vector<int>{1});
}

}  // namespace
}  // namespace host
