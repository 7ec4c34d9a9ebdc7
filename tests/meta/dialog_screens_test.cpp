// Each dialog drawn in an offscreen window as a player sees it, written as a PNG under the build's
// "screens" folder for a person to look at; the test checks that the panel was drawn over the shade.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/achievements.h"
#include "common/profile.h"
#include "engine/desktop/sdl_window.h"
#include "engine/ui/scroll_view.h"
#include "meta/achievement_layer.h"
#include "meta/evaluate_layer.h"
#include "meta/set_layer.h"
#include "tests/engine/desktop/screen_shot.h"
#include "tests/meta/dialog_fixture.h"

namespace meta::testing {
namespace {

namespace fs = std::filesystem;

class DialogScreensTest : public DialogTest {
  protected:
    // The dummy driver draws in process as the offscreen one does, without loading EGL, whose own
    // allocations LeakSanitizer would report.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void SetUp() override {
        DialogTest::SetUp();
        window_ = engine::SdlWindow::create();
        if (!window_) GTEST_SKIP() << "no window can be opened here";
        fs::create_directories(dir_);
    }
    void TearDown() override {
        window_.reset();
        DialogTest::TearDown();
    }

    // Writes the scene as `name`.png and gives back the colour at design point (x, y), y up.
    SDL_Color shoot(const std::string& name, int x, int y) {
        return engine::testing::shootAndReadPixel(*window_, scene_.get(), (dir_ / (name + ".png")).string(),
                                                  x, y);
    }
    static bool isPanel(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

    std::unique_ptr<engine::SdlWindow> window_;
    fs::path dir_ = fs::path(SOLITAIRE_BIN_DIR) / ".." / "screens";
};

TEST_F(DialogScreensTest, Achievements) {
    common::setDefaultInt(common::key::kGold, 1234);
    for (int i : {1, 2, 9, 10}) common::reachAchievementIfNone(i);
    common::collectAchievementReward(1, 5);
    build<AchievementLayer>()->show();
    driver_.advance(1.5);
    EXPECT_TRUE(isPanel(shoot("achievements", 640, 620)));
    // Further down: the purchase, the levels won with three stars and the first of the counts.
    auto* list = dynamic_cast<engine::ScrollView*>(driver_.find("*/scrollview"));
    ASSERT_NE(list, nullptr);
    list->setInnerContainerPosition({0, -1540});
    EXPECT_TRUE(isPanel(shoot("achievements_rows_8_to_11", 640, 620)));
}

TEST_F(DialogScreensTest, SettingsAndLanguages) {
    common::setDefaultBool(common::key::kSound, true);
    build<SetLayer>()->show();
    driver_.advance(1.5);
    EXPECT_TRUE(isPanel(shoot("settings", 640, 410)));
    tap("*/btn_language");
    driver_.advance(1.5);
    EXPECT_TRUE(isPanel(shoot("languages", 450, 150)));
}

TEST_F(DialogScreensTest, Rating) {
    build<EvaluateLayer>()->show();
    driver_.advance(1.5);
    EXPECT_TRUE(isPanel(shoot("rating", 640, 250)));
}

}  // namespace
}  // namespace meta::testing
