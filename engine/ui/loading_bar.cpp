/*
 * Builds a progress bar from an optional image and a percent, and takes the node's size from the
 * image once that has loaded.
 */
#include "engine/ui/loading_bar.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

RefPtr<LoadingBar> LoadingBar::create(const std::string& imageFile, float percent) {
    return makeRef<LoadingBar>(imageFile, percent);
}

bool LoadingBar::init(const std::string& imageFile, float percent) {
    setAnchorPoint({0.5f, 0.5f});
    if (!imageFile.empty()) loadTexture(imageFile);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& imageFile) {
    texture_ = TextureCache::getInstance()->addImage(imageFile);
    // A failed load has already dropped the earlier image, while the content size stays as it was.
    if (!texture_) {
        log("progress bar image \"%s\" missing", imageFile.c_str());
        return;
    }
    setContentSize(texture_->getContentSize());
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

}  // namespace engine
