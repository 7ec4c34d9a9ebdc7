#include "engine/desktop/layer_composer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace engine {

namespace {

uint32_t channel(uint32_t pixel, int index) {
    return (pixel >> (8 * index)) & 0xff;
}

uint32_t div255(uint32_t x) {
    return (x + 127) / 255;
}

// Two packed pixels mixed channel by channel, `weight` (0..256) parts of `b`: the red/blue and the
// green/alpha pairs each fit one 32-bit multiply.
uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
    uint32_t keep = 256 - weight;
    uint32_t rb = (((a & 0xff00ff) * keep + (b & 0xff00ff) * weight) >> 8) & 0xff00ff;
    uint32_t ga = (((a >> 8) & 0xff00ff) * keep + ((b >> 8) & 0xff00ff) * weight) & 0xff00ff00;
    return rb | ga;
}

// Premultiplied `top` drawn over premultiplied `below`.
uint32_t over(uint32_t top, uint32_t below) {
    uint32_t alpha = top >> 24;
    if (alpha == 255 || below == 0) return top;
    if (alpha == 0) return below;
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i)
        out |= (channel(top, i) + div255(channel(below, i) * (255 - alpha))) << (8 * i);
    return out;
}

uint32_t toStraight(uint32_t premultiplied) {
    uint32_t alpha = premultiplied >> 24;
    if (alpha == 255 || alpha == 0) return premultiplied;
    auto straight = [&](int i) {
        return std::min(255u, (channel(premultiplied, i) * 255 + alpha / 2) / alpha);
    };
    return alpha << 24 | straight(2) << 16 | straight(1) << 8 | straight(0);
}

// floor() for values above -1, without the library call a plain x86-64 build makes of std::floor.
int floorAboveMinusOne(float x) {
    return static_cast<int>(x + 1) - 1;
}

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Bilinear samples of one layer at a point of the quad given as fractions of its width and height.
// Samples stay inside the shown part, so that a sheet's neighbouring pictures never bleed in.
class LayerSampler {
  public:
    // False when the shown part holds no pixel of the image. The axes must not be edge-on.
    bool init(const ImageLayer& layer, QuadAxes axes) {
        const std::vector<ImageLevel>& levels = layer.image->levels;
        if (levels.empty()) return false;
        // Image pixels per screen pixel, along the axis that shrinks least; levels are taken from
        // about 1.4 times their size, where each is as near as the next.
        float shrink = std::min(std::fabs(layer.source.size.width) / length(axes.alongWidth),
                                std::fabs(layer.source.size.height) / length(axes.alongHeight));
        size_t level = 0;
        for (float next = 1.41421356f; level + 1 < levels.size() && shrink >= next; next *= 2) ++level;
        const ImageLevel& image = levels[level];
        float toLevel = 1.0f / static_cast<float>(1 << level);
        pixels_ = image.pixels.data();
        width_ = image.width;
        origin_ = layer.source.origin * toLevel;
        size_ = {layer.source.size.width * toLevel, layer.source.size.height * toLevel};
        float left = std::min(origin_.x, origin_.x + size_.width);
        float top = std::min(origin_.y, origin_.y + size_.height);
        minX_ = std::max(0, static_cast<int>(std::floor(left)));
        maxX_ = std::min(image.width, static_cast<int>(std::ceil(left + std::fabs(size_.width)))) - 1;
        minY_ = std::max(0, static_cast<int>(std::floor(top)));
        maxY_ = std::min(image.height, static_cast<int>(std::ceil(top + std::fabs(size_.height)))) - 1;
        return minX_ <= maxX_ && minY_ <= maxY_;
    }

    // `across` and `down` lie in [0, 1), so the sampled point lies at most half a pixel before the image.
    uint32_t at(float across, float down) const {
        // Pixel centres sit at half-integer coordinates.
        float x = origin_.x + across * size_.width - 0.5f;
        float y = origin_.y + down * size_.height - 0.5f;
        int floorX = floorAboveMinusOne(x), floorY = floorAboveMinusOne(y);
        auto weightX = static_cast<uint32_t>((x - floorX) * 256),
             weightY = static_cast<uint32_t>((y - floorY) * 256);
        int x0 = std::clamp(floorX, minX_, maxX_), x1 = std::clamp(floorX + 1, minX_, maxX_);
        int y0 = std::clamp(floorY, minY_, maxY_), y1 = std::clamp(floorY + 1, minY_, maxY_);
        const uint32_t* upper = pixels_ + static_cast<size_t>(y0) * width_;
        const uint32_t* lower = pixels_ + static_cast<size_t>(y1) * width_;
        return mix(mix(upper[x0], upper[x1], weightX), mix(lower[x0], lower[x1], weightX), weightY);
    }

  private:
    const uint32_t* pixels_ = nullptr;
    int width_ = 0;
    Vec2 origin_;
    Size size_;
    int minX_ = 0, maxX_ = -1, minY_ = 0, maxY_ = -1;
};

// Premultiplied pixels scaled by a tint: colour and opacity both scale the colour channels.
class Tint {
  public:
    explicit Tint(Color4B tint)
        : factors_{div255(tint.b * tint.a), div255(tint.g * tint.a), div255(tint.r * tint.a), tint.a},
          identity_(tint == Color4B{255, 255, 255, 255}) {}

    uint32_t operator()(uint32_t pixel) const {
        if (identity_) return pixel;
        uint32_t out = 0;
        for (int i = 0; i < 4; ++i) out |= div255(channel(pixel, i) * factors_[i]) << (8 * i);
        return out;
    }

  private:
    std::array<uint32_t, 4> factors_;
    bool identity_;
};

// The columns of a row whose pixel centres may lie inside the quad, where `across` and `down` start at
// the given values and change by the given steps per column; one column of margin each side absorbs
// rounding, the caller still tests each pixel.
std::pair<int, int> spanInside(float across, float acrossStep, float down, float downStep, int width) {
    float first = 0, last = static_cast<float>(width);
    for (auto [start, step] : {std::pair{across, acrossStep}, std::pair{down, downStep}}) {
        if (step == 0) {
            if (start < 0 || start >= 1) return {0, 0};
            continue;
        }
        float enter = -start / step, leave = (1 - start) / step;
        if (step < 0) std::swap(enter, leave);
        first = std::max(first, enter - 1);
        last = std::min(last, leave + 1);
    }
    if (last <= first) return {0, 0};
    return {static_cast<int>(first), std::min(width, static_cast<int>(last) + 1)};
}

// Where a row shows anything, and its longest run of fully opaque pixels, as [first, end) columns.
struct RowCoverage {
    int visibleFirst;
    int visibleEnd;
    int opaqueFirst;
    int opaqueEnd;
};

RowCoverage coverageOf(const uint32_t* row, int width) {
    RowCoverage coverage{width, 0, 0, 0};
    for (int col = 0; col < width; ++col) {
        if (row[col] >> 24 == 0) continue;
        coverage.visibleFirst = std::min(coverage.visibleFirst, col);
        coverage.visibleEnd = col + 1;
    }
    for (int col = 0; col < width;) {
        int end = col;
        while (end < width && row[end] >> 24 == 255) ++end;
        if (end - col > coverage.opaqueEnd - coverage.opaqueFirst) {
            coverage.opaqueFirst = col;
            coverage.opaqueEnd = end;
        }
        col = end + 1;
    }
    return coverage;
}

// Rows are taken in bands of this many: each band costs up to three copies, and a turned card's
// columns shift from row to row, so taller bands leave more of it to blending.
constexpr int kBandRows = 32;
// Narrower opaque columns are not worth copying apart.
constexpr int kMinOpaqueColumns = 16;

std::vector<PictureBand> bandsOf(const ComposedImage& image) {
    std::vector<PictureBand> bands;
    for (int top = 0; top < image.height; top += kBandRows) {
        PictureBand band{top, std::min(kBandRows, image.height - top), image.width, 0, image.width, 0};
        for (int row = top; row < top + band.height; ++row) {
            RowCoverage coverage =
                coverageOf(image.argb.data() + static_cast<size_t>(row) * image.width, image.width);
            band.visibleLeft = std::min(band.visibleLeft, coverage.visibleFirst);
            band.visibleRight = std::max(band.visibleRight, coverage.visibleEnd);
            band.opaqueLeft = std::max(band.opaqueLeft, coverage.opaqueFirst);
            band.opaqueRight = std::min(band.opaqueRight, coverage.opaqueEnd);
        }
        if (band.visibleRight <= band.visibleLeft) band.visibleLeft = band.visibleRight = 0;
        if (band.opaqueRight - band.opaqueLeft < kMinOpaqueColumns)
            band.opaqueLeft = band.opaqueRight = band.visibleLeft;
        // Bands alike join, so that an opaque picture is copied whole.
        PictureBand* above = bands.empty() ? nullptr : &bands.back();
        if (above && above->visibleLeft == band.visibleLeft && above->visibleRight == band.visibleRight &&
            above->opaqueLeft == band.opaqueLeft && above->opaqueRight == band.opaqueRight) {
            above->height += band.height;
        } else {
            bands.push_back(band);
        }
    }
    return bands;
}

// Each pixel the average of the two by two it stands for; the last row and column of an odd size
// stand for themselves twice.
ImageLevel halved(const ImageLevel& big) {
    ImageLevel small{(big.width + 1) / 2, (big.height + 1) / 2, {}};
    small.pixels.resize(static_cast<size_t>(small.width) * small.height);
    for (int y = 0; y < small.height; ++y) {
        const uint32_t* upper = big.pixels.data() + static_cast<size_t>(2 * y) * big.width;
        const uint32_t* lower =
            big.pixels.data() + static_cast<size_t>(std::min(2 * y + 1, big.height - 1)) * big.width;
        for (int x = 0; x < small.width; ++x) {
            int left = 2 * x, right = std::min(2 * x + 1, big.width - 1);
            uint32_t out = 0;
            for (int i = 0; i < 4; ++i) {
                uint32_t sum = channel(upper[left], i) + channel(upper[right], i) + channel(lower[left], i) +
                               channel(lower[right], i);
                out |= (sum + 2) / 4 << (8 * i);
            }
            small.pixels[static_cast<size_t>(y) * small.width + x] = out;
        }
    }
    return small;
}

}  // namespace

SourceImage SourceImage::fromRgba(int width, int height, const uint8_t* rgba, size_t bytes) {
    static std::atomic<uint64_t> lastId{0};
    SourceImage image;
    if (width <= 0 || height <= 0 || bytes != static_cast<size_t>(width) * height * 4) return image;
    image.id = ++lastId;
    image.width = width;
    image.height = height;
    ImageLevel full{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    for (size_t i = 0; i < full.pixels.size(); ++i) {
        const uint8_t* p = rgba + i * 4;
        uint32_t alpha = p[3];
        full.pixels[i] =
            alpha << 24 | div255(p[0] * alpha) << 16 | div255(p[1] * alpha) << 8 | div255(p[2] * alpha);
    }
    image.levels.push_back(std::move(full));
    while (image.levels.back().width > 1 || image.levels.back().height > 1) {
        image.levels.push_back(halved(image.levels.back()));
    }
    return image;
}

PixelBounds PixelBounds::intersection(const PixelBounds& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
}

PixelBounds boundsOf(QuadAxes axes) {
    Vec2 u = axes.alongWidth, v = axes.alongHeight;
    auto [minX, maxX] = std::minmax({0.0f, u.x, v.x, u.x + v.x});
    auto [minY, maxY] = std::minmax({0.0f, u.y, v.y, u.y + v.y});
    return {static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
            static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))};
}

ComposedImage composeLayers(const std::vector<ImageLayer>& layers, QuadAxes axes, Color4B tint,
                            std::optional<PixelBounds> part) {
    ComposedImage out;
    Vec2 u = axes.alongWidth, v = axes.alongHeight;
    float det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) < 1e-3f || tint.a == 0) return out;  // edge-on, or nothing to see
    std::vector<LayerSampler> samplers;
    for (const ImageLayer& layer : layers) {
        LayerSampler sampler;
        if (layer.image && sampler.init(layer, axes)) samplers.push_back(sampler);
    }
    if (samplers.empty()) return out;

    PixelBounds bounds = part ? boundsOf(axes).intersection(*part) : boundsOf(axes);
    if (bounds.empty()) return out;
    out.left = bounds.left;
    out.top = bounds.top;
    out.width = bounds.right - bounds.left;
    out.height = bounds.bottom - bounds.top;
    out.argb.assign(static_cast<size_t>(out.width) * out.height, 0);

    // A screen point p (relative to the top-left corner) is p = across * u + down * v.
    float acrossPerX = v.y / det, acrossPerY = -v.x / det;
    float downPerX = -u.y / det, downPerY = u.x / det;
    Tint tinted(tint);
    for (int row = 0; row < out.height; ++row) {
        float x = out.left + 0.5f, y = out.top + row + 0.5f;
        float rowAcross = acrossPerX * x + acrossPerY * y, rowDown = downPerX * x + downPerY * y;
        auto [first, last] = spanInside(rowAcross, acrossPerX, rowDown, downPerX, out.width);
        uint32_t* pixel = out.argb.data() + static_cast<size_t>(row) * out.width;
        for (int col = first; col < last; ++col) {
            float across = rowAcross + acrossPerX * col, down = rowDown + downPerX * col;
            if (across < 0 || across >= 1 || down < 0 || down >= 1) continue;
            // Top layer first: below an opaque pixel nothing shows, which spares a card's base
            // wherever its face image covers it.
            uint32_t stacked = 0;
            for (auto layer = samplers.rbegin(); layer != samplers.rend() && stacked >> 24 != 255; ++layer) {
                stacked = over(stacked, tinted(layer->at(across, down)));
            }
            pixel[col] = toStraight(stacked);
        }
    }
    out.bands = bandsOf(out);
    return out;
}

}  // namespace engine
