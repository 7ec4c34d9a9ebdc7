#pragma once
// Composed pictures uploaded to the software renderer, found again by what they were composed from.
// Bounded in bytes, the least recently drawn going first: cards that turn or zoom make a new picture
// every frame, and those must not pile up.

#include <SDL.h>

#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/desktop/layer_composer.h"

namespace engine {

// Everything a composed picture is made of: its layers (by image and shown part), its size and angle
// on screen, its tint and the part of it on screen.
struct CompositeKey {
    CompositeKey(const std::vector<ImageLayer>& layers, QuadAxes axes, Color4B tint, PixelBounds part);

    struct Layer {
        uint64_t imageId;
        Rect source;
        bool operator==(const Layer&) const = default;
    };
    std::vector<Layer> layers;
    QuadAxes axes;
    Color4B tint;
    PixelBounds part;
    bool operator==(const CompositeKey&) const = default;
};

struct CompositeKeyHash {
    size_t operator()(const CompositeKey& key) const;
};

// An uploaded picture and where it goes relative to its quad's top-left corner, in screen pixels.
struct Composite {
    SDL_Texture* texture;
    int left;
    int top;
    int width;
    int height;
    std::vector<PictureBand> bands;
};

class CompositeCache {
  public:
    CompositeCache(SDL_Renderer* renderer, size_t budgetBytes);
    ~CompositeCache();
    CompositeCache(const CompositeCache&) = delete;
    CompositeCache& operator=(const CompositeCache&) = delete;

    // Null when the key has no picture yet; a found picture counts as just drawn.
    const Composite* find(const CompositeKey& key);
    // Uploads a non-empty picture under its key (replacing one kept under it), making room first;
    // null, with a log line, when SDL cannot make the texture.
    const Composite* insert(const CompositeKey& key, const ComposedImage& image);

    size_t size() const { return entries_.size(); }
    size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        CompositeKey key;
        Composite composite;
        size_t bytes;
    };
    void evictDownTo(size_t budget);
    void erase(std::list<Entry>::iterator entry);

    SDL_Renderer* renderer_;
    size_t budget_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;  // the most recently drawn first
    std::unordered_map<CompositeKey, std::list<Entry>::iterator, CompositeKeyHash> index_;
};

}  // namespace engine
