/*
 * Checks the sizes, glyph cells and value limits of digit texts, loading bars and colour layers
 * through their getters. Each test builds its own nodes, and where a picture matters it first
 * writes one of known size, from which the expected numbers follow.
 */
#include <gtest/gtest.h>

#include "engine/ui/layer_color.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text_atlas.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

using BarsAndDigitsTest = UiTest;

TEST_F(BarsAndDigitsTest, DigitTextsAreAsWideAsTheirCharacters) {
    // '/' comes just before '0' in ASCII, so a map starting there holds the slash and then the
    // digits. The width is 22 per character: two make 44, four make 88.
    RefPtr<TextAtlas> digits = TextAtlas::create("0/", "absent_digits.png", 22, 30, '/');
    ASSERT_NE(digits, nullptr) << "a missing map still lays out";
    EXPECT_EQ(digits->getContentSize(), Size(44, 30));
    digits->setString("124/");
    EXPECT_EQ(digits->getContentSize(), Size(88, 30));
    digits->setString("");
    EXPECT_EQ(digits->getContentSize(), Size(0, 30));
    // A cell without width is refused at creation.
    EXPECT_EQ(TextAtlas::create("1", "absent_digits.png", 0, 30, '0'), nullptr);
}

TEST_F(BarsAndDigitsTest, GlyphsAreCellsOfTheMapRowByRow) {
    writeImage("digits.png", 60, 40);  // 3 x 2 cells of 20 x 20 for "012345"
    RefPtr<TextAtlas> digits = TextAtlas::create("12", "digits.png", 20, 20, '0');
    EXPECT_EQ(digits->getGlyphRect('0'), Rect(0, 0, 20, 20));
    EXPECT_EQ(digits->getGlyphRect('2'), Rect(40, 0, 20, 20));
    // '4' is 4 cells after '0'; with 3 cells to a row that is the second row, second column, hence
    // (20, 20). '6' would need a seventh cell, and the map has 6.
    EXPECT_EQ(digits->getGlyphRect('4'), Rect(20, 20, 20, 20));
    EXPECT_EQ(digits->getGlyphRect('6'), std::nullopt);
    EXPECT_EQ(digits->getGlyphRect('/'), std::nullopt) << "before the first character";
}

TEST_F(BarsAndDigitsTest, ProgressStaysWithinZeroAndAHundred) {
    writeImage("bar.png", 265, 20);
    RefPtr<LoadingBar> bar = LoadingBar::create("bar.png");
    EXPECT_EQ(bar->getContentSize(), Size(265, 20));
    const std::pair<float, float> cases[] = {{-5, 0}, {0, 0}, {41.5f, 41.5f}, {100, 100}, {250, 100}};
    for (auto [percent, shown] : cases) {
        bar->setPercent(percent);
        EXPECT_FLOAT_EQ(bar->getPercent(), shown) << percent;
    }
    // A starting percentage is clamped like a later one.
    EXPECT_FLOAT_EQ(LoadingBar::create("bar.png", 180)->getPercent(), 100);
}

TEST_F(BarsAndDigitsTest, AColourLayerCoversTheScreenWithItsAlphaAsOpacity) {
    RefPtr<LayerColor> layer = LayerColor::create({0, 0, 0, 0});
    EXPECT_EQ(layer->getContentSize(), Size(1280, 720));
    EXPECT_EQ(layer->getOpacity(), 0);
    RefPtr<LayerColor> tinted = LayerColor::create({10, 20, 30, 128}, {100, 50});
    EXPECT_EQ(tinted->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(tinted->getOpacity(), 128);
    EXPECT_EQ(tinted->getContentSize(), Size(100, 50));
}

}  // namespace
}  // namespace engine::test
