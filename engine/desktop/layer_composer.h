#pragma once
// Stacks of images composed on the CPU into one picture of the size they are drawn at on screen.
// SDL's software renderer rasterises textured triangles pixel by pixel, which is far too slow for a
// table full of cards; it copies an unscaled, unrotated image quickly. So a quad's images (a card's
// base, face and marks) are resampled through the quad's screen placement, tinted and stacked here
// once, and the result is copied as it is for as long as the quad keeps its size and angle.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Pixels of one size of an image, colour multiplied by alpha (so that resampling does not bleed the
// colour of transparent pixels), packed as A << 24 | R << 16 | G << 8 | B like SDL's ARGB8888.
struct ImageLevel {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

struct SourceImage {
    // From straight-alpha RGBA bytes, width x height x 4 of them; an empty image when they do not fit.
    static SourceImage fromRgba(int width, int height, const uint8_t* rgba, size_t bytes);

    uint64_t id = 0;  // unique to this image, so nothing made from a freed one passes for a new one's
    int width = 0;
    int height = 0;
    // The image itself, then each next level half as wide and high (rounded up) down to one pixel. A
    // picture drawn much smaller than its image samples the level nearest its size: smoother, and far
    // fewer pixels to read (a card is drawn at half its image's size).
    std::vector<ImageLevel> levels;
};

// One image of a stack and the part of it shown, in its pixels; a negative width or height mirrors.
struct ImageLayer {
    const SourceImage* image;
    Rect source;
};

// Where the shown part lands, in screen pixels (y down), relative to where its top-left corner lands:
// the screen vectors along its top edge and down its left edge.
struct QuadAxes {
    Vec2 alongWidth;
    Vec2 alongHeight;
    bool operator==(const QuadAxes&) const = default;
};

// Screen pixels [left, right) x [top, bottom), relative to a quad's top-left corner.
struct PixelBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    PixelBounds intersection(const PixelBounds& o) const;
    bool operator==(const PixelBounds&) const = default;
};

// The pixels a quad may cover.
PixelBounds boundsOf(QuadAxes axes);

// Rows [top, top + height) of a picture: the columns [visibleLeft, visibleRight) in which any of them
// shows anything, and within those the columns [opaqueLeft, opaqueRight) in which all of them are
// fully opaque (an empty range at visibleLeft when too few are). SDL copies opaque pixels without
// blending more than twice as fast, so those are copied apart; what shows nothing is not copied.
struct PictureBand {
    int top;
    int height;
    int visibleLeft;
    int opaqueLeft;
    int opaqueRight;
    int visibleRight;
    bool operator==(const PictureBand&) const = default;
};

// Straight-alpha ARGB8888 pixels, as SDL blends them; `left` and `top` place the picture's first pixel
// relative to the quad's top-left corner. The bands cover the picture's rows, top to bottom.
struct ComposedImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
    std::vector<PictureBand> bands;
};

// The layers, bottom first, each tinted by `tint` (colour and opacity) and drawn over the ones below,
// exactly as drawing them one after the other would. Pixels whose centres fall outside the quad stay
// transparent; an edge-on quad gives an empty picture. Given `part`, only those of the quad's pixels
// are composed: what shows of a quad larger than the screen.
ComposedImage composeLayers(const std::vector<ImageLayer>& layers, QuadAxes axes, Color4B tint,
                            std::optional<PixelBounds> part = std::nullopt);

}  // namespace engine
