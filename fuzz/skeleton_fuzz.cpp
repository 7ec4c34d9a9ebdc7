// Skeletons: a description, and after a form feed (when there is one) its atlas over a 64 x 64
// picture; each animation is played once and looped on two tracks and posed for a few frames.
#include "engine/ui/skeleton_animation.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr const char* kDefaultAtlas =
    R"({"texture": "pose.png", "regions": {"a": [0, 0, 32, 32], "b": [16, 8, 48, 56]}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input = fuzz::textOf(data, size);
    size_t split = input.find('\f');
    std::string file = fuzz::writeInputFile("pose.json", input.substr(0, split));
    std::string atlas = fuzz::writeInputFile(
        "pose.atlas", split == std::string_view::npos ? kDefaultAtlas : input.substr(split + 1));
    fuzz::addWhiteTexture("pose.png");
    if (auto skeleton = engine::SkeletonAnimation::create(file, atlas)) {
        for (const auto& [name, clip] : skeleton->getSkeletonData().animations) {
            skeleton->setAnimation(0, name, /*loop=*/true);
            skeleton->addAnimation(1, name, /*loop=*/false, 0.5f);
            for (int frame = 0; frame < 4; ++frame) skeleton->update(clip.duration / 3);
        }
    }
    // Good data is kept by name: the next input must be read afresh.
    engine::SkeletonDataCache::getInstance()->removeAll();
    return 0;
}
