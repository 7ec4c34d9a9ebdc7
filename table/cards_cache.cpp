/*
 * Prepares card models one slot per call and hands them out by index. Each initOneCard call
 * advances the back's counter, and the singleton owns the models, so callers of getCard get
 * borrowed pointers that reset lets go of.
 */
#include "table/cards_cache.h"

#include "engine/core/log.h"

namespace table {

namespace {

// The one back whose models the cache holds.
constexpr int kModelBackType = 1;

}  // namespace

CardsCache* CardsCache::getInstance() {
    static CardsCache instance;
    return &instance;
}

void CardsCache::reset() {
    *getInstance() = CardsCache();
}

bool CardsCache::initOneCard(int backType) {
    if (!isBackType(backType)) {
        engine::log("card back %d has no models to prepare", backType);
        return true;
    }
    BackProgress& progress = progress_[backType - 1];
    if (progress.done) return true;
    // The slot counts even when create fails, leaving it null, so loading still reaches kCardCount
    // and ends.
    const int slot = progress.loaded++;
    if (backType == kModelBackType) cards_[slot] = engine::Sprite3D::create(kCardModel);
    progress.done = progress.loaded == kCardCount;
    return progress.done;
}

int CardsCache::getLoadedCount(int backType) const {
    return isBackType(backType) ? progress_[backType - 1].loaded : 0;
}

engine::Sprite3D* CardsCache::getCard(int index, int backType) const {
    if (index < 0 || index >= kCardCount || backType != kModelBackType) return nullptr;
    return cards_[index].get();
}

}  // namespace table
