// Skeleton descriptions: named animations and their lengths, played once and looped on two tracks.
#include "engine/ui/skeleton_animation.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string file = fuzz::writeInputFile("pose.json", fuzz::textOf(data, size));
    if (auto skeleton = engine::SkeletonAnimation::create(file, "pose.atlas")) {
        for (const auto& [name, seconds] : skeleton->getSkeletonData().animations) {
            skeleton->setAnimation(0, name, /*loop=*/true);
            skeleton->addAnimation(1, name, /*loop=*/false, 0.5f);
        }
        for (int frame = 0; frame < 4; ++frame) skeleton->update(1.0f / 60);
    }
    // Good data is kept by name: the next input must be read afresh.
    engine::SkeletonDataCache::getInstance()->removeAll();
    return 0;
}
