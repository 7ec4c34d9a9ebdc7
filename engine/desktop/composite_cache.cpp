/*
 * Keeps composed pictures as SDL textures in a list ordered by last use, with a hash index from
 * key to list position. A lookup moves its entry to the front and an insertion evicts from the
 * back until the new picture fits the budget. List, index and byte count change together, in
 * insert() and erase().
 */
#include "engine/desktop/composite_cache.h"

#include <bit>

#include "engine/core/log.h"

namespace engine {

namespace {

void hashIn(size_t& seed, uint64_t value) {
    // Mixing in shifted copies of the seed makes the result depend on the order of the values, so
    // swapped layers hash differently.
    seed ^= std::hash<uint64_t>{}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

void hashIn(size_t& seed, float value) {
    // Hashes the bit pattern, as a plain conversion to an integer would merge 1.25 and 1.75.
    hashIn(seed, static_cast<uint64_t>(std::bit_cast<uint32_t>(value)));
}

}  // namespace

CompositeKey::CompositeKey(const std::vector<ImageLayer>& imageLayers, QuadAxes quadAxes, Color4B quadTint,
                           PixelBounds shownPart)
    : axes(quadAxes), tint(quadTint), part(shownPart) {
    layers.reserve(imageLayers.size());
    for (const ImageLayer& layer : imageLayers)
        layers.push_back({layer.image ? layer.image->id : 0, layer.source});
}

size_t CompositeKeyHash::operator()(const CompositeKey& key) const {
    size_t seed = key.layers.size();
    for (const CompositeKey::Layer& layer : key.layers) {
        hashIn(seed, layer.imageId);
        for (float v :
             {layer.source.minX(), layer.source.minY(), layer.source.size.width, layer.source.size.height}) {
            hashIn(seed, v);
        }
    }
    for (float v :
         {key.axes.alongWidth.x, key.axes.alongWidth.y, key.axes.alongHeight.x, key.axes.alongHeight.y}) {
        hashIn(seed, v);
    }
    hashIn(seed, static_cast<uint64_t>(key.tint.r) << 24 | key.tint.g << 16 | key.tint.b << 8 | key.tint.a);
    for (int v : {key.part.left, key.part.top, key.part.right, key.part.bottom}) {
        hashIn(seed, static_cast<uint64_t>(static_cast<uint32_t>(v)));
    }
    return seed;
}

CompositeCache::CompositeCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {}

// Must run before the renderer is destroyed, because SDL frees a renderer's textures along with
// it.
CompositeCache::~CompositeCache() {
    evictDownTo(0);
}

const Composite* CompositeCache::find(const CompositeKey& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Splicing relinks the node without invalidating iterators, so the index needs no update.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->composite;
}

// The returned pointer holds until its entry is evicted or replaced, which a later insert() may
// do.
const Composite* CompositeCache::insert(const CompositeKey& key, const ComposedImage& image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (!texture) {
        log("renderer: cannot keep a composed picture: %s", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.argb.data(), image.width * 4);
    size_t bytes = image.argb.size() * 4;
    // With a budget of 1000 bytes and a picture of 300, older entries go until at most 700 remain.
    // A picture larger than the budget empties the cache and is still kept.
    evictDownTo(bytes < budget_ ? budget_ - bytes : 0);
    // Looked up only after the eviction, which may already have erased the old entry.
    if (auto old = index_.find(key); old != index_.end()) erase(old->second);
    entries_.push_front(
        {key, {texture, image.left, image.top, image.width, image.height, image.bands}, bytes});
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
    return &entries_.front().composite;
}

void CompositeCache::evictDownTo(size_t budget) {
    while (bytes_ > budget && !entries_.empty()) erase(std::prev(entries_.end()));
}

void CompositeCache::erase(std::list<Entry>::iterator entry) {
    SDL_DestroyTexture(entry->composite.texture);
    bytes_ -= entry->bytes;
    // The key lives inside the entry, so the index must let go of it before the list node is
    // freed.
    index_.erase(entry->key);
    entries_.erase(entry);
}

}  // namespace engine
