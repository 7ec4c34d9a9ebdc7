#pragma once
// The content generator's drawing kit: an RGBA picture, shapes given as "is this point inside?" tests
// (so that unions, holes and patterns are one line each), anti-aliased by sampling the pixels on their
// edges 4 x 4 times, and text set in the system's DejaVu Sans Bold.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace contentgen {

struct Color {
    uint8_t r, g, b, a = 255;
};

struct Point {
    float x, y;
};

struct Box {
    float left, top, right, bottom;
};

struct Shape {
    Box bounds;  // holds every point that `contains` accepts
    std::function<bool(float x, float y)> contains;
};

Shape rect(float x, float y, float w, float h);
Shape roundedRect(float x, float y, float w, float h, float radius);
Shape ellipse(Point centre, float radiusX, float radiusY);
Shape circle(Point centre, float radius);
Shape polygon(std::vector<Point> corners);
// A straight stroke with round ends.
Shape stroke(Point from, Point to, float width);
// The border of a rounded rectangle, `thickness` wide, drawn inside its edge.
Shape roundedFrame(float x, float y, float w, float h, float radius, float thickness);
// `shape` limited to the points where `pattern` holds (stripes, dots, lattices).
Shape masked(Shape shape, std::function<bool(float x, float y)> pattern);
Shape operator|(Shape a, Shape b);  // either
Shape operator-(Shape a, Shape b);  // a without b

struct TextStyle {
    Color color;
    Color outline{0, 0, 0, 0};
    int outlineWidth = 0;  // in hundredths of the font size, so that it scales with the text
    // A font file for scripts DejaVu lacks (null: DejaVu Sans Bold), shaped right to left if asked;
    // a file that cannot be opened falls back to DejaVu.
    const char* fontFile = nullptr;
    bool rightToLeft = false;
};

class Canvas {
  public:
    Canvas(int width, int height, Color background = {0, 0, 0, 0});
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Color pixel(int x, int y) const;

    void fill(const Shape& shape, Color color);
    // The text's ink centred on `centre`, at a font size of `size` pixels.
    void text(const std::string& utf8, Point centre, int size, const TextStyle& style);
    // The same at the largest size whose ink fits in maxWidth x maxHeight.
    void fitText(const std::string& utf8, Point centre, float maxWidth, float maxHeight,
                 const TextStyle& style);
    // The largest size at which every one of `texts` fits in maxWidth x maxHeight: glyphs that share
    // a font picture share one size, so a narrow "1" is not drawn taller than a wide "0".
    static int fittingSize(const std::vector<std::string>& texts, float maxWidth, float maxHeight,
                           const TextStyle& style);
    // Lays `picture` over this one with its top-left corner at (x, y), turned half round if asked
    // (the lower corner index of a card reads upside down).
    void draw(const Canvas& picture, int x, int y, bool turnedHalfRound = false);

    // False (with a message) when the font cannot be opened: every text would come out empty.
    static bool fontAvailable();

    // Writes a PNG, creating the folders on the way; false (with a message) when that fails.
    bool save(const std::string& path) const;

  private:
    // Takes over `surface` (RGBA32); an empty picture when it is null.
    explicit Canvas(SDL_Surface* surface);
    static Canvas setLine(const std::string& utf8, int size, const TextStyle& style);
    uint8_t* at(int x, int y) const;
    void blend(int x, int y, Color color, float coverage);
    Box inkBounds() const;

    SDL_Surface* surface_;
};

}  // namespace contentgen
