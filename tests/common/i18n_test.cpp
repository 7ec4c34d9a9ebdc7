// The text table, its fitting and font rules, and the choice of language at start-up.

#include "common/i18n.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/ui/font_cache.h"
#include "engine/ui/text_runs.h"
#include "engine/ui/utf8.h"

namespace {

// Every language number, from English at 0 to Italian at 11. Tests index their own tables with
// these numbers, so the order of such a table is the order of the languages.
constexpr int kAllLanguages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// True when the font has a glyph for each character of the text; an empty text passes. The loop
// has no step of its own because decodeUtf8() moves the position past the character it reads.
bool coversAll(TTF_Font* font, const std::string& utf8) {
    for (size_t at = 0; at < utf8.size();) {
        if (!TTF_GlyphIsProvided32(font, engine::decodeUtf8(utf8, at))) return false;
    }
    return true;
}

// Puts the language back for the tests that follow.
class LanguageTest : public ::testing::Test {
  protected:
    void TearDown() override { I18N::LanguageId = I18N::kEnglish; }
    // Switches the global language and leaves it switched. Anything called afterwards that depends
    // on the language sees the one used here, until the next call or TearDown().
    static std::string rowIn(int language, int row) {
        I18N::LanguageId = language;
        return getTextStringByIdx(row);
    }
};

using TextTableTest = LanguageTest;

TEST_F(TextTableTest, RowsUpTo121CarryTextInEveryLanguageAndTheRestAreEmpty) {
    for (int language : kAllLanguages) {
        for (int row = 0; row < I18N::kRowCount; ++row) {
            const bool filled = row < I18N::kFilledRowCount;
            EXPECT_EQ(rowIn(language, row).empty(), !filled) << "row " << row << ", language " << language;
        }
        // Rows just outside the table, on either side, must give an empty text and not read past
        // the array.
        EXPECT_EQ(rowIn(language, -1), "");
        EXPECT_EQ(rowIn(language, I18N::kRowCount), "");
    }
}

TEST_F(TextTableTest, NoRowIsLeftInEnglishButTheWordsTheLanguagesBorrow) {
    // The same word in the language's own games: "Level" in German, "points", "Score", "Joker",
    // "Jokers" and "Options" in French, "Reserve" and "Joker" in German.
    const std::set<std::pair<int, int>> borrowed = {
        {1, I18N::kGerman},  {3, I18N::kFrench},  {6, I18N::kFrench},  {26, I18N::kGerman},
        {28, I18N::kFrench}, {28, I18N::kGerman}, {45, I18N::kFrench}, {48, I18N::kFrench}};
    // Starts at 1 because English, language 0, would be compared with itself.
    for (int language = 1; language < I18N::kLanguageCount; ++language) {
        for (int row = 0; row < I18N::kFilledRowCount; ++row) {
            // The pairs hold the row first and the language second. A translation that rightly
            // equals the English needs its pair in this set, or the comparison below fails.
            if (borrowed.contains({row, language})) continue;
            EXPECT_NE(rowIn(language, row), rowIn(I18N::kEnglish, row))
                << "row " << row << ", language " << language;
        }
    }
}

// Compares the number of line breaks only, not where they fall. Row 53 must hold the name in small
// Latin letters in every language, including those written in another script.
TEST_F(TextTableTest, TranslationsKeepTheEnglishLineBreaksAndTheGamesName) {
    auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    for (int language : kAllLanguages) {
        for (int row = 0; row < I18N::kFilledRowCount; ++row) {
            EXPECT_EQ(lines(rowIn(language, row)), lines(rowIn(I18N::kEnglish, row)))
                << "row " << row << ", language " << language;
        }
        EXPECT_NE(rowIn(language, 53).find("tarnwick"), std::string::npos) << "language " << language;
    }
}

// The table is indexed by language number, so its twelve words stand in the order of the
// languages: entry 6 is the German one.
TEST_F(TextTableTest, TheRowsGivenAsExamplesReadAsGiven) {
    const char* full[] = {"Full", "Cheio",   "lleno", "Plein", "كامل",   "フル",
                          "Voll", "가득 찬", "पूर्ण",   "充滿",  "полный", "Pieno"};
    for (int language : kAllLanguages)
        EXPECT_EQ(rowIn(language, 0), full[language]) << "language " << language;
    EXPECT_EQ(rowIn(I18N::kEnglish, 53), "tarnwick solitaire?");
    EXPECT_EQ(rowIn(I18N::kItalian, 53), "solitario tarnwick?");
}

TEST_F(TextTableTest, TheEnglishReadsWithoutThePlainTypos) {
    const std::pair<int, const char*> corrected[] = {
        {17, "Complete 10 levels\nwithout power-ups"},
        {22, "This booster is locked!\nKeep playing to unlock it!"},
        {29, "Adds 2 jokers to the deck"},
        {60, "Thanks for watching the\nvideo! Collect the free gift\nand keep playing!"},
        {67, "Adds a joker"},
        {69, "Adds a shuffle"},
        {85, "Score:"},
        {95, "Log in daily to get a gift!"},
        {100, "Gather at least 300 gold\nto open the piggy bank and\ncollect all that is inside."},
        {101, "You can now buy your piggy\nbank, or keep collecting gold."},
        {112, "Pack of jokers!"},
        {116, "Congratulations! You\nhave unlocked a new booster!"},
        {117, "Claim!"},
        {118, "Get more coins before the great deal is gone!"},
        {121, "Adds fireworks"},
    };
    for (const auto& [row, english] : corrected)
        EXPECT_EQ(rowIn(I18N::kEnglish, row), english) << "row " << row;
}

// The main table has one column per language except Italian, whose rows come from an array of
// their own. Reading all rows through the lookup and directly side by side shows a shifted column
// or a wrong array at once.
TEST_F(TextTableTest, EachLanguageReadsItsOwnColumnAndItalianItsOwnArray) {
    for (int row = 0; row < I18N::kRowCount; ++row) {
        for (int column = 0; column < I18N::kColumnCount; ++column) {
            EXPECT_EQ(rowIn(column, row), I18N::Text[row][column]) << "row " << row;
        }
        EXPECT_EQ(rowIn(I18N::kItalian, row), ItalianText[row]) << "row " << row;
    }
    EXPECT_EQ(rowIn(I18N::kItalian, 5), "Gioca");
    // Row 122 is the first one after the filled rows, so it is empty in the Italian array too.
    EXPECT_EQ(rowIn(I18N::kItalian, 122), "");
}

// What the player would see as empty boxes: a character the font drawing it has no glyph for.
TEST_F(TextTableTest, EveryCharacterHasAGlyphInTheFontItsLanguageIsDrawnIn) {
    I18N::useGameFontStandIn();
    engine::FontCache* fonts = engine::FontCache::getInstance();
    for (int language : kAllLanguages) {
        for (int row = 0; row < I18N::kFilledRowCount; ++row) {
            // rowIn() sets the language before applyLanguageFont() picks the font for it, so the
            // text and its font belong to the same language. Swapping the steps would test a row
            // in the font of the language before.
            engine::RefPtr<engine::Text> label = engine::Text::create(rowIn(language, row), "", 20);
            I18N::applyLanguageFont(label.get());
            TTF_Font* font = fonts->getFont(label->getFontFile(), 20);
            ASSERT_NE(font, nullptr) << "row " << row << ", language " << language << ": no font";
            for (const std::string& line : label->getLines()) {
                // A line may be drawn in several pieces, each with a font of its own, so each
                // piece is checked against the font that draws it and not against the label's
                // font.
                for (const engine::DrawnRun& piece : engine::drawnRuns(font, 20, line)) {
                    EXPECT_TRUE(coversAll(piece.font, piece.run.text))
                        << "row " << row << ", language " << language << ": \"" << piece.run.text << "\"";
                }
            }
        }
    }
}

using FittingTest = LanguageTest;

// The same row is fitted from a font far too small for its box and from one far too large. The
// first has to end with a scale above 1, the second with one below, and in both the text must
// touch the box on one side.
TEST_F(FittingTest, AShortTextGrowsAndALongOneShrinksToFillTheBoxUniformly) {
    struct Case {
        float fontSize;
        bool grows;
    };
    const int row = 5;  // "Play" into 180 x 46
    for (const Case c : {Case{8, true}, Case{90, false}}) {
        engine::RefPtr<engine::Text> text = engine::Text::create("", "", c.fontSize);
        setTextStringAndScale(text.get(), row);
        const engine::Size content = text->getContentSize();
        const float scale = text->getScaleX();
        EXPECT_EQ(text->getScaleY(), scale) << "the aspect ratio is kept";
        EXPECT_EQ(scale > 1, c.grows) << "font size " << c.fontSize;
        // One side meets the box; neither leaves it.
        const TextBox box = aptSize[row];
        EXPECT_LE(content.width * scale, box.width + 0.01f);
        EXPECT_LE(content.height * scale, box.height + 0.01f);
        // The larger of the two fill ratios must be 1. If only the width is filled, the height
        // ratio is smaller, and the maximum still comes out as 1.
        EXPECT_NEAR(std::max(content.width * scale / box.width, content.height * scale / box.height), 1.0f,
                    1e-4f);
    }
}

TEST_F(FittingTest, ACallersBoxReplacesTheRowsAndNoBoxLeavesTheScale) {
    engine::RefPtr<engine::Text> text = engine::Text::create("", "", 20);
    setTextStringAndScale(text.get(), 6, TextBox{180, 29});
    const engine::Size content = text->getContentSize();
    // The smaller ratio wins, so that neither side leaves the box. A text of 90 x 58 in this box
    // would give the smaller of 2 and 0.5, and so be halved.
    EXPECT_NEAR(text->getScaleX(), std::min(180 / content.width, 29 / content.height), 1e-5f);

    // A scale other than 1 is set first, so that both a reset to 1 and a fresh fitting would show.
    text->setScale(0.5f);
    setTextStringAndScale(text.get(), 130);  // an empty row has no box and no size
    EXPECT_EQ(text->getString(), "");
    EXPECT_EQ(text->getScaleX(), 0.5f);
    setTextStringAndScale(nullptr, 6);  // nothing to show it in
}

using FontRuleTest = LanguageTest;

// Two texts go through each language, one asking for the outline and one not. The font must depend
// on the language alone, while the outline appears only for the marked text and only in Japanese,
// Korean and Traditional Chinese.
TEST_F(FontRuleTest, EachLanguageGetsItsFontAndTheMarkedTextsTheirOutline) {
    struct Case {
        int language;
        bool systemFont;
        bool outline;
    };
    const Case cases[] = {
        {I18N::kEnglish, false, false}, {I18N::kPortuguese, false, false},
        {I18N::kSpanish, false, false}, {I18N::kFrench, false, false},
        {I18N::kArabic, true, false},   {I18N::kJapanese, true, true},
        {I18N::kGerman, false, false},  {I18N::kKorean, true, true},
        {I18N::kHindi, true, false},    {I18N::kChineseTraditional, true, true},
        {I18N::kRussian, true, false},  {I18N::kItalian, false, false},
    };
    for (const Case& c : cases) {
        I18N::LanguageId = c.language;
        engine::RefPtr<engine::Text> marked = engine::Text::create("x", "", 20);
        engine::RefPtr<engine::Text> plain = engine::Text::create("x", "", 20);
        plain->enableOutline({1, 2, 3, 255}, 3);  // the scene file's own, left as it is
        I18N::applyLanguageFont(marked.get(), I18N::Outline::kInCjk);
        I18N::applyLanguageFont(plain.get());
        EXPECT_EQ(marked->getFontName(), c.systemFont ? I18N::kSystemFontName : I18N::kGameFontName)
            << "language " << c.language;
        EXPECT_EQ(plain->getFontName(), marked->getFontName());
        EXPECT_EQ(marked->getOutlineSize(), c.outline ? I18N::kOutlineWidth : 0) << "language " << c.language;
        if (c.outline) {
            EXPECT_EQ(marked->getOutlineColor(), I18N::kOutlineColor);
        }
        // The width of 3 set before the call is still there, so without the outline argument an
        // existing outline is neither replaced nor removed.
        EXPECT_EQ(plain->getOutlineSize(), 3);
    }
}

// Works on one text throughout, because a text that outlives a change of language must not keep
// the outline of the old one. Passing kInCjk in English therefore sets the width to 0 and does not
// merely skip it.
TEST_F(FontRuleTest, LeavingALanguageWithTheOutlineTakesItOff) {
    engine::RefPtr<engine::Text> text = engine::Text::create("x", "", 20);
    I18N::LanguageId = I18N::kKorean;
    I18N::applyLanguageFont(text.get(), I18N::Outline::kInCjk);
    ASSERT_EQ(text->getOutlineSize(), I18N::kOutlineWidth);
    I18N::LanguageId = I18N::kEnglish;
    I18N::applyLanguageFont(text.get(), I18N::Outline::kInCjk);
    EXPECT_EQ(text->getOutlineSize(), 0);
}

// Only the language part counts: country, encoding and an @ suffix are ignored, and so is letter
// case, as in FR_fr. Italian and Hindi give 0, English, although the game has both languages.
TEST(SystemLanguageTest, MapsTheLocalesAPhoneMapsAndEveryOtherToEnglish) {
    const std::pair<const char*, int> cases[] = {
        {"zh_TW.UTF-8", 9}, {"zh_CN.UTF-8", 9}, {"zh", 9},          {"fr_FR.UTF-8", 3}, {"fr_CA", 3},
        {"de_DE.UTF-8", 6}, {"de_AT@euro", 6},  {"es_ES", 2},       {"es_MX.UTF-8", 2}, {"ru_RU.UTF-8", 10},
        {"ko_KR.UTF-8", 7}, {"ja_JP.UTF-8", 5}, {"pt_BR.UTF-8", 1}, {"pt_PT", 1},       {"ar_EG.UTF-8", 4},
        {"FR_fr", 3},       {"it_IT.UTF-8", 0}, {"nl_NL.UTF-8", 0}, {"hu_HU.UTF-8", 0}, {"hi_IN", 0},
        {"en_US.UTF-8", 0}, {"C", 0},           {"C.UTF-8", 0},     {"POSIX", 0},       {"", 0},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(I18N::languageOfLocale(locale), language) << locale;
}

// Sets the locale variables for one test and puts the old ones back.
class DesktopLocaleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied into a string, because the pointer from getenv() may no longer
            // hold once the variable is changed. A variable that was not set is kept as nullopt,
            // which is different from one set to an empty text.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        // A variable that was missing before is removed again, not left behind as empty.
        for (const auto& [name, value] : saved_) set(name, value ? value->c_str() : nullptr);
    }
    // A null value removes the variable, and any other value replaces the present one, which is
    // what the final 1 asks for.
    static void set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Each case sets or removes all three variables, so nothing carries over from the case before or
// from the machine running the test. In the third case the two empty values are passed over and
// LANG decides; with none set the result is an empty text.
TEST_F(DesktopLocaleTest, LcAllComesFirstThenLcMessagesThenLangAndEmptyCountsAsUnset) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"},
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"},
        {"", "", "de_DE.UTF-8", "de_DE.UTF-8"},
        {nullptr, nullptr, "ko_KR.UTF-8", "ko_KR.UTF-8"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        EXPECT_EQ(I18N::desktopLocale(), c.expected);
    }
}

// A choice for this run beats the stored one, and a valid stored one beats the locale. The stored
// 0 is a real choice of English and wins over a Russian locale, while -1 and the unknown 42 both
// hand the decision to the locale.
TEST(StartupLanguageTest, ARunsChoiceThenTheStoredOneThenTheSystems) {
    struct Case {
        std::optional<int> forThisRun;
        int stored;
        const char* locale;
        int expected;
    };
    const Case cases[] = {
        {std::nullopt, -1, "fr_FR.UTF-8", I18N::kFrench},   // follow the system
        {std::nullopt, -1, "it_IT.UTF-8", I18N::kEnglish},  // Italian is picked in the game only
        {std::nullopt, I18N::kItalian, "fr_FR.UTF-8", I18N::kItalian},
        {std::nullopt, I18N::kEnglish, "ru_RU.UTF-8", I18N::kEnglish},
        {std::nullopt, 42, "ko_KR.UTF-8", I18N::kKorean},  // a broken setting follows the system
        {I18N::kArabic, I18N::kItalian, "fr_FR.UTF-8", I18N::kArabic},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(I18N::startupLanguage(c.forThisRun, c.stored, c.locale), c.expected)
            << c.stored << " " << c.locale;
    }
}

// An unknown code must give nullopt and not 0, since 0 is English and would pass for a real
// choice. Capitals are accepted, but a longer word such as "english" does not match by its
// beginning.
TEST(LanguageCodeTest, EveryColumnHasItsCodeAndNothingElseIsOne) {
    const char* codes[] = {"en", "pt", "es", "fr", "ar", "ja", "de", "ko", "hi", "zh", "ru", "it"};
    for (int language : kAllLanguages) EXPECT_EQ(I18N::languageOfCode(codes[language]), language);
    EXPECT_EQ(I18N::languageOfCode("IT"), I18N::kItalian);
    for (const char* other : {"", "xx", "english", "nl"})
        EXPECT_EQ(I18N::languageOfCode(other), std::nullopt) << other;
}

}  // namespace
