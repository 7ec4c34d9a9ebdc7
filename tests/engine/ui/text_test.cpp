/*
 * Checks how Text finds a font, measures and wraps its string, and how a line is split into runs
 * for drawing. Sizes are compared with SDL_ttf's own answers or, once all fonts are taken away,
 * with an estimate of 0.6 of the font size per character and 1.2 per line, which gives exact
 * numbers on any machine. Other tests follow the script of a string to its font, and a mixed line
 * through its display order and the fonts of its pieces. FontCache is shared, so fixtures whose
 * tests change its fonts set the desktop fonts again afterwards. The DejaVu and Noto fonts must be
 * installed at the paths named here.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/font_cache.h"
#include "engine/ui/text_runs.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The reference width, in whole pixels, straight from SDL_ttf with the font the cache opens. The
// height is asked for but not used.
int ttfWidth(const std::string& file, int size, const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(FontCache::getInstance()->getFont(file, size), text.c_str(), &w, &h);
    return w;
}

class TextTest : public UiTest {
  protected:
    void TearDown() override {
        // The fallback and script fonts are settings of the shared cache; without this, a later
        // test would still find no font.
        FontCache::getInstance()->useDesktopFonts();
        UiTest::TearDown();
    }
    // With no font anywhere, only the estimate is left.
    static void withoutAnyFont() {
        FontCache* fonts = FontCache::getInstance();
        fonts->setFallbackFonts("/nonexistent.ttf", "");
        // Scripts have fonts of their own besides the fallback, so each one is emptied too, or a
        // string in that script could still be measured with a real font.
        for (size_t script = 0; script < kScriptCount; ++script) fonts->setScriptFont(Script(script), "");
    }
};

TEST_F(TextTest, MeasuresWithTheRealFontWhenOneIsThere) {
    RefPtr<Text> text = Text::create("Level 12", "ObelixPro.woff.ttf", 30);
    // The expected size below is taken from DejaVu, so the rest means nothing if another font was
    // chosen.
    ASSERT_EQ(text->getFontFile(), kDejaVu) << "an absent font file falls back to DejaVu";
    TTF_Font* font = FontCache::getInstance()->getFont(kDejaVu, 30);
    EXPECT_EQ(text->getContentSize(), Size(static_cast<float>(ttfWidth(kDejaVu, 30, "Level 12")),
                                           static_cast<float>(TTF_FontLineSkip(font))));
    // A proportional font: not the per-character estimate.
    EXPECT_NE(text->getContentSize().width, 0.6f * 30 * 8);
}

TEST_F(TextTest, FontNamesResolveThroughTheSearchPathsAndBoldFallsBackToBold) {
    // Any valid font will do under this name, since only the resolved path is compared.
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
    // The estimate gives 144 by 36 for the 8 characters at size 30.
    EXPECT_FLOAT_EQ(text->getContentSize().width, 0.6f * 30 * 8);
    EXPECT_FLOAT_EQ(text->getContentSize().height, 1.2f * 30);
    // Characters, not bytes: "é" is two bytes of UTF-8.
    text->setString("caf\xC3\xA9");
    // Four characters give 72; counting the five bytes would give 90.
    EXPECT_FLOAT_EQ(text->getContentSize().width, 0.6f * 30 * 4);
}

TEST_F(TextTest, RemeasuresOnEveryChangeAndCountsTheOutlineOnBothSides) {
    RefPtr<Text> text = Text::create("1", "", 20);
    float one = text->getContentSize().width;
    text->setString("1000");
    float four = text->getContentSize().width;
    // The bounds are loose because widths are whole pixels: four digits must pass three times the
    // width of one, and twice the font size must come close to twice the width.
    EXPECT_GT(four, 3 * one);
    text->setFontSize(40);
    EXPECT_GT(text->getContentSize().width, 1.9f * four);

    Size plain = text->getContentSize();
    text->enableOutline({0, 107, 205, 255}, 2);
    // An outline of 2 adds 2 on each of the four sides, so width and height both grow by 4.
    // Setting it to 0 must give back the plain size exactly.
    EXPECT_EQ(text->getContentSize(), Size(plain.width + 4, plain.height + 4));
    text->enableOutline({0, 107, 205, 255}, 0);
    EXPECT_EQ(text->getContentSize(), plain);
}

TEST_F(TextTest, LinesBreakAtNewlines) {
    withoutAnyFont();
    RefPtr<Text> text = Text::create("ab\nabcd\n", "", 10);
    // The newline at the end opens a third, empty line, which counts in the height: 3 * 12 = 36.
    // The width is that of the longest line, "abcd", 4 * 6 = 24.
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
    // A width of 60 holds ten characters: "one two" takes 42, the whole text would take 78, so it
    // breaks at the space, which is dropped. A width of 30 holds five, so "abcdefgh" is cut after
    // "abcde", and it starts on a fresh line instead of filling up the one with "ab". The Japanese
    // text has three characters of three bytes and no space; at 12 it breaks after two characters,
    // never inside one.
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
        // A height of 0 leaves the height to the lines, 12 each, while the width is the area's
        // even if the text is narrower: "one two three" in 200 gives 200 by 12.
        text->setTextAreaSize({c.width, 0});
        EXPECT_EQ(text->getLines(), c.lines) << c.text << " in " << c.width;
        EXPECT_EQ(text->getContentSize(), Size(c.width, 12.0f * static_cast<float>(c.lines.size())));
    }
}

TEST_F(TextTest, AnAreaWithAHeightIsTheContentSize) {
    RefPtr<Text> text = Text::create("a long text that wraps over lines", "", 20);
    text->setTextAreaSize({150, 80});
    // Both sides come from the area, however many lines the text wraps to.
    EXPECT_EQ(text->getContentSize(), Size(150, 80));
    EXPECT_GT(text->getLines().size(), 1u);
    // This time the wrapping uses the real font, so each line is measured again with SDL_ttf.
    for (const auto& line : text->getLines()) EXPECT_LE(ttfWidth(kDejaVu, 20, line), 150) << line;
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST(ScriptTest, TheFirstLetterOutsideLatinTellsTheScriptAndKanaMakesHanJapanese) {
    // Digits, dots and spaces do not decide, so "1." before Cyrillic letters is passed over. A Han
    // character is not final either: the search has to go on, since kana later in the string makes
    // it Japanese.
    const std::pair<const char*, Script> cases[] = {
        {"Level 12", Script::kLatin},
        {"Niveau \xC3\xA9t\xC3\xA9", Script::kLatin},           // accents are Latin
        {"1.\xD0\x9D\xD0\xB0", Script::kCyrillic},              // "1.На"
        {"\xD9\x83\xD8\xA7\xD9\x85\xD9\x84", Script::kArabic},  // "كامل"
        {"\xE0\xA4\xB8\xE0\xA5\x8D", Script::kDevanagari},
        {"\xEA\xB0\x80\xEB\x93\x9D", Script::kHangul},            // "가득"
        {"\xE5\x85\x85\xE6\xBB\xBF", Script::kHan},               // "充滿"
        {"\xE5\xAE\x9F\xE7\xB8\xBE\xE3\x81\xAE", Script::kKana},  // Han first, then kana: Japanese
        {"\xEF\xBC\x81", Script::kHan},                           // full-width "!"
    };
    for (const auto& [text, script] : cases) EXPECT_EQ(scriptOf(text), script) << text;
}

class ScriptFontTest : public UiTest {
  protected:
    void TearDown() override {
        FontCache::getInstance()->useDesktopFonts();
        UiTest::TearDown();
    }
};

TEST_F(ScriptFontTest, ANameThatIsNoFileDrawsEachScriptInItsFontAndFollowsTheString) {
    // The name stays the same throughout and only the string changes, so every new font file below
    // comes from the script alone.
    RefPtr<Text> text = Text::create("Level", "\xCB\xCE\xCC\xE5", 20);
    EXPECT_EQ(text->getFontFile(), kDejaVu);
    // The number after # picks a face within a font collection; kana, Hangul and Han use three
    // faces of the same file.
    const std::pair<const char*, std::string> cases[] = {
        {"\xD9\x83\xD8\xA7\xD9\x85\xD9\x84", "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"},
        {"\xE0\xA4\xB8\xE0\xA5\x8D", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"},
        {"\xD0\x9D\xD0\xB0", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
        {"\xE3\x83\x95\xE3\x83\xAB", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#0"},
        {"\xEA\xB0\x80\xEB\x93\x9D", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#1"},
        {"\xE5\x85\x85\xE6\xBB\xBF", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#3"},
    };
    for (const auto& [string, file] : cases) {
        text->setString(string);
        EXPECT_EQ(text->getFontFile(), file) << string;
    }
    // A face of a collection opens as that face.
    TTF_Font* traditional = FontCache::getInstance()->getFont(cases[5].second, 20);
    ASSERT_NE(traditional, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(traditional), "Noto Sans CJK TC");
}

TEST_F(ScriptFontTest, AStandInTakesTheNamesPlaceAndAMissingOneFallsBack) {
    FontCache* fonts = FontCache::getInstance();
    fonts->setStandIn("Game.ttf", kDejaVuBold);
    EXPECT_EQ(Text::create("x", "Game.ttf", 20)->getFontFile(), kDejaVuBold);
    fonts->setStandIn("Game.ttf", "/nonexistent/Game.otf");
    EXPECT_EQ(Text::create("x", "Game.ttf", 20)->getFontFile(), kDejaVu);
    fonts->setScriptFont(Script::kArabic, "/nonexistent/Arabic.ttf");
    EXPECT_EQ(Text::create("\xD9\x83\xD8\xA7", "Game.ttf", 20)->getFontFile(), kDejaVu);
    // A file in the content wins over every stand-in, once the search paths are looked at again
    // (the game's content does not change while it runs; the answers are remembered).
    std::filesystem::copy_file(kDejaVuBold, content_.file("Game.ttf"));
    // SetUp has already added this path; adding it again is what makes the cache look for the file
    // anew.
    FileUtils::getInstance()->addSearchPath(content_.path(), true);
    EXPECT_EQ(Text::create("\xD9\x83\xD8\xA7", "Game.ttf", 20)->getFontFile(), content_.file("Game.ttf"));
}

TEST(TextRunsTest, RightToLeftLinesReadInDisplayOrderWithTheirNumbersAndNamesLeftToRight) {
    struct Case {
        const char* line;
        std::vector<TextRun> runs;
    };
    // The runs are listed from left to right as they appear on screen, but the text inside each
    // keeps its reading order, and the flag marks the right-to-left ones. In the second case the
    // first word therefore comes last in the list. Spaces and the dot after "1" go with the Arabic
    // text beside them.
    const Case cases[] = {
        {"Level 12", {{"Level 12", false}}},
        // "يضيف 2 جوكر إلى": the number keeps its place, the words run from the right.
        {"\xD9\x8A\xD8\xB6\xD9\x8A\xD9\x81 2 \xD8\xAC\xD9\x88\xD9\x83\xD8\xB1",
         {{" \xD8\xAC\xD9\x88\xD9\x83\xD8\xB1", true},
          {"2", false},
          {"\xD9\x8A\xD8\xB6\xD9\x8A\xD9\x81 ", true}}},
        // "1.اجمع": the goal's number at the right end.
        {"1.\xD8\xA7\xD8\xAC\xD9\x85\xD8\xB9", {{".\xD8\xA7\xD8\xAC\xD9\x85\xD8\xB9", true}, {"1", false}}},
        // "سوليتير tarnwick؟": the name reads left to right inside.
        {"\xD8\xB3\xD9\x88\xD9\x84 tarnwick\xD8\x9F",
         {{"\xD8\x9F", true}, {"tarnwick", false}, {"\xD8\xB3\xD9\x88\xD9\x84 ", true}}},
    };
    for (const Case& c : cases) EXPECT_EQ(visualRuns(c.line), c.runs) << c.line;
}

TEST(TextRunsTest, ALineIsCutWhereItsFontLacksGlyphsAndMeasuredPieceByPiece) {
    FontCache* fonts = FontCache::getInstance();
    TTF_Font* devanagari = fonts->getFont("/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", 20);
    ASSERT_NE(devanagari, nullptr);
    const std::string hindi = "\xE0\xA4\xB8\xE0\xA5\x89\xE0\xA4\xB2";  // "सॉल"
    // The Devanagari font has no Latin letters, so the name is drawn with the fallback font. The
    // space and the question mark stay with the Hindi word, which leaves two pieces and not four.
    const std::vector<DrawnRun> pieces = drawnRuns(devanagari, 20, "tarnwick " + hindi + "?");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].run.text, "tarnwick");
    EXPECT_EQ(pieces[0].font, fonts->getFallbackFont(20));
    EXPECT_EQ(pieces[1].run.text, " " + hindi + "?");
    EXPECT_EQ(pieces[1].font, devanagari);
    int total = 0;
    for (const DrawnRun& piece : pieces) {
        // The shaping is set up before the piece is measured and lasts until the end of the loop
        // body, so that the width is taken under the same conditions as in lineWidth.
        RunShaping shaping(piece.font, piece.run);
        int w = 0, h = 0;
        TTF_SizeUTF8(piece.font, piece.run.text.c_str(), &w, &h);
        total += w;
    }
    EXPECT_EQ(lineWidth(devanagari, 20, "tarnwick " + hindi + "?"), total);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Scene files and downloads bring any bytes: a broken sequence must neither crash nor hang.
TEST(TextRunsTest, BrokenUtf8IsLaidOutWithoutReadingPastTheLine) {
    TTF_Font* font = FontCache::getInstance()->getFont(kDejaVu, 20);
    ASSERT_NE(font, nullptr);
    // The lines end in or consist of unfinished sequences: a lone lead byte, three in a row, two
    // bytes of a three-byte character, two of a four-byte one, and a byte order mark before a lead
    // byte. A reader that trusts the lead byte's length would run past the end.
    for (const std::string line : {"\xD8", "\xD8\xD8\xD8", "a\xEF\xAC", "\xD9\x83\xF0\x9F", "\xEF\xBB\xBF\xD8"}) {
        // What a broken line looks like is left open; it must only yield some run and a width that
        // is not negative.
        EXPECT_FALSE(visualRuns(line).empty());
        EXPECT_GE(lineWidth(font, 20, line), 0);
        RefPtr<Text> text = Text::create(line, "", 20);
        EXPECT_GE(text->getContentSize().width, 0);
    }
}

}  // namespace
}  // namespace engine::test
