#pragma once
// Pictures that arrive as bytes (promotion pictures downloaded at run time) are decoded here into RGBA
// pixels and registered as textures, so that sprites can show them like any packaged image.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width x height x 4 bytes, rows top to bottom, bytes R, G, B, A
};

// Larger pictures are refused before decoding: a hostile header must not make us allocate gigabytes.
inline constexpr int kMaxImageSide = 4096;

// A PNG or JPEG decoded to RGBA; nullopt (and one log line) when the bytes are neither, are damaged,
// or claim a side larger than kMaxImageSide.
std::optional<Image> decodeImage(const std::string& bytes);

// Registers the pixels in the TextureCache under `key` (replacing an older texture of that key) and
// returns the texture; null when the image is empty or inconsistent.
Texture* createTextureFromImage(const std::string& key, Image image);

}  // namespace engine
