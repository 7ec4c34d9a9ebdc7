/*
 * Rasterises shapes and text into RGBA surfaces in memory and writes them out as PNG files. A
 * shape is a bounding box plus a point test: fill walks the pixels of the box, asks coverage how
 * much of each one the shape takes up, and passes that share to blend. Text is rendered through
 * one shared font cache into a canvas of its own, measured by its visible pixels and copied with
 * draw, which also ends in blend. Shapes keep their operands by value in closures, so a combined
 * shape stays valid after its parts are gone.
 */
#include "tools/contentgen/canvas.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace contentgen {

namespace {

constexpr int kSamples = 4;  // per axis and pixel

Box unite(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// DejaVu Sans Bold, or the font a style names, opened once per file, size, outline and direction; the
// library closes with it when the program ends.
class FontCache {
  public:
    // Built on the first font request, so the font library starts then and not at program start.
    static FontCache& instance() {
        static FontCache cache;
        return cache;
    }

    TTF_Font* get(int size, int outline, const TextStyle& style = {}) {
        const std::string file = style.fontFile ? style.fontFile : kFontFile;
        // Outline and direction are settings held by the font object itself, so they belong in the
        // key: a font shared by two outline widths would need resetting before each use.
        auto key = std::tuple(file, size, outline, style.rightToLeft);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(file.c_str(), size);
        if (!font) std::fprintf(stderr, "contentgen: %s\n", TTF_GetError());
        if (!font && style.fontFile) return fonts_[key] = get(size, outline);
        if (font) TTF_SetFontOutline(font, outline);
        if (font && style.rightToLeft) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        // A null is stored as well, so a font that fails to open is reported once per key and
        // later calls return null without trying again.
        return fonts_[key] = font;
    }

  private:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    FontCache() { TTF_Init(); }
    ~FontCache() {
        for (auto& [key, font] : fonts_) {
            if (font) TTF_CloseFont(font);
        }
        TTF_Quit();
    }

    std::map<std::tuple<std::string, int, int, bool>, TTF_Font*> fonts_;
};

}  // namespace

// The right and bottom edges are left out, so two rectangles that touch share no point.
Shape rect(float x, float y, float w, float h) {
    return {{x, y, x + w, y + h},
            [=](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; }};
}

Shape roundedRect(float x, float y, float w, float h, float radius) {
    // The radius is cut to half the shorter side, since a larger one would turn the inner
    // rectangle inside out: 72 x 70 with radius 36 gets 35.
    float r = std::min({radius, w / 2, h / 2});
    return {{x, y, x + w, y + h}, [=](float px, float py) {
                // Distance outside the inner rectangle that the corners are rounded around.
                float dx = std::max({x + r - px, 0.0f, px - (x + w - r)});
                float dy = std::max({y + r - py, 0.0f, py - (y + h - r)});
                return px >= x && px < x + w && py >= y && py < y + h && dx * dx + dy * dy <= r * r;
            }};
}

Shape ellipse(Point c, float rx, float ry) {
    return {{c.x - rx, c.y - ry, c.x + rx, c.y + ry}, [=](float px, float py) {
                float nx = (px - c.x) / rx;
                float ny = (py - c.y) / ry;
                return nx * nx + ny * ny <= 1.0f;
            }};
}

Shape circle(Point centre, float radius) {
    return ellipse(centre, radius, radius);
}

// Needs at least one corner, because the box starts from corners[0].
Shape polygon(std::vector<Point> corners) {
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point& p : corners) box = unite(box, {p.x, p.y, p.x, p.y});
    return {box, [corners = std::move(corners)](float px, float py) {
                // Even-odd crossing count of a ray going right.
                bool inside = false;
                for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                    const Point& a = corners[i];
                    const Point& b = corners[j];
                    // The first test passes only when the two ends lie on different sides of the
                    // ray, so b.y - a.y is not zero in the division. For corners (85, 146), (95,
                    // 146), (97, 168), (83, 168) and the point (90, 157), the slanted sides are
                    // met at x = 96 and x = 84; one crossing lies to the right, so the point is
                    // inside.
                    if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) {
                        inside = !inside;
                    }
                }
                return inside;
            }};
}

Shape stroke(Point from, Point to, float width) {
    float half = width / 2;
    Box box{std::min(from.x, to.x) - half, std::min(from.y, to.y) - half, std::max(from.x, to.x) + half,
            std::max(from.y, to.y) + half};
    return {box, [=](float px, float py) {
                float vx = to.x - from.x, vy = to.y - from.y;
                // The lower limit keeps the division below defined when both ends coincide; the
                // stroke is then a round dot.
                float lengthSquared = std::max(vx * vx + vy * vy, 1e-6f);
                // t places the nearest point on the line, 0 at `from` and 1 at `to`. Clamping
                // makes points beyond an end measure their distance to that end, which gives the
                // round ends.
                float t = std::clamp(((px - from.x) * vx + (py - from.y) * vy) / lengthSquared, 0.0f, 1.0f);
                float dx = px - (from.x + t * vx), dy = py - (from.y + t * vy);
                return dx * dx + dy * dy <= half * half;
            }};
}

Shape roundedFrame(float x, float y, float w, float h, float radius, float thickness) {
    // The inner radius is smaller by the thickness, so both arcs share a centre and the border
    // keeps its width round the corners.
    return roundedRect(x, y, w, h, radius) - roundedRect(x + thickness, y + thickness, w - 2 * thickness,
                                                         h - 2 * thickness, radius - thickness);
}

Shape masked(Shape shape, std::function<bool(float x, float y)> pattern) {
    return {shape.bounds, [shape = std::move(shape), pattern = std::move(pattern)](float px, float py) {
                return shape.contains(px, py) && pattern(px, py);
            }};
}

Shape operator|(Shape a, Shape b) {
    Box box = unite(a.bounds, b.bounds);
    return {box, [a = std::move(a), b = std::move(b)](float px, float py) {
                return a.contains(px, py) || b.contains(px, py);
            }};
}

Shape operator-(Shape a, Shape b) {
    // Taking points away cannot enlarge a, so its bounds still hold.
    Box box = a.bounds;
    return {box, [a = std::move(a), b = std::move(b)](float px, float py) {
                return a.contains(px, py) && !b.contains(px, py);
            }};
}

Canvas::Canvas(int width, int height, Color background)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                              SDL_PIXELFORMAT_RGBA32)) {
    // SDL_FillRect stores the value without blending, so the background's alpha goes in as given.
    SDL_FillRect(surface_, nullptr,
                 SDL_MapRGBA(surface_->format, background.r, background.g, background.b, background.a));
}

Canvas::Canvas(SDL_Surface* surface)
    : surface_(surface ? surface : SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32)) {}

// The source is left with a null surface: it may be destroyed or assigned to, but width(),
// height() and the pixel methods would dereference the null.
Canvas::Canvas(Canvas&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    // The swap hands the old surface to `other`, whose destructor frees it.
    std::swap(surface_, other.surface_);
    return *this;
}

Canvas::~Canvas() {
    if (surface_) SDL_FreeSurface(surface_);
}

uint8_t* Canvas::at(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than width * 4. There is no range check here;
    // fill and draw clip before they call blend.
    return static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
}

Color Canvas::pixel(int x, int y) const {
    const uint8_t* p = at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Straight-alpha "over": a colour laid on a transparent pixel keeps its own hue at the edges.
void Canvas::blend(int x, int y, Color color, float coverage) {
    uint8_t* p = at(x, y);
    float sa = color.a / 255.0f * coverage;
    float da = p[3] / 255.0f;
    // Half coverage of opaque white on opaque black: sa = 0.5, da = 1, outA = 1, and each channel
    // becomes 127.5, rounded to 128.
    float outA = sa + da * (1 - sa);
    // Both layers are fully transparent; going on would divide by zero.
    if (outA <= 0) return;
    const uint8_t source[3] = {color.r, color.g, color.b};
    for (int i = 0; i < 3; ++i) {
        p[i] = static_cast<uint8_t>(std::lround((source[i] * sa + p[i] * da * (1 - sa)) / outA));
    }
    p[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

namespace {

// How much of the pixel at (x, y) the shape covers. Most pixels lie wholly inside or outside: when the
// corners and the centre agree, that answer stands (nothing drawn here is thinner than a pixel) and
// only the pixels on an edge are sampled 4 x 4.
float coverage(const Shape& shape, int x, int y) {
    bool centre = shape.contains(x + 0.5f, y + 0.5f);
    bool uniform = shape.contains(x, y) == centre && shape.contains(x + 1, y) == centre &&
                   shape.contains(x, y + 1) == centre && shape.contains(x + 1, y + 1) == centre;
    if (uniform) return centre ? 1.0f : 0.0f;
    int hits = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            hits += shape.contains(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
        }
    }
    return static_cast<float>(hits) / (kSamples * kSamples);
}

}  // namespace

void Canvas::fill(const Shape& shape, Color color) {
    // Clipped to the canvas, so shapes may hang over its edges: a box from -6.5 to 30.2 on a
    // canvas 40 wide visits columns 0 to 31.
    int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.left)));
    int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.top)));
    int x1 = std::min(width(), static_cast<int>(std::ceil(shape.bounds.right)) + 1);
    int y1 = std::min(height(), static_cast<int>(std::ceil(shape.bounds.bottom)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (float covered = coverage(shape, x, y); covered > 0) blend(x, y, color, covered);
        }
    }
}

void Canvas::draw(const Canvas& picture, int x, int y, bool turnedHalfRound) {
    for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px) {
            // Mirroring both axes makes a half turn: pixel (0, 0) of a 56 x 100 picture lands at
            // (x + 55, y + 99).
            int tx = x + (turnedHalfRound ? picture.width() - 1 - px : px);
            int ty = y + (turnedHalfRound ? picture.height() - 1 - py : py);
            if (tx < 0 || ty < 0 || tx >= width() || ty >= height()) continue;
            Color c = picture.pixel(px, py);
            if (c.a) blend(tx, ty, c, 1.0f);
        }
    }
}

Box Canvas::inkBounds() const {
    // Starts inside out, so the first inked pixel sets all four sides. A picture without ink keeps
    // right < left, which fittingSize recognises by the negative width.
    Box box{static_cast<float>(width()), static_cast<float>(height()), 0, 0};
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            // Nearly transparent pixels, alpha 8 or less, do not count as ink.
            if (pixel(x, y).a > 8) box = unite(box, {float(x), float(y), float(x + 1), float(y + 1)});
        }
    }
    return box;
}

namespace {

// The text in one colour, on a transparent picture of its own line height.
SDL_Surface* renderLine(const std::string& utf8, int size, int outline, Color color, const TextStyle& style) {
    TTF_Font* font = FontCache::instance().get(size, outline, style);
    if (!font) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), {color.r, color.g, color.b, color.a});
    if (!rendered) return nullptr;
    // Canvas reads and writes its bytes in the order r, g, b, a, so the rendered surface is
    // converted. The caller owns the copy.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    return rgba;
}

}  // namespace

bool Canvas::fontAvailable() {
    return FontCache::instance().get(12, 0) != nullptr;
}

Canvas Canvas::setLine(const std::string& utf8, int size, const TextStyle& style) {
    Canvas fill(renderLine(utf8, size, 0, style.color, style));
    // Integer division: width 8 at size 50 gives 4 pixels, while width 4 at size 20 gives 0 and so
    // no outline.
    int outline = style.outlineWidth * size / 100;
    if (outline == 0 || style.outline.a == 0) return fill;
    // The outlined glyphs are `outline` wider on every side than the plain ones laid over them.
    Canvas line(renderLine(utf8, size, outline, style.outline, style));
    line.draw(fill, outline, outline);
    return line;
}

int Canvas::fittingSize(const std::vector<std::string>& texts, float maxWidth, float maxHeight,
                        const TextStyle& style) {
    // Each text is set once at a large size and measured by its ink (digits leave the line's descent
    // empty); ink grows in proportion to the size.
    constexpr int kProbeSize = 100;
    float scale = std::numeric_limits<float>::max();
    for (const std::string& utf8 : texts) {
        Box ink = setLine(utf8, kProbeSize, style).inkBounds();
        float inkW = ink.right - ink.left, inkH = ink.bottom - ink.top;
        // Ink of 80 x 60 in a space of 46 x 42 allows 0.575 and 0.7; the smaller wins, and the
        // size is cut from 57.5 to 57 so that it does not exceed the limit. Texts without ink have
        // no say.
        if (inkW > 0 && inkH > 0) scale = std::min({scale, maxWidth / inkW, maxHeight / inkH});
    }
    return scale == std::numeric_limits<float>::max() ? 0 : static_cast<int>(kProbeSize * scale);
}

void Canvas::text(const std::string& utf8, Point centre, int size, const TextStyle& style) {
    // This also takes the 0 that fittingSize returns when nothing had ink.
    if (size < 4) return;
    Canvas line = setLine(utf8, size, style);
    Box ink = line.inkBounds();
    // Ink from 10 to 30 has its middle at 20, so for a centre at 28 the line is drawn at 8. The
    // offset may be negative, as draw clips.
    draw(line, static_cast<int>(std::lround(centre.x - (ink.left + ink.right) / 2)),
         static_cast<int>(std::lround(centre.y - (ink.top + ink.bottom) / 2)));
}

void Canvas::fitText(const std::string& utf8, Point centre, float maxWidth, float maxHeight,
                     const TextStyle& style) {
    text(utf8, centre, fittingSize({utf8}, maxWidth, maxHeight, style), style);
}

bool Canvas::save(const std::string& path) const {
    std::error_code ec;
    // The error code is not examined: if a folder is missing, writing the PNG fails below and
    // reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        std::fprintf(stderr, "contentgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace contentgen
