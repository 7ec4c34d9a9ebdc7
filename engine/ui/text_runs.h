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

// The width of the runs side by side in `font`, in pixels.
int runsWidth(TTF_Font* font, const std::vector<TextRun>& runs);

// Sets the font's direction for one run and back to left to right when it goes.
class RunDirection {
  public:
    RunDirection(TTF_Font* font, const TextRun& run);
    ~RunDirection();
    RunDirection(const RunDirection&) = delete;
    RunDirection& operator=(const RunDirection&) = delete;

  private:
    TTF_Font* font_;
    bool changed_;
};

}  // namespace engine
