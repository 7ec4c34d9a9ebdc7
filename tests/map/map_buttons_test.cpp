// The map's meta-game buttons as a player sees them (which show, where the bottom row puts them, the
// one light that turns) and the desktop's page turns by the arrow keys and the mouse wheel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/profile.h"
#include "engine/core/director.h"
#include "engine/core/headless_loop.h"
#include "engine/core/test_driver.h"
#include "engine/services/audio.h"
#include "host/host_bridge.h"
#include "map/level_layer.h"
#include "tests/app/app_fixture.h"

namespace {

class MapButtonsTest : public app::testing::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("res", true);
        host::setHostChannel(&host_);
    }
    void TearDown() override {
        host::onVideoStatus(0);
        host::setHostChannel(nullptr);
        AppTest::TearDown();
    }

    // The map after a first frame, with levels 1..passed won.
    LevelLayer* showMap(int passed = 0, int entryLevel = 0) {
        for (int level = 1; level <= passed; ++level)
            common::setDefaultInt(common::key::kLevelStars.at(level), 1);
        engine::RefPtr<engine::Scene> scene =
            LevelLayer::createScene({.level = entryLevel, .afterLoading = entryLevel == 0});
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        engine::Director::getInstance()->runWithScene(scene);
        engine::HeadlessLoop::advance(0.1);
        return scene->findLayer<LevelLayer>();
    }
    static bool shown(LevelLayer* map, const std::string& path) {
        engine::Node* node = map->findChildRecursive(path);
        return node && node->isVisible();
    }
    static float xOf(LevelLayer* map, const std::string& name) {
        return map->findChildRecursive(name)->getPositionX();
    }

    struct HostLog : host::HostChannel {
        void sendMessage(int code) override { messages.push_back(code); }
        void sendStatistics(const std::string&) override {}
        void openUrl(const std::string&) override {}
        std::vector<int> messages;
    } host_;
    engine::TestDriver driver_;
};

TEST_F(MapButtonsTest, TheRatingButtonWaitsForLevelNineAndGoesOnceRated) {
    struct Case {
        const char* what;
        int passed;
        bool rated;
        bool shown;
    };
    const Case cases[] = {
        {"current level 8", 7, false, false},
        {"current level 9", 8, false, true},
        {"rated already", 30, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openProfile();
        common::setDefaultBool(common::key::kRateClick, c.rated);
        LevelLayer* map = showMap(c.passed);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(shown(map, "btn_good"), c.shown);
    }
}

// The free gift shows while ads may show here and the host has a video; on the left it follows the
// starter pack, which a fresh profile is offered.
TEST_F(MapButtonsTest, TheFreeGiftShowsWhileAdsAreAllowedAndAVideoIsReady) {
    for (bool allowed : {false, true}) {
        openProfile();
        common::setDefaultBool(common::key::kShowAsd, allowed);
        host::onVideoStatus(allowed ? 1 : 0);
        LevelLayer* map = showMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(shown(map, "btn_gift"), allowed);
        ASSERT_TRUE(shown(map, "btn_starter_pack"));
        EXPECT_FLOAT_EQ(xOf(map, "btn_starter_pack"), 217.76f);
        if (allowed) {
            EXPECT_FLOAT_EQ(xOf(map, "btn_gift"), 346.27f);
        }
    }
}

// The piggy bank and the daily bonus are shown by their own rules; the row follows on the next frame.
TEST_F(MapButtonsTest, TheBottomRowMakesRoomForThePiggyBankAndTheDailyBonus) {
    // The piggy bank shows once level 6 is passed or the bank was offered, the daily bonus from
    // level 9 on; the daily bonus without the piggy bank cannot happen (map_layout_test has the rule
    // for every count).
    struct Case {
        int passed;
        bool piggyOffered;
        bool piggy, daily;
        float storeX;
        float dailyX;
    };
    const Case cases[] = {{4, false, false, false, 1000, 1207.11f},
                          {4, true, true, false, 880, 1207.11f},
                          {10, false, true, true, 775, 1102.11f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        openProfile();
        common::setDefaultBool(common::key::kPiggyBankOffered, c.piggyOffered);
        LevelLayer* map = showMap(c.passed);
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(shown(map, "btn_piggy_bank"), c.piggy);
        ASSERT_EQ(shown(map, "btn_daily"), c.daily);
        EXPECT_FLOAT_EQ(xOf(map, "btn_store"), c.storeX);
        EXPECT_FLOAT_EQ(xOf(map, "btn_setting"), c.storeX + 216.83f);
        if (c.daily) {
            EXPECT_FLOAT_EQ(xOf(map, "btn_daily"), c.dailyX);
        }
    }
}

// Of the shown buttons exactly one wears its light, and it turns.
TEST_F(MapButtonsTest, OneShownButtonWearsTheTurningLight) {
    common::setDefaultBool(common::key::kShowAsd, true);
    host::onVideoStatus(1);
    LevelLayer* map = showMap(10);  // every button with a light shows
    ASSERT_NE(map, nullptr);
    std::vector<std::string> lit;
    engine::Node* light = nullptr;
    for (const char* button : {"btn_starter_pack", "btn_gift", "btn_good", "btn_daily", "btn_piggy_bank"}) {
        engine::Node* candidate = map->findChildRecursive(button)->getChildByName("sp_rotate_light");
        ASSERT_NE(candidate, nullptr) << button;
        if (candidate->isVisible()) {
            lit.emplace_back(button);
            light = candidate;
        }
    }
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_TRUE(shown(map, lit.front())) << lit.front();
    const float before = light->getRotation();
    engine::HeadlessLoop::advance(1.5);
    EXPECT_NEAR(light->getRotation() - before, 90, 1);  // a full turn takes 6 s
}

TEST_F(MapButtonsTest, TheRankingListAsksTheHost) {
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    driver_.tap(map->findChildRecursive("btn_ranking_list"));
    EXPECT_EQ(host_.messages, (std::vector<int>{101}));
}

// The player's volumes hold from the first map on: starting the music must not leave its own volume
// for the first visit only. With the music switched off it stays silent.
TEST_F(MapButtonsTest, TheStoredVolumesAreAppliedOnEveryEntry) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    for (bool music : {false, true}) {
        SCOPED_TRACE(music);
        openProfile();
        audio->stopBackgroundMusic();
        common::setDefaultFloat(common::key::kMusicVal, 0.3f);
        common::setDefaultFloat(common::key::kSoundVal, 0.4f);
        common::setDefaultBool(common::key::kMusic, music);
        for (int entry = 1; entry <= 2; ++entry) {
            ASSERT_NE(showMap(), nullptr);
            EXPECT_FLOAT_EQ(audio->effects().getVolume(), 0.4f) << entry;
            EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.3f) << entry;
            EXPECT_EQ(audio->isBackgroundMusicPlaying(), music) << entry;
        }
    }
}

TEST_F(MapButtonsTest, ArrowKeysAndTheWheelTurnThePagesButNotUnderAWindow) {
    using engine::KeyCode;
    struct Case {
        const char* what;
        int startPage;
        bool targetOpen;
        std::vector<KeyCode> keys;
        std::vector<float> wheel;
        int page;
    };
    const Case cases[] = {
        {"right", 0, false, {KeyCode::Right}, {}, 1},
        {"right twice, in one move", 0, false, {KeyCode::Right, KeyCode::Right}, {}, 2},
        {"left from the first page", 0, false, {KeyCode::Left}, {}, 0},
        {"right from the last page", 10, false, {KeyCode::Right}, {}, 10},
        {"up and down are no page keys", 3, false, {KeyCode::Up, KeyCode::Down}, {}, 3},
        {"the wheel towards the player", 3, false, {}, {-1}, 4},
        {"the wheel away from the player", 3, false, {}, {1}, 2},
        {"touchpad fractions", 3, false, {}, {-0.5f, -0.5f}, 4},
        {"the target panel is open", 3, true, {KeyCode::Right}, {-1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openProfile();
        common::setDefaultInt(common::key::kCurPage, c.startPage);
        LevelLayer* map = showMap();
        ASSERT_NE(map, nullptr);
        if (c.targetOpen) map->showTargetNode(1);
        for (KeyCode key : c.keys) driver_.pressKey(key);
        for (float dy : c.wheel) driver_.scroll(dy);
        engine::HeadlessLoop::advance(1.0);
        EXPECT_EQ(map->currentPage(), c.page);
        EXPECT_EQ(common::getDefaultInt(common::key::kCurPage), c.page);
    }
}

}  // namespace
