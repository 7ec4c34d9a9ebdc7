#pragma once
// The texts the game shows, one row per text and one column per language, and the box each row's
// text is fitted into. A dialog asks for a row; what it gets follows the language the player chose.

#include <array>
#include <string>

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

// Row `row` in the current language; empty for a row outside the table.
std::string getTextStringByIdx(int row);
// Shows row `row` in `text` and scales the text uniformly so that it fills the row's box: a long
// text shrinks, a short one grows. A missing text is left alone.
void setTextStringAndScale(engine::Text* text, int row);
