#include "engine/services/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/core/log.h"
#include "engine/ui/texture.h"

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool hasAcceptableSize(const std::string& bytes) {
    int width = 0;
    int height = 0;
    if (!readImageSize(bytes, &width, &height)) {
        log("image: not a PNG or JPEG (%zu bytes)", bytes.size());
        return false;
    }
    if (width > kMaxImageSide || height > kMaxImageSide) {
        log("image: %d x %d is larger than %d x %d", width, height, kMaxImageSide, kMaxImageSide);
        return false;
    }
    return true;
}

bool hasPngSignature(const std::string& bytes) {
    return bytes.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0;
}

SurfacePtr decodeToRgba(const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    // Only the decoder of the format the header names sees the bytes: left to guess from the content,
    // SDL_image would try every format it knows (SVG among them) on whatever follows the header.
    SurfacePtr decoded(hasPngSignature(bytes) ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    if (!decoded) return nullptr;
    // RGBA32 names the byte order R, G, B, A in memory whatever the machine's endianness.
    return SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Image copyPixels(const SDL_Surface& surface) {
    Image image{surface.w, surface.h, {}};
    const size_t rowBytes = static_cast<size_t>(surface.w) * 4;
    image.rgba.resize(rowBytes * surface.h);
    const auto* rows = static_cast<const uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        std::memcpy(image.rgba.data() + rowBytes * y, rows + static_cast<size_t>(surface.pitch) * y,
                    rowBytes);
    }
    return image;
}

}  // namespace

std::optional<Image> decodeImage(const std::string& bytes) {
    // SDL reads memory through an int length; anything near that is far past the size limit anyway.
    if (bytes.size() > static_cast<size_t>(INT32_MAX) || !hasAcceptableSize(bytes)) return std::nullopt;
    SurfacePtr surface = decodeToRgba(bytes);
    // The header check covered the first frame header only; the decoder has the last word.
    if (!surface || surface->w > kMaxImageSide || surface->h > kMaxImageSide) {
        log("image: cannot decode (%s)", SDL_GetError());
        return std::nullopt;
    }
    return copyPixels(*surface);
}

Texture* createTextureFromImage(const std::string& key, Image image) {
    RefPtr<Texture> texture =
        Texture::createFromPixels(key, image.width, image.height, std::move(image.rgba));
    if (!texture) return nullptr;
    return TextureCache::getInstance()->addTexture(key, texture);
}

}  // namespace engine
