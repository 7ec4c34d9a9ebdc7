// The real game in a window on SDL's offscreen driver, photographed with --screenshot.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "level/level_tables.h"
#include "tests/engine/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, SDL_FreeSurface};
    // RGB at a design point (y up).
    std::array<int, 3> at(int x, int y) const {
        const auto* row =
            static_cast<const uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }
};

class ScreenshotTest : public ::testing::Test {
  protected:

    // Runs the game for `seconds` and returns its exit code. SDL's offscreen driver loads EGL, whose
    // own allocations LeakSanitizer reports after SDL unloads it, so leak checks are off for the child.
    int run(const std::string& extra, const fs::path& shot, double seconds) const {
        std::string command = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 '" SOLITAIRE_BIN_DIR
                              "/solitaire' --profile '" +
                              (dir_ / "profile").string() + "' " + extra + " --screenshot '" + shot.string() +
                              "' --after " + std::to_string(seconds) + " 2>/dev/null";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    Picture load(const fs::path& shot) const {
        Picture picture;
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        if (!loaded) return picture;
        picture.surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
        return picture;
    }

    // A directory of its own: the sanitized and the plain build (and other checkouts) run these
    // tests at the same time.
    engine::testing::TempDir temp_;
    fs::path dir_ = temp_.path();
};

TEST_F(ScreenshotTest, LevelOneAfterItsDealShowsTheNineCardsAndThePiles) {
    ASSERT_EQ(run("--level 1", dir_ / "before.png", 3.0), 0);  // the loading screen has just handed over
    ASSERT_EQ(run("--level 1", dir_ / "after.png", 14.0), 0);  // the deal is over
    Picture before = load(dir_ / "before.png"), after = load(dir_ / "after.png");
    ASSERT_TRUE(before.surface && after.surface);
    ASSERT_EQ(after.surface->w, 1280);
    ASSERT_EQ(after.surface->h, 720);

    std::string error;
    auto& tables = level::LevelTables::instance();
    ASSERT_TRUE(tables.loadFromFile(SOLITAIRE_SOURCE_DIR "/res/levels/levels.json", &error)) << error;
    const auto& layout = tables.rows(1).layout;
    ASSERT_EQ(level::tableCardCount(layout), 9);
    for (int record = 1; record <= 9; ++record) {
        int x = level::layoutField(layout, record, level::kFieldX);
        int y = level::layoutField(layout, record, level::kFieldY);
        EXPECT_NE(before.at(x, y), after.at(x, y)) << "card " << record << " at (" << x << ", " << y << ")";
    }
    // Every card came from the stock mark, where the rest of the stock still lies face down. By now
    // level 1's tutorial mask darkens all but the hinted pair: the backs are darker, still blue.
    int faceDownAtStock = 0;
    for (int x = 380; x < 560; x += 4) {
        auto [r, g, b] = after.at(x, 95);  // the piles lie along the bottom of the table
        faceDownAtStock += b > 2 * r && b > g;
    }
    EXPECT_GT(faceDownAtStock, 5);
}

TEST_F(ScreenshotTest, AnUnwritableFileFailsTheRun) {
    EXPECT_EQ(run("--level 1", dir_ / "no" / "such" / "dir.png", 0.1), 1);
}

}  // namespace
