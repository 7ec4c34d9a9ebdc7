#pragma once
// A map entered as the result dialog's buttons enter it, on the real scene files, with the clock
// fixed.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/base/clock.h"
#include "common/profile.h"
#include "engine/core/director.h"
#include "engine/core/headless_loop.h"
#include "engine/core/test_driver.h"
#include "map/level_layer.h"
#include "tests/app/app_fixture.h"
#include "tests/engine/services/temp_dir.h"

namespace map_testing {

using StarList = std::vector<std::pair<int, int>>;  // level, best stars

// The node at `path` anywhere below the running scene ("level_top_ui_box/star_num").
inline engine::Node* node(const std::string& path) {
    return engine::TestDriver().find("*/" + path);
}
inline bool shown(const std::string& path) {
    engine::Node* found = node(path);
    return found && found->isVisibleInTree();
}

class MapEntryTest : public app::testing::AppTest {
  protected:
    static constexpr int kNow = 1'700'000'000;

    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("res", true);
        common::setClock(kNow);
    }
    void TearDown() override {
        common::setClock(std::nullopt);
        AppTest::TearDown();
    }

    // A profile of its own for each case of a table: the profile of a run is one file.
    void freshProfile() {
        ++profileCount_;
        reopenProfile();
    }
    static void giveStars(const StarList& stars) {
        for (auto [level, count] : stars) common::setDefaultInt(common::key::kLevelStars.at(level), count);
    }
    // The case's profile opened afresh, as the next run of the game opens it.
    void reopenProfile() {
        engine::SettingsStore::setInstance(nullptr);
        const std::string file = profiles_.file("case" + std::to_string(profileCount_) + ".sqlite");
        engine::SettingsStore::setInstance(engine::SettingsStore::open(file));
        ASSERT_NE(engine::SettingsStore::getInstance(), nullptr);
    }
    // The map, running, at the moment of its entry; `chestStars` fly into the chest.
    LevelLayer* enter(int entryLevel, bool fromStartup, bool afterWinClose, int chestStars = 0) {
        engine::RefPtr<engine::Scene> scene = LevelLayer::createScene({.level = entryLevel,
                                                                       .afterLoading = fromStartup,
                                                                       .wonLevelClosed = afterWinClose,
                                                                       .chestStars = chestStars});
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        engine::Director::getInstance()->runWithScene(scene);
        elapsed_ = 0;
        return scene->findLayer<LevelLayer>();
    }
    // Runs the clock on to `seconds` after the entry.
    void advanceTo(double seconds) {
        if (seconds > elapsed_) engine::HeadlessLoop::advance(seconds - elapsed_);
        elapsed_ = std::max(elapsed_, seconds);
    }
    static int intKey(const common::IntKey& key) { return common::getDefaultInt(key); }

    engine::TestDriver driver_;
    double elapsed_ = 0;

  private:
    engine::testing::TempDir profiles_;
    int profileCount_ = 0;
};

}  // namespace map_testing
