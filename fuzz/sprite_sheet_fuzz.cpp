// Sprite sheets: frames named as rectangles of one texture.
#include "engine/ui/sprite_frame.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A sheet whose texture is missing is refused before its first frame is read.
    fuzz::addWhiteTexture("sheet.png");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(fuzz::writeInputFile("sheet.plist", fuzz::textOf(data, size)));
    frames->removeSpriteFrames();
    return 0;
}
