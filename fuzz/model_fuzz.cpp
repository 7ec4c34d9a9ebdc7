// Model descriptions: the footprint and the named meshes of each face, read into a 3D sprite.
#include "engine/ui/model.h"
#include "engine/ui/sprite3d.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Sprite3D::create(fuzz::writeInputFile("card.c3b", fuzz::textOf(data, size)));
    // A good model is kept by name: the next input must be read afresh.
    engine::ModelCache::getInstance()->removeAll();
    return 0;
}
