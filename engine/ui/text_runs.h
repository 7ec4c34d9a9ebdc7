#pragma once
// A line of text as it is drawn: Arabic reads right to left while the digits and Latin words inside
// it still read left to right. The line is cut where the direction changes (the Unicode
// bidirectional algorithm, by FriBidi) and the pieces put in display order; each piece is then
// shaped in its own direction (SDL_ttf's HarfBuzz). A line without right-to-left letters is one
// left-to-right run, found without any of that work.

#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;  // in reading order; the shaper lays a right-to-left run out itself
    bool rightToLeft = false;
    bool operator==(const TextRun&) const = default;
};

// The line's runs from left to right on the screen.
std::vector<TextRun> visualRuns(const std::string& line);

// A piece of a line and the font it is drawn in.
struct DrawnRun {
    TextRun run;
    TTF_Font* font = nullptr;
};

// The line's runs from left to right, cut further where `font` lacks glyphs: those pieces are drawn
// in the fallback font at the same size (FontCache::getFallbackFont).
std::vector<DrawnRun> drawnRuns(TTF_Font* font, int pointSize, const std::string& line);

// The width of the line's pieces side by side, in pixels.
int lineWidth(TTF_Font* font, int pointSize, const std::string& line);

// Tells the font the direction and the script of one run for as long as it lives, then sets it back
// to left to right and the shaper's guess; a left-to-right Latin run changes nothing. Without its
// script the shaper would not put a Devanagari vowel sign before its consonant.
class RunShaping {
  public:
    RunShaping(TTF_Font* font, const TextRun& run);
    ~RunShaping();
    RunShaping(const RunShaping&) = delete;
    RunShaping& operator=(const RunShaping&) = delete;

  private:
    TTF_Font* font_;
};

}  // namespace engine
