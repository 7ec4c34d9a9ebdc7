/*
 * The page keeps its name and a text loader, then lets the dialog base build the scene, and each
 * call of loadText hands the page itself to that loader.
 */
#include "shop/store_page.h"

#include <utility>

#include "engine/studio/action_timeline.h"

engine::RefPtr<StorePage> StorePage::create(const std::string& sceneFile, const std::string& windowName,
                                            std::function<void(StorePage&)> loadText) {
    return engine::makeRef<StorePage>(sceneFile, windowName, std::move(loadText));
}

bool StorePage::init(const std::string& sceneFile, const std::string& windowName,
                     std::function<void(StorePage&)> loadText) {
    // The texts are loaded while the scene is being built, so the loader comes first.
    windowName_ = windowName;
    loadText_ = std::move(loadText);
    return initDialog(sceneFile);
}

void StorePage::playFrames(int start, int end) {
    timeline()->gotoFrameAndPlay(start, end, false);
}

void StorePage::loadText() {
    // Calling an empty std::function throws, so a page made without a loader skips this.
    if (loadText_) loadText_(*this);
}
