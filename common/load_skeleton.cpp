/*
 * Skeleton data is looked up in a map under directory plus description name and fetched through
 * the engine's cache on a miss; the map's shared pointers keep the data alive between requests
 * until ClearCache drops them.
 */
#include "common/load_skeleton.h"

namespace common {

LoadSkeleton* LoadSkeleton::getInstance() {
    static LoadSkeleton instance;
    return &instance;
}

std::shared_ptr<const engine::SkeletonData> LoadSkeleton::GetSkeletonData(const std::string& dir,
                                                                          const std::string& description,
                                                                          const std::string& atlas) {
    const std::string key = dir + description;
    if (auto it = skeletons_.find(key); it != skeletons_.end()) return it->second;
    auto data = engine::SkeletonDataCache::getInstance()->getSkeletonData(key, dir + atlas);
    if (data) skeletons_.emplace(key, data);
    return data;
}

void LoadSkeleton::ClearCache() {
    skeletons_.clear();
}

}  // namespace common
