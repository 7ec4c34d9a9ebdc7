#pragma once
// The texts the game shows, one row per text and one column per language, and the box each row's
// text is fitted into. A dialog asks for a row; what it gets follows the language the player chose.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/text.h"

namespace I18N {

inline constexpr int kRowCount = 150;
// Rows from here on are empty in every language.
inline constexpr int kFilledRowCount = 122;
// The columns of Text; Italian sits in ItalianText beside it.
inline constexpr int kColumnCount = 11;

enum Language : int {
    kEnglish = 0,
    kPortuguese = 1,
    kSpanish = 2,
    kFrench = 3,
    kArabic = 4,
    kJapanese = 5,
    kGerman = 6,
    kKorean = 7,
    kHindi = 8,
    kChineseTraditional = 9,
    kRussian = 10,
    kItalian = 11,
};
inline constexpr int kLanguageCount = 12;

// Arabic reads from the right: a dialog that puts words beside numbers puts them the other way.
inline bool readsRightToLeft(int language) {
    return language == kArabic;
}

// The language shown now, 0..11; mirrored to and from the "language" setting.
extern int LanguageId;
extern const std::array<std::array<const char*, kColumnCount>, kRowCount> Text;

}  // namespace I18N

extern const std::array<const char*, I18N::kRowCount> ItalianText;

struct TextBox {
    float width = 0;
    float height = 0;
};
// The box, in scene points, that row n's text is fitted into.
extern const std::array<TextBox, I18N::kRowCount> aptSize;

namespace I18N {

// The font of the languages in Latin letters, and the system typeface the others are drawn in (its
// name in GBK, as phones know it).
inline constexpr const char* kGameFontName = "ObelixPro.woff.ttf";
inline constexpr const char* kSystemFontName = "\xCB\xCE\xCC\xE5";
// Worn in Japanese, Korean and Chinese by the texts a dialog marks, where thin strokes would fade
// into the pictures behind them.
inline constexpr engine::Color4B kOutlineColor{0, 107, 205, 255};
inline constexpr int kOutlineWidth = 2;

// Whether a text wears the outline in the languages that have one.
enum class Outline { kNever, kInCjk };

// Gives `text` the font of the current language and, when marked, its outline (taken off again in
// the languages without one).
void applyLanguageFont(engine::Text* text, Outline outline = Outline::kNever);
// The game's font ships with the content where it has a licence to; elsewhere (the desktop) a free
// font stands in for it.
void useGameFontStandIn();
// A text showing row `row`: the language's font (and outline, when marked), then the row fitted into
// its box (setTextStringAndScale), or into `box`. What every text-loading step does with a text.
void showRow(engine::Text* text, int row, Outline outline = Outline::kNever);
void showRowInBox(engine::Text* text, int row, TextBox box, Outline outline = Outline::kNever);

// The language of a system locale ("fr_FR.UTF-8", "zh_TW", "C"): the languages a phone maps, and
// English for every other, Italian included (the player picks Italian in the game).
int languageOfLocale(std::string_view locale);
// The desktop's language setting as the C library reads it: LC_ALL, else LC_MESSAGES, else LANG.
std::string desktopLocale();
// The language of a two-letter code ("en", "pt", ..., "it" for Italian); none for any other.
std::optional<int> languageOfCode(std::string_view code);
// The language a launch starts in: one chosen for this run, else the stored "language" when it is a
// language, else (-1: follow the system) the system's.
int startupLanguage(std::optional<int> forThisRun, int stored, std::string_view systemLocale);

}  // namespace I18N

// The box of row `row`; none (0 x 0) for a row outside the table.
TextBox rowBox(int row);
// Row `row` in the current language; empty for a row outside the table.
std::string getTextStringByIdx(int row);
// Shows row `row` in `text` and scales the text uniformly so that it fills the row's box: a long
// text shrinks, a short one grows. A missing text is left alone.
void setTextStringAndScale(engine::Text* text, int row);
// The same into a box of the caller's, for a text whose place on screen differs from the row's own.
void setTextStringAndScale(engine::Text* text, int row, TextBox box);
// Scales `text` uniformly by min(box width / content width, box height / content height); a text
// or a box without a size is left alone.
void scaleIntoBox(engine::Text* text, TextBox box);
