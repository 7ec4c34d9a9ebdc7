// The level map as a player meets it: which levels are open, where the light is, the panel a tap
// opens, and a drag that turns the page instead.

#include "map/level_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/profile.h"
#include "engine/core/director.h"
#include "engine/core/headless_loop.h"
#include "engine/core/test_driver.h"
#include "tests/app/app_fixture.h"

namespace {

using StarList = std::vector<std::pair<int, int>>;  // level, best stars

// Drives the real map scene through a headless loop. Star counts go into the profile first, then
// the scene is built and run, and the helpers look its nodes up by name.
class LevelLayerTest : public app::testing::AppTest {
  protected:
    // The scene files come with the sources (the tests run from the source tree).
    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("res", true);
    }

    // Writes only the levels listed; any other level keeps what the profile already holds, so
    // tests that show several maps call openProfile before each. The stars must be stored before
    // createScene, as nothing tells the map of a change afterwards. An entryLevel of 0 enters
    // without a level.
    LevelLayer* showMap(const StarList& stars, int entryLevel = 0, bool fromStartup = true) {
        for (auto [level, count] : stars) common::setDefaultInt(common::key::kLevelStars.at(level), count);
        engine::RefPtr<engine::Scene> scene =
            LevelLayer::createScene({.level = entryLevel, .afterLoading = fromStartup});
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        engine::Director::getInstance()->runWithScene(scene);
        engine::HeadlessLoop::advance(0.1);
        return scene->findLayer<LevelLayer>();
    }
    static engine::Node* item(LevelLayer* map, int level) {
        return map->findChildRecursive("level_" + std::to_string(level));
    }
    // A missing child counts as not shown, so a false result alone does not prove that the child
    // exists.
    static bool shows(LevelLayer* map, int level, const char* child) {
        engine::Node* node = item(map, level)->findByPath(std::string("btn_level/") + child);
        return node && node->isVisible();
    }
    // World coordinates, which is what the drag starts from; they have to be read again for each
    // new map.
    static engine::Vec2 buttonCentre(LevelLayer* map, int level) {
        return item(map, level)->getChildByName("btn_level")->getWorldPosition();
    }
    engine::TestDriver driver_;
};

// The open and locked lists are samples of levels, while the light is checked on every level.
struct OpenCase {
    const char* what;
    StarList stars;
    int light;  // the level carrying the light, 0 for none
    std::vector<int> open;
    std::vector<int> locked;
};

// The current level is the one after the highest level passed, whatever gaps lie below it. With 1,
// 2 and 7 passed the light is on 8, and 5 is open though it has no stars. With all 220 passed
// there is no next level, so no button is lit.
TEST_F(LevelLayerTest, LevelsUpToTheCurrentOneAreOpenAndItCarriesTheLight) {
    StarList everyLevel;
    for (int level = 1; level <= 220; ++level) everyLevel.emplace_back(level, 1);
    const OpenCase cases[] = {
        {"a fresh profile", {}, 1, {1}, {2, 21, 22, 220}},
        {"a gap: level 7 passed, 3 to 6 not", {{1, 3}, {2, 1}, {7, 2}}, 8, {1, 5, 8}, {9, 22}},
        {"every level passed", everyLevel, 0, {1, 211, 220}, {}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        openProfile();
        LevelLayer* map = showMap(c.stars);
        ASSERT_NE(map, nullptr);
        for (int level = 1; level <= 220; ++level) {
            // The light is a child that only the current level's item has, so its presence is
            // tested rather than its visibility.
            const bool lit = item(map, level)->getChildByName("level_light") != nullptr;
            EXPECT_EQ(lit, level == c.light) << "light on " << level;
        }
        for (int level : c.open) {
            EXPECT_FALSE(shows(map, level, "sprite_lock")) << level;
            EXPECT_TRUE(shows(map, level, "num")) << level;
        }
        for (int level : c.locked) {
            EXPECT_TRUE(shows(map, level, "sprite_lock")) << level;
            EXPECT_FALSE(shows(map, level, "num")) << level;
            EXPECT_FALSE(shows(map, level, "game_level_star")) << level;
        }
    }
}

// Levels 1 to 4 hold 3, 2, 1 and 0 stars, which is 4 - level. The star on level 5 puts level 4
// behind the current level, so it is an open button with no stars rather than a locked one.
TEST_F(LevelLayerTest, AButtonShowsTheBestStarsOfItsLevel) {
    LevelLayer* map = showMap({{1, 3}, {2, 2}, {3, 1}, {4, 0}, {5, 1}});
    ASSERT_NE(map, nullptr);
    const char* kStars[] = {"game_level_star", "game_level_star1", "game_level_star2"};
    for (int level = 1; level <= 4; ++level) {
        const int stars = 4 - level;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(shows(map, level, kStars[k]), k < stars) << level << " star " << k;
    }
}

// A finger that barely moved taps; one that dragged the page, however little it turned, does not.
TEST_F(LevelLayerTest, ADragThatStartsOnALevelButtonOpensNoPanel) {
    struct Case {
        float dx;
        int page;
        bool panel;
    };
    // The cases bracket two limits: a move of 8 still taps and one of 30 no longer does; a drag of
    // 70 falls back to page 0 and one of 400 turns to page 1.
    const Case cases[] = {{0, 0, true}, {-8, 0, true}, {-30, 0, false}, {-70, 0, false}, {-400, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        openProfile();
        LevelLayer* map = showMap({});
        ASSERT_NE(map, nullptr);
        const engine::Vec2 from = buttonCentre(map, 1);
        driver_.drag(from, {from.x + c.dx, from.y}, 0.3);
        // Leaves time for the page to come to rest and for a panel to open; checked sooner, a
        // panel that opens late could go unnoticed.
        engine::HeadlessLoop::advance(1.0);
        EXPECT_EQ(map->currentPage(), c.page);
        EXPECT_EQ(map->shownDialogName(), c.panel ? "target" : "");
        EXPECT_EQ(map->targetLevel(), c.panel ? 1 : 0);
    }
}

// Levels 14 and 15 sit on either side of the change of look. Each piece of both looks is checked
// on both levels, so the hard look cannot simply lie on top of the common one. Since every name
// must be visible on one of the two levels, a renamed node fails as well.
TEST_F(LevelLayerTest, TheTargetPanelOfAHardLevelWearsTheHardLook) {
    for (auto [level, hard] : {std::pair{14, false}, std::pair{15, true}}) {
        SCOPED_TRACE(level);
        openProfile();
        LevelLayer* map = showMap({{14, 1}}, level, false);
        ASSERT_NE(map, nullptr);
        // Level 14's star flies into the chest first.
        engine::HeadlessLoop::advance(4.0);
        EXPECT_EQ(map->shownDialogName(), "target");
        auto visible = [map](const char* name) {
            engine::Node* node = map->findChildRecursive(name);
            return node && node->isVisible();
        };
        EXPECT_EQ(visible("sprite_hard_bg"), hard);
        EXPECT_EQ(visible("game_target_common_hard"), hard);
        EXPECT_EQ(visible("game_target_bg"), !hard);
        EXPECT_EQ(visible("game_target_common"), !hard);
    }
}

TEST_F(LevelLayerTest, ThePageShownIsStoredAsCurpage) {
    LevelLayer* map = showMap({}, 0, true);
    ASSERT_NE(map, nullptr);
    // The page buttons are numbered from 1 and the pages from 0, so button 6 leads to page 5.
    driver_.tap(map->findChildRecursive("btn_page_index6"));
    engine::HeadlessLoop::advance(1.0);
    EXPECT_EQ(map->currentPage(), 5);
    // Stored as soon as the page has turned, while the map is still up; nothing has to close
    // first.
    EXPECT_EQ(common::getDefaultInt(common::key::kCurPage), 5);
}

}  // namespace
