#pragma once
// A texture is an image the backend can draw: a name (the file it came from, or a made-up key for a
// picture decoded in memory), its pixel size and, for pictures made in memory, the RGBA pixels. The
// headless backend never uploads anything; the desktop backend keeps its own handle in `backendData`.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Texture : public Ref {
  public:
    // A texture of a file; the size is read from the file's header (PNG or JPEG) without decoding.
    static RefPtr<Texture> createFromFile(const std::string& name, const std::string& fullPath);
    // A texture of decoded RGBA pixels (width x height x 4 bytes).
    static RefPtr<Texture> createFromPixels(const std::string& name, int width, int height,
                                            std::vector<uint8_t> rgba);

    const std::string& getName() const { return name_; }
    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Pixels of an in-memory texture; empty for a file texture (the backend loads the file).
    const std::vector<uint8_t>& getPixels() const { return pixels_; }

    // Owned by the backend that draws the texture; released with the texture.
    struct BackendData {
        virtual ~BackendData() = default;
    };
    BackendData* getBackendData() const { return backendData_.get(); }
    void setBackendData(std::unique_ptr<BackendData> data) const { backendData_ = std::move(data); }

  private:
    std::string name_;
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    mutable std::unique_ptr<BackendData> backendData_;
};

// Image size from the first bytes of a PNG or JPEG file; false when neither.
bool readImageSize(const std::string& bytes, int* width, int* height);

class TextureCache {
  public:
    static TextureCache* getInstance();
    // The texture of a file found through the search paths, loaded once; null when missing.
    Texture* addImage(const std::string& name);
    // Registers an in-memory texture under a key (replacing one of the same key).
    Texture* addTexture(const std::string& key, RefPtr<Texture> texture);
    Texture* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();

  private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
