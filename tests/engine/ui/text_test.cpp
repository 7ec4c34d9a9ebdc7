#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/font_cache.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

int ttfWidth(const std::string& file, int size, const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(FontCache::getInstance()->getFont(file, size), text.c_str(), &w, &h);
    return w;
}

class TextTest : public UiTest {
  protected:
    void TearDown() override {
        FontCache::getInstance()->useDesktopFonts();
        UiTest::TearDown();
    }
    // With no font anywhere, only the estimate is left.
    static void withoutAnyFont() {
        FontCache* fonts = FontCache::getInstance();
        fonts->setFallbackFonts("/nonexistent.ttf", "");
        for (size_t script = 0; script < kScriptCount; ++script) fonts->setScriptFont(Script(script), "");
    }
};

TEST_F(TextTest, MeasuresWithTheRealFontWhenOneIsThere) {
    RefPtr<Text> text = Text::create("Level 12", "ObelixPro.woff.ttf", 30);
    ASSERT_EQ(text->getFontFile(), kDejaVu) << "an absent font file falls back to DejaVu";
    TTF_Font* font = FontCache::getInstance()->getFont(kDejaVu, 30);
    EXPECT_EQ(text->getContentSize(), Size(static_cast<float>(ttfWidth(kDejaVu, 30, "Level 12")),
                                           static_cast<float>(TTF_FontLineSkip(font))));
    // A proportional font: not the per-character estimate.
    EXPECT_NE(text->getContentSize().width, 0.6f * 30 * 8);
}

TEST_F(TextTest, FontNamesResolveThroughTheSearchPathsAndBoldFallsBackToBold) {
    std::filesystem::copy_file(kDejaVuBold, content_.file("ObelixPro.woff.ttf"));
    EXPECT_EQ(Text::create("x", "ObelixPro.woff.ttf", 20)->getFontFile(),
              content_.file("ObelixPro.woff.ttf"));
    EXPECT_EQ(Text::create("x", "Arial Bold", 20)->getFontFile(), kDejaVuBold);
    // A system typeface name in a foreign encoding names no file.
    EXPECT_EQ(Text::create("x", "\xCB\xCE\xCC\xE5", 20)->getFontFile(), kDejaVu);
}

TEST_F(TextTest, EstimatesOnlyWhenNoFontCanBeOpened) {
    withoutAnyFont();
    RefPtr<Text> text = Text::create("Level 12", "ObelixPro.woff.ttf", 30);
    EXPECT_EQ(text->getFontFile(), "");
    EXPECT_FLOAT_EQ(text->getContentSize().width, 0.6f * 30 * 8);
    EXPECT_FLOAT_EQ(text->getContentSize().height, 1.2f * 30);
    // Characters, not bytes: "é" is two bytes of UTF-8.
    text->setString("caf\xC3\xA9");
    EXPECT_FLOAT_EQ(text->getContentSize().width, 0.6f * 30 * 4);
}

TEST_F(TextTest, RemeasuresOnEveryChangeAndCountsTheOutlineOnBothSides) {
    RefPtr<Text> text = Text::create("1", "", 20);
    float one = text->getContentSize().width;
    text->setString("1000");
    float four = text->getContentSize().width;
    EXPECT_GT(four, 3 * one);
    text->setFontSize(40);
    EXPECT_GT(text->getContentSize().width, 1.9f * four);

    Size plain = text->getContentSize();
    text->enableOutline({0, 107, 205, 255}, 2);
    EXPECT_EQ(text->getContentSize(), Size(plain.width + 4, plain.height + 4));
    text->enableOutline({0, 107, 205, 255}, 0);
    EXPECT_EQ(text->getContentSize(), plain);
}

TEST_F(TextTest, LinesBreakAtNewlines) {
    withoutAnyFont();
    RefPtr<Text> text = Text::create("ab\nabcd\n", "", 10);
    EXPECT_EQ(text->getLines(), (std::vector<std::string>{"ab", "abcd", ""}));
    EXPECT_EQ(text->getContentSize(), Size(0.6f * 10 * 4, 3 * 1.2f * 10));
}

TEST_F(TextTest, WrapsAtSpacesInsideTheAreaAndCutsWordsTooLongForALine) {
    withoutAnyFont();  // 6 units per character at size 10
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 60, {"one two", "three"}},
        {"one two three", 200, {"one two three"}},
        {"abcdefghij", 30, {"abcde", "fghij"}},
        {"ab abcdefgh", 30, {"ab", "abcde", "fgh"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 12, {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E"}},
        {"abc", 1, {"a", "b", "c"}},  // narrower than a character: one per line
    };
    for (const auto& c : cases) {
        RefPtr<Text> text = Text::create(c.text, "", 10);
        text->setTextAreaSize({c.width, 0});
        EXPECT_EQ(text->getLines(), c.lines) << c.text << " in " << c.width;
        EXPECT_EQ(text->getContentSize(), Size(c.width, 12.0f * static_cast<float>(c.lines.size())));
    }
}

TEST_F(TextTest, AnAreaWithAHeightIsTheContentSize) {
    RefPtr<Text> text = Text::create("a long text that wraps over lines", "", 20);
    text->setTextAreaSize({150, 80});
    EXPECT_EQ(text->getContentSize(), Size(150, 80));
    EXPECT_GT(text->getLines().size(), 1u);
    for (const auto& line : text->getLines()) EXPECT_LE(ttfWidth(kDejaVu, 20, line), 150) << line;
}

}  // namespace
}  // namespace engine::test
