// The map's achievements and settings buttons open their dialogs, the back key leaves the open dialog
// alone, and the achievements button's badge counts the rewards waiting.

#include <gtest/gtest.h>

#include <string>

#include "common/profile.h"
#include "engine/core/director.h"
#include "engine/core/headless_loop.h"
#include "engine/core/test_driver.h"
#include "engine/ui/text.h"
#include "map/level_layer.h"
#include "tests/app/app_fixture.h"

namespace {

// Each test opens a profile, writes what it needs into it and only then calls showMap, so the map
// is built from those values.
class LevelLayerMetaTest : public app::testing::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("res", true);
    }

    // Returns null when no scene could be made. The failure is recorded with EXPECT because ASSERT
    // cannot be used in a function that returns a value, so callers assert the pointer themselves.
    LevelLayer* showMap() {
        engine::RefPtr<engine::Scene> scene = LevelLayer::createScene(common::MapEntry::fromLoading());
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        engine::Director::getInstance()->runWithScene(scene);
        engine::HeadlessLoop::advance(0.5);
        // The layer belongs to the running scene, not to the caller: the pointer is good only
        // until another scene takes over.
        return scene->findLayer<LevelLayer>();
    }
    engine::Node* badge(LevelLayer* map) const { return map->findByPath("*/btn_achievement/hint"); }
    engine::TestDriver driver_;
};

TEST_F(LevelLayerMetaTest, TheButtonsOpenTheirDialogs) {
    const std::pair<const char*, const char*> kButtons[] = {{"btn_achievement", "achievements"},
                                                            {"btn_setting", "settings"}};
    for (auto [button, dialog] : kButtons) {
        // Each button gets its own profile and map, because the dialog opened in the previous
        // round is still up when that round ends.
        openProfile();
        LevelLayer* map = showMap();
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(driver_.tap(map->findByPath(std::string("*/") + button))) << button;
        driver_.advance(1.2);
        EXPECT_EQ(map->shownDialogName(), dialog);
        EXPECT_TRUE(map->isWindowOpen());
        driver_.pressBack();
        EXPECT_EQ(map->shownDialogName(), dialog) << "the back key waits for the dialog to close";
    }
}

// Two achievements stand at status 1, a reward waiting, so the badge reads 2. Collecting both has
// to hide it and pay 5 + 37 = 42 coins in all.
TEST_F(LevelLayerMetaTest, TheBadgeCountsRewardsWaitingAndGoesWhenTheyAreCollected) {
    openProfile();
    common::setDefaultInt(common::key::kAchievementStatus.at(1), 1);
    common::setDefaultInt(common::key::kAchievementStatus.at(3), 1);
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(badge(map), nullptr);
    EXPECT_TRUE(badge(map)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(badge(map)->getChildByName("num"))->getString(), "2");

    // Taken before the first reward, so the check at the end measures the gain whatever amount the
    // profile starts with.
    const int gold = common::getDefaultInt(common::key::kGold);
    driver_.tap(map->findByPath("*/btn_achievement"));
    driver_.advance(1.2);
    for (const char* row : {"Receive1", "Receive3"}) {
        driver_.tap(map->findByPath(std::string("*/") + row + "/btn_receive"));
        // Each reward gets 1.5 s to be paid before the next row is tapped or the badge is looked
        // at.
        driver_.advance(1.5);
    }
    EXPECT_FALSE(badge(map)->isVisible());
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), gold + 5 + 37);
}

// The badge node is there even with nothing to collect; it is hidden, not removed, hence the null
// check before the visibility check.
TEST_F(LevelLayerMetaTest, AFreshProfileShowsNoBadge) {
    openProfile();
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(badge(map), nullptr);
    EXPECT_FALSE(badge(map)->isVisible());
}

}  // namespace
