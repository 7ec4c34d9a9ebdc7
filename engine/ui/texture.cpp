/*
 * Makes textures from files or raw pixels and keeps them in one shared table by name. A file
 * texture carries its size, name and path but no pixels: the whole file is read, yet just its
 * header is parsed. addImage looks in the table first, then resolves the path and loads, so a
 * failed load stores nothing and is tried again on the next call.
 */
#include "engine/ui/texture.h"

#include "engine/core/file_utils.h"

namespace engine {

RefPtr<Texture> Texture::createFromFile(const std::string& name, const std::string& fullPath) {
    auto bytes = FileUtils::getInstance()->getStringFromFile(fullPath);
    if (!bytes) return nullptr;
    RefPtr<Texture> texture(new Texture());
    if (!readImageSize(*bytes, &texture->width_, &texture->height_)) return nullptr;
    texture->name_ = name;
    texture->path_ = fullPath;
    return texture;
}

RefPtr<Texture> Texture::createFromPixels(const std::string& name, int width, int height,
                                          std::vector<uint8_t> rgba) {
    // The cast makes the product a size_t rather than an int; a 2 x 3 picture must bring 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
    RefPtr<Texture> texture(new Texture());
    texture->name_ = name;
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_ = std::move(rgba);
    return texture;
}

namespace {
// The cast to uint8_t keeps bytes from 0x80 up from sign-extending. Callers check beforehand that
// the bytes exist.
uint32_t bigEndian(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

bool readPngSize(const std::string& b, int* w, int* h) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // Signature, chunk length and type fill 16 bytes; width and height end at byte 24.
    if (b.size() < 24 || b.compare(0, 8, kSignature, 8) != 0 || b.compare(12, 4, "IHDR") != 0) return false;
    *w = static_cast<int>(bigEndian(b, 16, 4));
    *h = static_cast<int>(bigEndian(b, 20, 4));
    // A size with its top bit set turns negative in the cast and is refused like zero.
    return *w > 0 && *h > 0;
}

bool readJpegSize(const std::string& b, int* w, int* h) {
    if (b.size() < 4 || static_cast<uint8_t>(b[0]) != 0xFF || static_cast<uint8_t>(b[1]) != 0xD8)
        return false;
    size_t at = 2;
    // The largest byte read below is at + 8, the end of a frame header's width.
    while (at + 9 < b.size()) {
        if (static_cast<uint8_t>(b[at]) != 0xFF) return false;
        uint8_t marker = static_cast<uint8_t>(b[at + 1]);
        uint32_t length = bigEndian(b, at + 2, 2);
        // C4, C8 and CC lie in the frame range but do not start a frame.
        bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            *h = static_cast<int>(bigEndian(b, at + 5, 2));
            *w = static_cast<int>(bigEndian(b, at + 7, 2));
            return *w > 0 && *h > 0;
        }
        if (length < 2) return false;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20.
        at += 2 + length;
    }
    return false;
}
}  // namespace

bool readImageSize(const std::string& bytes, int* width, int* height) {
    return readPngSize(bytes, width, height) || readJpegSize(bytes, width, height);
}

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* known = getTextureForKey(name)) return known;
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty()) return nullptr;
    RefPtr<Texture> texture = Texture::createFromFile(name, path);
    if (!texture) return nullptr;
    return addTexture(name, texture);
}

// The table holds a counted reference while callers get a bare pointer, so replacing or removing a
// key may end the life of a texture nobody else holds.
Texture* TextureCache::addTexture(const std::string& key, RefPtr<Texture> texture) {
    if (!texture) return nullptr;
    textures_[key] = texture;
    return texture.get();
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace engine
