// Stacks of images composed on the CPU for the software renderer: placement, sampling, mirroring,
// tints and the order of layers.

#include "engine/desktop/layer_composer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

namespace engine {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite4{255, 255, 255, 255};
// 128 of 255 is just over a half, which is why blended results below come out as 128 and 127
// rather than two equal halves.
constexpr Color4B kHalfWhite{255, 255, 255, 128};

// Pixels are given row by row from the top. Their count must be width x height, or fromRgba()
// returns an image without levels.
SourceImage imageOf(int width, int height, std::initializer_list<Color4B> pixels) {
    std::vector<uint8_t> rgba;
    for (Color4B c : pixels) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return SourceImage::fromRgba(width, height, rgba.data(), rgba.size());
}

Rect whole(const SourceImage& image) {
    return {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
}

// Unpacks 0xAARRGGBB: alpha sits in the top byte and blue in the lowest. The colour is not
// premultiplied, so it can be compared directly with the constants above.
Color4B pixelAt(const ComposedImage& image, int col, int row) {
    uint32_t argb = image.argb[static_cast<size_t>(row) * image.width + col];
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
            static_cast<uint8_t>(argb >> 24)};
}

// Channels may differ by one through premultiplying and back.
void expectNear(Color4B actual, Color4B expected, const std::string& where) {
    // The 8-bit channels are promoted to int before the subtraction, so a difference below zero
    // reaches abs() intact.
    EXPECT_LE(std::abs(actual.r - expected.r), 1) << where;
    EXPECT_LE(std::abs(actual.g - expected.g), 1) << where;
    EXPECT_LE(std::abs(actual.b - expected.b), 1) << where;
    EXPECT_LE(std::abs(actual.a - expected.a), 1) << where;
}

// No two pixels of the shared image are alike, so a picture that is mirrored, turned or shifted
// the wrong way shows up in at least one of them.
class LayerComposerTest : public ::testing::Test {
  protected:
    // Red, green / blue, half-transparent white.
    SourceImage quadrants_ = imageOf(2, 2, {kRed, kGreen, kBlue, kHalfWhite});
};

// The first axis is the way the image's top edge runs on the screen, the second the way its left
// edge runs, with y pointing down. A source of negative width is read from right to left, which
// mirrors it. In the quarter turn the box spans x -2 to 0, hence left is -2: red stays at the
// origin and so becomes the top right pixel, green follows the top edge down and blue goes left.
TEST_F(LayerComposerTest, PlacementsResampleTheImageWhereItsPixelsLand) {
    struct Case {
        const char* name;
        Rect source;
        QuadAxes axes;
        int left, top;
        Color4B expected[4];  // the picture's pixels row by row
    };
    const Case cases[] = {
        {"upright copy", {0, 0, 2, 2}, {{2, 0}, {0, 2}}, 0, 0, {kRed, kGreen, kBlue, kHalfWhite}},
        {"mirrored", {2, 0, -2, 2}, {{2, 0}, {0, 2}}, 0, 0, {kGreen, kRed, kHalfWhite, kBlue}},
        // The top edge runs down the screen, the left edge runs to the left.
        {"quarter turn", {0, 0, 2, 2}, {{0, 2}, {-2, 0}}, -2, 0, {kBlue, kRed, kHalfWhite, kGreen}},
    };
    for (const Case& c : cases) {
        ComposedImage out = composeLayers({{&quadrants_, c.source}}, c.axes, kWhite4);
        ASSERT_EQ(out.width, 2) << c.name;
        ASSERT_EQ(out.height, 2) << c.name;
        EXPECT_EQ(out.left, c.left) << c.name;
        EXPECT_EQ(out.top, c.top) << c.name;
        // i counts row by row: i % 2 is the column and i / 2 the row.
        for (int i = 0; i < 4; ++i) expectNear(pixelAt(out, i % 2, i / 2), c.expected[i], c.name);
    }
}

TEST_F(LayerComposerTest, HalvingAveragesEachBlockOfFourPixels) {
    // The rows are red, black, blue, blue and black, red, blue, blue. The left block holds two
    // reds and two blacks, so its red is 255 x 2 / 4 = 127.5, rounded to 128.
    SourceImage image = imageOf(4, 2, {kRed, kBlack, kBlue, kBlue, kBlack, kRed, kBlue, kBlue});
    ComposedImage out = composeLayers({{&image, whole(image)}}, {{2, 0}, {0, 1}}, kWhite4);
    ASSERT_EQ(out.width, 2);
    ASSERT_EQ(out.height, 1);
    expectNear(pixelAt(out, 0, 0), {128, 0, 0, 255}, "red and black");
    expectNear(pixelAt(out, 1, 0), kBlue, "all blue");
}

TEST_F(LayerComposerTest, APictureMuchSmallerThanItsImageAveragesAllOfIt) {
    // A white ring round a black middle: sampling the full image at the middle would see only black.
    SourceImage ring = imageOf(4, 4,
                               {kWhite4, kWhite4, kWhite4, kWhite4, kWhite4, kBlack, kBlack, kWhite4, kWhite4,
                                kBlack, kBlack, kWhite4, kWhite4, kWhite4, kWhite4, kWhite4});
    ComposedImage out = composeLayers({{&ring, whole(ring)}}, {{1, 0}, {0, 1}}, kWhite4);
    ASSERT_EQ(out.argb.size(), 1u);
    // 12 of the 16 pixels are white: 255 x 12 / 16 = 191.25.
    expectNear(pixelAt(out, 0, 0), {191, 191, 191, 255}, "three quarters white");
}

TEST_F(LayerComposerTest, APartOfASheetNeverTakesColourFromItsNeighbour) {
    SourceImage sheet = imageOf(2, 1, {kRed, kBlue});
    // One red pixel is stretched to 4 x 4, so the samples near its right side lie close to the
    // blue one. They must be held within the source rectangle, and the comparison is exact because
    // not even a trace of blue may mix in.
    ComposedImage out = composeLayers({{&sheet, {0, 0, 1, 1}}}, {{4, 0}, {0, 4}}, kWhite4);
    ASSERT_EQ(out.argb.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pixelAt(out, i % 4, i / 4), kRed) << i;
}

TEST_F(LayerComposerTest, PixelsWhoseCentresLieOutsideATurnedQuadStayTransparent) {
    SourceImage white = imageOf(1, 1, {kWhite4});
    // A 4 x 4 square turned by 45 degrees: a diamond in a box about 5.7 pixels wide.
    ComposedImage out = composeLayers({{&white, whole(white)}}, {{2.83f, 2.83f}, {-2.83f, 2.83f}}, kWhite4);
    // The corners lie at x -2.83, 0 and 2.83 and y 0, 2.83 and 5.66. Rounded outwards to whole
    // pixels the box runs from -3 to 3 and from 0 to 6. Pixel (0, 0) has its centre at (-2.5,
    // 0.5), outside the diamond; pixel (3, 3) has it at (0.5, 3.5), near the middle.
    ASSERT_EQ(out.width, 6);
    ASSERT_EQ(out.height, 6);
    EXPECT_EQ(pixelAt(out, 0, 0).a, 0) << "the box's corner";
    EXPECT_EQ(pixelAt(out, 5, 5).a, 0) << "the opposite corner";
    EXPECT_EQ(pixelAt(out, 3, 3), kWhite4) << "the middle";
}

TEST_F(LayerComposerTest, LayersStackAsDrawingThemInTurnWould) {
    SourceImage blue = imageOf(1, 1, {kBlue});
    SourceImage halfRed = imageOf(1, 1, {{255, 0, 0, 128}});
    SourceImage clear = imageOf(1, 1, {{0, 0, 0, 0}});
    struct Case {
        const char* name;
        std::vector<ImageLayer> layers;
        Color4B expected;
    };
    // Layers are listed from the bottom up. Red at 128 over opaque blue gives red 255 x 128 / 255
    // = 128 and blue 255 x 127 / 255 = 127. Over a clear layer the red stays at 255 and only alpha
    // is 128, because the result is not premultiplied.
    const Case cases[] = {
        {"opaque on top hides what is below", {{&halfRed, {0, 0, 1, 1}}, {&blue, {0, 0, 1, 1}}}, kBlue},
        {"translucent on top blends", {{&blue, {0, 0, 1, 1}}, {&halfRed, {0, 0, 1, 1}}}, {128, 0, 127, 255}},
        {"translucent over nothing", {{&clear, {0, 0, 1, 1}}, {&halfRed, {0, 0, 1, 1}}}, {255, 0, 0, 128}},
    };
    for (const Case& c : cases) {
        ComposedImage out = composeLayers(c.layers, {{1, 0}, {0, 1}}, kWhite4);
        ASSERT_EQ(out.argb.size(), 1u) << c.name;
        expectNear(pixelAt(out, 0, 0), c.expected, c.name);
    }
}

TEST_F(LayerComposerTest, TintScalesColourAndOpacityOfEveryLayer) {
    SourceImage white = imageOf(1, 1, {kWhite4});
    // Each channel is multiplied by the tint's, so white, being 255 everywhere, must come out as
    // the tint itself.
    ComposedImage out = composeLayers({{&white, whole(white)}}, {{1, 0}, {0, 1}}, {255, 128, 0, 128});
    ASSERT_EQ(out.argb.size(), 1u);
    expectNear(pixelAt(out, 0, 0), {255, 128, 0, 128}, "tinted white");
}

TEST_F(LayerComposerTest, BandsTellWhereEachPictureShowsAndWhereItIsOpaque) {
    // White of the given alpha at each pixel.
    auto stripes = [](int width, int height, auto alphaAt) {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                rgba.insert(rgba.end(), {255, 255, 255, static_cast<uint8_t>(alphaAt(x, y))});
            }
        }
        return SourceImage::fromRgba(width, height, rgba.data(), rgba.size());
    };
    struct Case {
        const char* name;
        SourceImage image;
        std::vector<PictureBand> expected;
    };
    // A band reads: first row, number of rows, left edge shown, left and right edge of the opaque
    // run, right edge shown. With x below 4 clear and below 6 translucent that gives 4, 6, 40, 40.
    // Ten opaque columns are too few to be noted, so the run is 0 to 0. Rows split at 32, as the
    // 40-row case shows, yet 70 rows alike come back as one band.
    const Case cases[] = {
        {"opaque: one band, all of it opaque",
         stripes(40, 70, [](int, int) { return 255; }),
         {{0, 70, 0, 0, 40, 40}}},
        {"clear margin, translucent edge",
         stripes(40, 8, [](int x, int) { return x < 4   ? 0
                                                : x < 6 ? 128
                                                        : 255; }),
         {{0, 8, 4, 6, 40, 40}}},
        {"too few opaque columns",
         stripes(40, 8, [](int x, int) { return x < 30 ? 128 : 255; }),
         {{0, 8, 0, 0, 0, 40}}},
        {"nothing in the upper band",
         stripes(40, 40, [](int, int y) { return y < 32 ? 0 : 255; }),
         {{0, 32, 0, 0, 0, 0}, {32, 8, 0, 0, 40, 40}}},
    };
    for (const Case& c : cases) {
        // The axes take the image's own size, so nothing is resampled and band columns can be read
        // as image columns.
        Rect source = whole(c.image);
        ComposedImage out =
            composeLayers({{&c.image, source}}, {{source.size.width, 0}, {0, source.size.height}}, kWhite4);
        EXPECT_EQ(out.bands, c.expected) << c.name;
    }
}

TEST_F(LayerComposerTest, OnlyTheAskedPartIsComposed) {
    QuadAxes doubled{{4, 0}, {0, 4}};
    // The doubled quad covers 4 x 4 pixels and the asked part reaches beyond it, so what comes
    // back is their overlap: columns 2 and 3, rows 0 to 3. Column 1 of that picture is therefore
    // column 3 of the quad, in the green quarter.
    ComposedImage right =
        composeLayers({{&quadrants_, whole(quadrants_)}}, doubled, kWhite4, PixelBounds{2, 0, 9, 9});
    EXPECT_EQ(right.left, 2);
    EXPECT_EQ(right.top, 0);
    ASSERT_EQ(right.width, 2);
    ASSERT_EQ(right.height, 4);
    EXPECT_EQ(pixelAt(right, 1, 0), kGreen) << "the right edge";
    // Column 4 is the first one past the quad, so the overlap is empty and so is the picture.
    EXPECT_TRUE(composeLayers({{&quadrants_, whole(quadrants_)}}, doubled, kWhite4, PixelBounds{4, 0, 9, 9})
                    .argb.empty())
        << "beside the quad";
}

TEST_F(LayerComposerTest, NothingToSeeGivesAnEmptyPicture) {
    // A top edge of no length leaves a quad without area. That case must give an empty picture
    // instead of a division by zero.
    EXPECT_TRUE(composeLayers({{&quadrants_, whole(quadrants_)}}, {{0, 0}, {0, 2}}, kWhite4).argb.empty())
        << "edge-on";
    EXPECT_TRUE(
        composeLayers({{&quadrants_, whole(quadrants_)}}, {{2, 0}, {0, 2}}, {255, 255, 255, 0}).argb.empty())
        << "fully transparent tint";
    EXPECT_TRUE(composeLayers({{&quadrants_, {5, 5, 2, 2}}}, {{2, 0}, {0, 2}}, kWhite4).argb.empty())
        << "a part beyond the image";
}

TEST(SourceImageTest, PixelsThatDoNotFitTheSizeGiveAnEmptyImage) {
    // One byte short: 2 x 2 pixels need 16 bytes and 15 are given. Nothing is read from such data,
    // and id 0 marks the empty image.
    std::vector<uint8_t> rgba(2 * 2 * 4 - 1, 255);
    SourceImage image = SourceImage::fromRgba(2, 2, rgba.data(), rgba.size());
    EXPECT_TRUE(image.levels.empty());
    EXPECT_EQ(image.id, 0u);
}

TEST(SourceImageTest, LevelsHalveRoundingUpDownToOnePixel) {
    std::vector<uint8_t> rgba(5 * 2 * 4, 255);
    SourceImage image = SourceImage::fromRgba(5, 2, rgba.data(), rgba.size());
    std::vector<std::pair<int, int>> sizes;
    for (const ImageLevel& level : image.levels) sizes.emplace_back(level.width, level.height);
    // Each side is halved and rounded up on its own until both are 1: 5, 3, 2, 1 across and 2, 1,
    // 1, 1 down.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{5, 2}, {3, 1}, {2, 1}, {1, 1}}));
    // At an odd width the last column has no partner. Were the missing pixels counted as clear or
    // black, the white would darken from level to level.
    EXPECT_EQ(image.levels.back().pixels, std::vector<uint32_t>{0xffffffff}) << "white stays white";
}

TEST(SourceImageTest, EveryImageHasItsOwnId) {
    // Equal pixels do not make equal ids: an id stands for one built image, not for its content.
    SourceImage a = imageOf(1, 1, {kRed}), b = imageOf(1, 1, {kRed});
    EXPECT_NE(a.id, 0u);
    EXPECT_NE(a.id, b.id);
}

}  // namespace
}  // namespace engine
