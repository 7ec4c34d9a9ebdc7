#pragma once
// The skeletons of the dialogs (win banner, treasure boxes, ...) are loaded once and shared: every
// skeletal animation made from the returned data uses the same loaded skeleton.

#include <map>
#include <memory>
#include <string>

#include "engine/ui/skeleton_animation.h"

namespace common {

class LoadSkeleton {
  public:
    // Made on first use and kept for the whole run.
    static LoadSkeleton* getInstance();

    // The skeleton of the description file dir + description, loaded with the atlas dir + atlas on
    // the first request. Later requests for the same description get that same data whatever atlas
    // they name. Null (not remembered, so a later request tries again) when the files cannot be read.
    std::shared_ptr<const engine::SkeletonData> GetSkeletonData(const std::string& dir,
                                                                const std::string& description,
                                                                const std::string& atlas);
    // Lets go of every stored skeleton; animations still playing one keep it until they end.
    void ClearCache();

    ~LoadSkeleton() { ClearCache(); }

  private:
    LoadSkeleton() = default;

    std::map<std::string, std::shared_ptr<const engine::SkeletonData>> skeletons_;
};

}  // namespace common
