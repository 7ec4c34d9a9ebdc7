// Draws small scenes through the real SDL renderer and checks the pixels that come out.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/scene.h"
#include "engine/desktop/sdl_window.h"
#include "engine/ui/clipping_node.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/skeleton_animation.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite3d.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "tests/engine/services/temp_dir.h"

namespace engine {
namespace {

// Channels are plain ints so that differences may be negative. Alpha is left out, as the screen's
// picture is judged by colour alone.
struct Pixel {
    int r, g, b;
};

// A test builds a scene, calls render() to have the window draw it into a PNG file, and then reads
// single pixels with at(). Points are design points with y up, the space nodes are placed in, so a
// node's position can be used to sample it. at() needs a render() that succeeded, since it reads
// the picture kept by the last one.
class RendererTest : public ::testing::Test {
  protected:
    // Runs once before the first test. The driver has to be chosen before any window exists,
    // because SDL reads the variable when its video part starts.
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
        // The file carries the test's name, so the pictures of failed tests stay side by side in
        // the temporary directory.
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
        // The order matters: the request is placed first, present() then draws the scene and
        // writes the file, and the result can be read after that.
        window_->requestScreenshot(shot_);
        window_->present(scene);
        ASSERT_EQ(window_->screenshotResult(), SdlWindow::Screenshot::Written);
        // Tests that loop over cases render several times, so the picture of the previous case is
        // released before the new one takes its place.
        if (picture_) SDL_FreeSurface(picture_);
        SDL_Surface* loaded = IMG_Load(shot_.c_str());
        ASSERT_NE(loaded, nullptr);
        // RGBA32 fixes the order of the bytes in memory as r, g, b, a on either endianness, and
        // at() relies on that when it reads p[0] to p[2].
        picture_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // at() counts rows from 719 and does no range check of its own, so the size is settled
        // here: x may be 0 to 1279 and y 0 to 719.
        ASSERT_EQ(picture_->w, 1280);
        ASSERT_EQ(picture_->h, 720);
    }
    // A pixel at a design point (y up).
    Pixel at(int x, int y) const {
        // Design y 0 is the bottom row of the picture, row 719. Rows are stepped by pitch, in
        // bytes, as a surface may pad its rows beyond width x 4.
        const auto* row = static_cast<const uint8_t*>(picture_->pixels) + (719 - y) * picture_->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }
    // The picture outlives TearDown and goes with the fixture, of which GoogleTest makes a new one
    // for each test.
    ~RendererTest() override {
        if (picture_) SDL_FreeSurface(picture_);
    }

    static RefPtr<Scene> feltScene() {
        auto scene = Scene::create();
        scene->addChild(LayerColor::create({20, 120, 40, 255}));
        return scene;
    }
    // The model holds one mesh per card face, and the one named "a" plus the code is left visible.
    // EXPECT is used because ASSERT cannot appear in a function that returns a value. The returned
    // pointer is kept alive by the parent, so it is good only as long as the scene is.
    static Sprite3D* addCard(Node* parent, int code, Vec2 at, Vec3 rotation) {
        auto card = Sprite3D::create("card/card1.c3b");
        EXPECT_NE(card, nullptr);
        for (auto& mesh : card->getMeshes()) mesh.setVisible(mesh.getName() == "a" + std::to_string(code));
        card->setPosition(at);
        card->setRotation3D(rotation);
        parent->addChild(card);
        return card;
    }
    Pixel at(Vec2 design) const {
        return at(static_cast<int>(std::lround(design.x)), static_cast<int>(std::lround(design.y)));
    }
    // A 128 x 128 picture of four coloured squares: red and green above, blue and yellow below.
    static Texture* quadrantsTexture() {
        // Rows run from the top of the picture. The index adds 2 for the lower half and 1 for the
        // right half, so x 100, y 10 gives 0 + 1, green. The picture is stored under
        // "test_quadrants", the name by which the card back and the skeleton's atlas ask for it.
        std::vector<uint8_t> rgba;
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                Pixel c = kQuadrantColours[(y < 64 ? 0 : 2) + (x < 64 ? 0 : 1)];
                rgba.insert(rgba.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g),
                                         static_cast<uint8_t>(c.b), 255});
            }
        }
        return TextureCache::getInstance()->addTexture(
            "test_quadrants", Texture::createFromPixels("test_quadrants", 128, 128, rgba));
    }
    static constexpr Pixel kQuadrantColours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    // The middles of the four squares in the node's space (y up): top left, top right, bottom left,
    // bottom right.
    static constexpr Vec2 kQuadrantMiddles[4] = {{32, 96}, {96, 96}, {32, 32}, {96, 32}};
    // A tolerance of 7 per channel leaves room for smoothing when the picture is turned or scaled,
    // and the four colours are much further apart than that.
    static bool isColour(Pixel p, Pixel c) {
        return std::abs(p.r - c.r) < 8 && std::abs(p.g - c.g) < 8 && std::abs(p.b - c.b) < 8;
    }
    // Exact, unlike the other checks: the felt is one opaque colour, so the slightest trace of
    // something drawn over it makes this false.
    static bool isFelt(Pixel p) { return p.r == 20 && p.g == 120 && p.b == 40; }
    static bool isLightFace(Pixel p) { return p.r > 200 && p.g > 200 && p.b > 190; }
    static bool isBlueBack(Pixel p) { return p.b > p.r + 40 && p.b > p.g; }

    std::unique_ptr<SdlWindow> window_;
    std::string shot_;
    SDL_Surface* picture_ = nullptr;
};

// The card is 90 x 128 and centred on (300, 360), so it spans x 255 to 345 and y 296 to 424. The
// sample at (270, 405) falls inside it and the one at y 440 above it.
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
    // Up to 90 degrees the face points at the viewer, from there to 270 the back, and then the
    // face again. At 100 and 280 degrees the card is about 90 x 0.17 = 16 pixels wide, so both
    // angles test the change of side close to the edge-on position.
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
    // The upper card is added first: by tree order alone the other would be drawn over it, so only
    // the heights can give the expected picture.
    Sprite3D* high = addCard(scene, 1, {640, 360}, {0, 0, 0});
    high->setPositionZ(50);
    Sprite3D* low = addCard(scene, 1, {660, 360}, {0, 180, 0});  // a back, added later, lying lower
    low->setPositionZ(5);
    render(scene);
    EXPECT_TRUE(isLightFace(at(640, 360 + 45))) << "the face-up card lies on top";
    // The lower card spans x 615 to 705 and the upper one 595 to 685, so x 700 belongs to the
    // lower card alone.
    EXPECT_TRUE(isBlueBack(at(660 + 40, 360))) << "the back shows where the upper card does not cover it";
}

TEST_F(RendererTest, ClippingNodeShowsItsContentOnlyInsideTheStencilOrOutsideWhenInverted) {
    for (bool inverted : {false, true}) {
        auto scene = feltScene();
        // The stencil only gives the shape and is not drawn itself. Its white would otherwise show
        // where the last check expects bare felt.
        auto stencil = LayerColor::create({255, 255, 255, 255}, {640, 720});  // the left half
        auto clipper = ClippingNode::create(stencil);
        clipper->setInverted(inverted);
        clipper->addChild(LayerColor::create({200, 0, 0, 255}));
        scene->addChild(clipper);
        render(scene);
        Pixel left = at(300, 360), right = at(1000, 360);
        // A red of 200 occurs in the content alone, the felt having 20, so it tells whether the
        // content was drawn there. Normally it shows at x 300 and not at x 1000; inverted, the
        // other way round.
        EXPECT_EQ(left.r == 200, !inverted) << "inverted " << inverted;
        EXPECT_EQ(right.r == 200, inverted) << "inverted " << inverted;
        EXPECT_TRUE(isFelt(inverted ? left : right));
        Director::reset();
    }
}

TEST_F(RendererTest, ASpriteShowsItsPictureTurnedScaledAndFlippedWithItsNode) {
    struct Case {
        const char* name;
        float rotation;
        float scale;
        bool flippedX;
        bool flippedY;
    };
    const Case cases[] = {
        {"upright", 0, 1, false, false},
        {"turned", 30, 1, false, false},
        {"quarter turn, halved", 90, 0.5f, false, false},
        {"grown", -20, 1.7f, false, false},
        {"flipped across", 0, 1, true, false},
        {"flipped over and turned", 160, 0.8f, false, true},
    };
    for (const Case& c : cases) {
        auto scene = feltScene();
        auto sprite = Sprite::createWithTexture(quadrantsTexture());
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition({640, 360});
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scale);
        sprite->setFlippedX(c.flippedX);
        sprite->setFlippedY(c.flippedY);
        scene->addChild(sprite);
        render(scene);
        // The sample points come from the node's own transform, so they follow position, rotation
        // and scale by themselves. Flipping changes the picture but not the transform, so it must
        // be worked into the expected colour. Bit 0 of the index is left or right and bit 1 is top
        // or bottom: flipped across, square 0 at the top left shows colour 1, green.
        for (int square = 0; square < 4; ++square) {
            // Flipping swaps the squares across the flipped axis.
            int shown = square ^ (c.flippedX ? 1 : 0) ^ (c.flippedY ? 2 : 0);
            Pixel p = at(sprite->convertToWorldSpace(kQuadrantMiddles[square]));
            EXPECT_TRUE(isColour(p, kQuadrantColours[shown]))
                << c.name << ", square " << square << ": " << p.r << "," << p.g << "," << p.b;
        }
        Director::reset();
    }
}

TEST_F(RendererTest, ASpriteFarLargerThanTheScreenShowsWhatFallsOnIt) {
    auto scene = feltScene();
    auto sprite = Sprite::createWithTexture(quadrantsTexture());
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition({640, 360});
    // The sprite reaches far past all four edges of the 1280 x 720 screen, so most of it cannot be
    // seen. What is visible must still come from the right part of the picture.
    sprite->setScale(40);  // 5120 pixels square
    scene->addChild(sprite);
    render(scene);
    // At this scale one pixel of the picture covers 40 on the screen, so these points lie just one
    // picture pixel from the lines where the colours meet. A small error in placing would show.
    const Vec2 nearMiddle[4] = {{600, 400}, {680, 400}, {600, 320}, {680, 320}};
    for (int square = 0; square < 4; ++square) {
        EXPECT_TRUE(isColour(at(nearMiddle[square]), kQuadrantColours[square])) << square;
    }
}

TEST_F(RendererTest, ABackSeenFromBehindReadsTheRightWayRoundEvenWhenTurned) {
    for (float turn : {0.0f, 25.0f}) {
        // Puts the picture into the cache before setBackImage() asks for it by name.
        quadrantsTexture();
        auto scene = feltScene();
        Sprite3D* card = addCard(scene, 1, {640, 360}, {0, 180, turn});
        card->setBackImage("test_quadrants");
        render(scene);
        // Seen from behind, the card's own right-hand side is on the screen's left.
        for (int square = 0; square < 4; ++square) {
            // The picture is stretched over the 90 x 128 card and mirrored across it. A left
            // square with its middle at x 32 is looked for at 90 x (1 - 32 / 128) = 67.5, in the
            // card's right half, which the half turn about y brings to the left of the screen.
            Vec2 local{90 * (1 - kQuadrantMiddles[square].x / 128), 128 * kQuadrantMiddles[square].y / 128};
            Pixel p = at(card->convertToWorldSpace(local));
            EXPECT_TRUE(isColour(p, kQuadrantColours[square]))
                << "turned " << turn << ", square " << square << ": " << p.r << "," << p.g << "," << p.b;
        }
        Director::reset();
    }
}

TEST_F(RendererTest, ATurnedCardCoversItsOwnOutlineAndNothingBeyond) {
    auto scene = feltScene();
    Sprite3D* card = addCard(scene, 1, {640, 360}, {0, 0, 15});
    render(scene);
    // Points of the card's space just inside and just outside its edges (the card is 90 x 128).
    for (Vec2 inside : {Vec2{45, 125}, Vec2{3, 64}, Vec2{87, 20}, Vec2{45, 3}}) {
        EXPECT_FALSE(isFelt(at(card->convertToWorldSpace(inside)))) << inside.x << "," << inside.y;
    }
    // These points lie 4 units beyond an edge, and those above 3 units within one. Together they
    // pin the turned outline down from both sides, which a picture filling its upright bounding
    // box would fail.
    for (Vec2 outside : {Vec2{45, 132}, Vec2{-4, 64}, Vec2{94, 20}, Vec2{45, -4}}) {
        EXPECT_TRUE(isFelt(at(card->convertToWorldSpace(outside)))) << outside.x << "," << outside.y;
    }
}

TEST_F(RendererTest, AHalfTransparentCardLetsTheCardBelowShowThrough) {
    const Vec2 sample{640 - 30, 360 + 45};  // beside the ace's pip
    auto pictureOf = [&](bool back, bool face) {
        auto scene = feltScene();
        // The back lies lower, at 5 against 50, so the face-up card is blended over it and not the
        // reverse.
        if (back) addCard(scene, 1, {640, 360}, {0, 180, 0})->setPositionZ(5);
        if (face) {
            Sprite3D* card = addCard(scene, 1, {640, 360}, {0, 0, 0});
            card->setPositionZ(50);
            // The face is made translucent only when there is a back beneath it. Drawn alone it
            // stays opaque and serves as the reference colour for the sum below.
            if (back) card->setOpacity(128);
        }
        render(scene);
        Pixel p = at(sample);
        Director::reset();
        return p;
    };
    // With the base at half over the back, and the face at half over that, the back keeps 1/2 x
    // 1/2 = 1/4. The other three quarters are card, which is the weighting used in the three
    // checks.
    Pixel back = pictureOf(true, false), face = pictureOf(false, true), both = pictureOf(true, true);
    // The card's base and its face image each let half through: a quarter of the back shows.
    EXPECT_NEAR(both.r, (back.r + 3 * face.r) / 4, 4);
    EXPECT_NEAR(both.g, (back.g + 3 * face.g) / 4, 4);
    EXPECT_NEAR(both.b, (back.b + 3 * face.b) / 4, 4);
}

TEST_F(RendererTest, ATranslucentColourLayerBlendsOverWhatIsBelow) {
    auto scene = feltScene();
    auto layer = LayerColor::create({220, 220, 220, 255}, {200, 200});
    layer->setOpacity(128);
    scene->addChild(layer);
    render(scene);
    Pixel p = at(100, 100);
    // An opacity of 128 mixes layer and felt nearly half and half: red becomes (220 + 20) / 2 =
    // 120. The tolerance of 2 covers 128 / 255 not being an exact half, and rounding.
    EXPECT_NEAR(p.r, (220 + 20) / 2, 2);
    EXPECT_NEAR(p.g, (220 + 120) / 2, 2);
    EXPECT_NEAR(p.b, (220 + 40) / 2, 2);
    EXPECT_TRUE(isFelt(at(300, 100))) << "beside the layer";
}

TEST_F(RendererTest, OpacityCascadesIntoThePicture) {
    auto scene = feltScene();
    auto layer = LayerColor::create({220, 220, 220, 255}, {200, 200});
    auto parent = Node::create();
    // The layer itself stays opaque. The picture can come out as plain felt only if the parent's
    // opacity is multiplied into the child's.
    parent->setOpacity(0);
    parent->addChild(layer);
    scene->addChild(parent);
    render(scene);
    EXPECT_TRUE(isFelt(at(100, 100))) << "a child of a transparent parent draws nothing";
}

TEST_F(RendererTest, ASkeletonDrawsItsImagesWhereItsBonesHoldThem) {
    // The quadrants picture hangs on an arm 200 to the right of the root; "swing" turns the arm a
    // half turn about its own place and fades a cover slot laid over it.
    testing::TempDir content;
    // FileUtils is shared by the whole program and the added directory is a temporary one, so the
    // old paths are kept here and put back at the end.
    std::vector<std::string> searchPaths = FileUtils::getInstance()->getSearchPaths();
    FileUtils::getInstance()->addSearchPath(content.path(), true);
    quadrantsTexture();  // found by its key as if it were the atlas's picture file
    std::ofstream(content.file("arm.atlas"))
        << R"({"texture": "test_quadrants", "regions": {"all": [0, 0, 128, 128], "red": [0, 0, 64, 64]}})";
    // The cover has two opacity keys at time 1, first 0 and then 255. That makes a jump: it stays
    // invisible until 1 s and is fully opaque from there on. It uses the red region, stretched to
    // the size of the whole picture.
    std::ofstream(content.file("arm.json")) << R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 200}],
        "slots": [{"name": "picture", "bone": "arm", "region": "all"},
                  {"name": "cover", "bone": "arm", "region": "red", "width": 128, "height": 128, "opacity": 0}],
        "animations": {"swing": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 180}]}},
                                 "slots": {"cover": {"opacity": [{"time": 0, "value": 0}, {"time": 1, "value": 0},
                                                                 {"time": 1, "value": 255}]}}}}})";
    struct Case {
        float seconds;
        int degrees;
        bool covered;
    };
    // The arm turns 180 degrees in 1 s, so 0.25 s gives 45 and 0.5 s gives 90. The last case lies
    // past the end of an animation that does not loop: the arm must hold at 180 degrees and the
    // cover must hide all four squares.
    for (Case c : {Case{0, 0, false}, Case{0.25f, 45, false}, Case{0.5f, 90, false}, Case{1.5f, 180, true}}) {
        auto scene = feltScene();
        auto skeleton = SkeletonAnimation::create("arm.json", "arm.atlas");
        ASSERT_NE(skeleton, nullptr);
        skeleton->setPosition({400, 360});
        scene->addChild(skeleton);
        skeleton->setAnimation(0, "swing", false);
        // No game loop runs here, so the animation is moved forward by hand, in a single step from
        // its start.
        skeleton->update(c.seconds);
        render(scene);
        float r = static_cast<float>(c.degrees) * std::numbers::pi_v<float> / 180;
        for (int square = 0; square < 4; ++square) {
            // The picture's centre sits at x 400 + 200 = 600, and the squares are turned about it
            // anticlockwise with y up. At 90 degrees the top left square, (-32, 32) from the
            // centre, lands at (600 - 32, 360 - 32) = (568, 328), the lower left.
            Vec2 fromCentre = kQuadrantMiddles[square] - Vec2{64, 64};
            Vec2 at{600 + fromCentre.x * std::cos(r) - fromCentre.y * std::sin(r),
                    360 + fromCentre.x * std::sin(r) + fromCentre.y * std::cos(r)};
            // The local variable named at hides the method, hence the this-> here and below.
            Pixel p = this->at(at);
            EXPECT_TRUE(isColour(p, c.covered ? kQuadrantColours[0] : kQuadrantColours[square]))
                << c.seconds << " s, square " << square << ": " << p.r << "," << p.g << "," << p.b;
        }
        EXPECT_TRUE(isFelt(this->at(400, 360))) << "nothing hangs on the root";
        Director::reset();
    }
    FileUtils::getInstance()->setSearchPaths(searchPaths);
}

TEST_F(RendererTest, PiecesOfALineInTwoFontsStandOnOneBaseline) {
    // The Arabic font has no Latin letters, so "HH" comes from the stand-in font, whose ascent is far
    // smaller; the tatweels after it lie on the Arabic font's baseline.
    auto scene = Scene::create();
    scene->addChild(LayerColor::create({0, 0, 0, 255}));
    auto text = Text::create("HH\u0640\u0640\u0640\u0640",
                             "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 60);
    ASSERT_NE(text, nullptr);
    text->setPosition({640, 360});
    scene->addChild(text);
    render(scene.get());

    auto inked = [this](int x, int y) { return at(x, y).r > 128; };
    // The limits start crossed over, so the first inked pixel sets both. If nothing was drawn they
    // stay crossed, and the ASSERT after the loop reports it.
    int left = 1280, right = -1;
    for (int x = 0; x < 1280; ++x) {
        for (int y = 200; y < 520; ++y) {
            if (inked(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LT(left, right) << "no text drawn";
    // The lowest inked row over a few columns, in design points (y up).
    auto lowest = [&](int from, int to) {
        // y points up, so scanning from 200 upwards meets the lowest inked row first.
        for (int y = 200; y < 520; ++y) {
            for (int x = from; x <= to; ++x) {
                if (inked(x, y)) return y;
            }
        }
        return -1;
    };
    // The outer quarters of the line are compared: the left one starts with the H and the right
    // one ends with the tatweels, well away from where the fonts meet. An H has nothing below the
    // baseline, so its lowest row marks it.
    const int quarter = (right - left) / 4;
    EXPECT_NEAR(lowest(left, left + quarter), lowest(right - quarter, right), 3);
}

TEST_F(RendererTest, WindowEventsReachTheLifecycleHandlersAndQuitEndsThePump) {
    int background = 0, foreground = 0;
    window_->setLifecycleHandlers([&] { ++background; }, [&] { ++foreground; });
    // The events wait in SDL's queue until one call of pumpEvents() takes all three: two for the
    // background, one for the foreground. None of them asks to quit, so the call returns true.
    for (Uint32 type :
         {SDL_APP_DIDENTERBACKGROUND, SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERBACKGROUND}) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }
    EXPECT_TRUE(window_->pumpEvents());
    EXPECT_EQ(background, 2);
    EXPECT_EQ(foreground, 1);

    // Pushed after the first pump, so that the change from true to false can be put down to this
    // event alone.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window_->pumpEvents()) << "closing the window ends the program";
}

}  // namespace
}  // namespace engine
