// Draws small scenes through the real SDL renderer and checks the pixels that come out.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/scene.h"
#include "engine/desktop/sdl_window.h"
#include "engine/ui/clipping_node.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/sprite3d.h"

namespace engine {
namespace {

struct Pixel {
    int r, g, b;
};

class RendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // In-process pictures use the dummy driver: the offscreen driver loads EGL, whose own
        // allocations LeakSanitizer reports after SDL unloads it. The game's screenshot test runs the
        // real binary on the offscreen driver.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        FileUtils::getInstance()->addSearchPath(SOLITAIRE_SOURCE_DIR "/res");
        FileUtils::getInstance()->addSearchPath(SOLITAIRE_GENERATED_RES, true);
    }
    void SetUp() override {
        window_ = SdlWindow::create();
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        shot_ = (std::filesystem::temp_directory_path() /
                 ("renderer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  ".png"))
                    .string();
    }
    void TearDown() override {
        window_.reset();
        Director::reset();
        if (!HasFailure()) std::filesystem::remove(shot_);  // kept for a look when a test fails
    }

    // Draws the scene once and keeps the picture.
    void render(Scene* scene) {
        window_->requestScreenshot(shot_);
        window_->present(scene);
        ASSERT_EQ(window_->screenshotResult(), SdlWindow::Screenshot::Written);
        if (picture_) SDL_FreeSurface(picture_);
        SDL_Surface* loaded = IMG_Load(shot_.c_str());
        ASSERT_NE(loaded, nullptr);
        picture_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(picture_->w, 1280);
        ASSERT_EQ(picture_->h, 720);
    }
    // A pixel at a design point (y up).
    Pixel at(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(picture_->pixels) + (719 - y) * picture_->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }
    ~RendererTest() override {
        if (picture_) SDL_FreeSurface(picture_);
    }

    static RefPtr<Scene> feltScene() {
        auto scene = Scene::create();
        scene->addChild(LayerColor::create({20, 120, 40, 255}));
        return scene;
    }
    static Sprite3D* addCard(Node* parent, int code, Vec2 at, Vec3 rotation) {
        auto card = Sprite3D::create("card/card1.c3b");
        EXPECT_NE(card, nullptr);
        for (auto& mesh : card->getMeshes()) mesh.setVisible(mesh.getName() == "a" + std::to_string(code));
        card->setPosition(at);
        card->setRotation3D(rotation);
        parent->addChild(card);
        return card;
    }
    static bool isFelt(Pixel p) { return p.r == 20 && p.g == 120 && p.b == 40; }
    static bool isLightFace(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 190; }
    static bool isBlueBack(Pixel p) { return p.b > p.r + 40 && p.b > p.g; }

    std::unique_ptr<SdlWindow> window_;
    std::string shot_;
    SDL_Surface* picture_ = nullptr;
};

TEST_F(RendererTest, CardFaceShowsAtItsPlaceOnTheFelt) {
    auto scene = feltScene();
    addCard(scene, 1, {300, 360}, {0, 0, 0});
    render(scene);
    // The ace's face is a light card with a small dark pip in the middle; sample beside the pip.
    EXPECT_TRUE(isLightFace(at(300 - 30, 360 + 45)));
    EXPECT_TRUE(isFelt(at(300, 360 + 80))) << "the card is 128 high: nothing above its top edge";
    EXPECT_TRUE(isFelt(at(100, 100)));
}

TEST_F(RendererTest, TurningAboutYShowsTheBackPastNinetyDegrees) {
    struct Case {
        float degrees;
        bool back;
    };
    for (Case c : {Case{0, false}, Case{60, false}, Case{100, true}, Case{180, true}, Case{280, false}}) {
        auto scene = feltScene();
        addCard(scene, 1, {640, 360}, {0, c.degrees, 0});
        render(scene);
        Pixel p = at(640, 360 + 40);  // near edge-on a card is only a few pixels wide
        EXPECT_EQ(isBlueBack(p), c.back) << c.degrees << " degrees: " << p.r << "," << p.g << "," << p.b;
        Director::reset();
    }
}

TEST_F(RendererTest, HigherCardsDrawOverLowerOnesWhateverTheTreeOrder) {
    auto scene = feltScene();
    Sprite3D* high = addCard(scene, 1, {640, 360}, {0, 0, 0});
    high->setPositionZ(50);
    Sprite3D* low = addCard(scene, 1, {660, 360}, {0, 180, 0});  // a back, added later, lying lower
    low->setPositionZ(5);
    render(scene);
    EXPECT_TRUE(isLightFace(at(640, 360 + 45))) << "the face-up card lies on top";
    EXPECT_TRUE(isBlueBack(at(660 + 40, 360))) << "the back shows where the upper card does not cover it";
}

TEST_F(RendererTest, ClippingNodeShowsItsContentOnlyInsideTheStencilOrOutsideWhenInverted) {
    for (bool inverted : {false, true}) {
        auto scene = feltScene();
        auto stencil = LayerColor::create({255, 255, 255, 255}, {640, 720});  // the left half
        auto clipper = ClippingNode::create(stencil);
        clipper->setInverted(inverted);
        clipper->addChild(LayerColor::create({200, 0, 0, 255}));
        scene->addChild(clipper);
        render(scene);
        Pixel left = at(300, 360), right = at(1000, 360);
        EXPECT_EQ(left.r == 200, !inverted) << "inverted " << inverted;
        EXPECT_EQ(right.r == 200, inverted) << "inverted " << inverted;
        EXPECT_TRUE(isFelt(inverted ? left : right));
        Director::reset();
    }
}

TEST_F(RendererTest, OpacityCascadesIntoThePicture) {
    auto scene = feltScene();
    auto layer = LayerColor::create({220, 220, 220, 255}, {200, 200});
    auto parent = Node::create();
    parent->setOpacity(0);
    parent->addChild(layer);
    scene->addChild(parent);
    render(scene);
    EXPECT_TRUE(isFelt(at(100, 100))) << "a child of a transparent parent draws nothing";
}

}  // namespace
}  // namespace engine
