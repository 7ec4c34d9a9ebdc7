// Character-map digit fonts: one row of equal cells, from the font's first glyph through "9" in ASCII
// order. The fonts that start at "/" show a plus sign in that cell, because the game writes "/10" to
// mean "+10".

#include <string>
#include <vector>

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

struct DigitFont {
    const char* name;
    int cellWidth;
    int cellHeight;
    char firstGlyph;
    TextStyle style;
};

constexpr TextStyle kRedOnWhite{kRed, kWhite, 12};
constexpr TextStyle kInkOnWhite{kInk, kWhite, 12};
// The trail copies behind a flying number: lighter, without an outline, so the main number leads.
constexpr TextStyle kRedTrail{{240, 110, 110}};
constexpr TextStyle kInkTrail{{110, 110, 125}};
constexpr TextStyle kPurpleTrail{{170, 100, 190}};
constexpr TextStyle kGoldOnBrown{kGold, {120, 70, 10}, 14};
constexpr TextStyle kYellowOnBrown{{255, 230, 90}, {120, 70, 10}, 14};

const DigitFont kDigitFonts[] = {
    {"layer_for_program/red_number_normal.png", 40, 52, '0', kRedOnWhite},
    {"layer_for_program/black_number_normal.png", 40, 52, '0', kInkOnWhite},
    {"layer_for_program/red_number_tail.png", 47, 56, '0', kRedTrail},
    {"layer_for_program/black_number_tail.png", 47, 56, '0', kInkTrail},
    {"layer_for_program/black_red_tail.png", 41, 53, '0', kPurpleTrail},
    {"layer_for_program/red_number_pefect.png", 40, 52, '/', kRedOnWhite},
    {"layer_for_program/black_number_perfect.png", 40, 52, '/', kInkOnWhite},
    {"layer_for_program/extra_score_number.png", 30, 39, '/', kYellowOnBrown},
    {"layer_for_program/gold_coin_number.png", 36, 46, '/', kGoldOnBrown},
    // The level buttons' numbers: narrow cells, so that "121" reads as one number on a small button.
    {"scene_level/level_number.png", 27, 46, '0', kGoldOnBrown},
};

std::string glyphText(char glyph) {
    return glyph == '/' ? "+" : std::string(1, glyph);
}

Canvas strip(const DigitFont& font) {
    std::vector<std::string> glyphs;
    for (char glyph = font.firstGlyph; glyph <= '9'; ++glyph) glyphs.push_back(glyphText(glyph));
    int size = Canvas::fittingSize(glyphs, font.cellWidth * 0.86f, font.cellHeight * 0.84f, font.style);
    Canvas canvas(static_cast<int>(glyphs.size()) * font.cellWidth, font.cellHeight);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // Drawn in a cell of its own so that no faint edge reaches the neighbouring glyph.
        Canvas cell(font.cellWidth, font.cellHeight);
        cell.text(glyphs[i], {font.cellWidth / 2.0f, font.cellHeight / 2.0f}, size, font.style);
        canvas.draw(cell, static_cast<int>(i) * font.cellWidth, 0);
    }
    return canvas;
}

}  // namespace

void addDigitFonts(Content& content) {
    for (const DigitFont& font : kDigitFonts)
        content.pictures.push_back({font.name, [&font] { return strip(font); }});
}

}  // namespace contentgen
