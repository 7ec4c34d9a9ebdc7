// Particle descriptions: the emitter's settings, then a few frames of emission and ageing.
#include "engine/ui/particle_system.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto system =
        engine::ParticleSystem::create(fuzz::writeInputFile("effect.plist", fuzz::textOf(data, size)));
    if (system) {
        for (int frame = 0; frame < 4; ++frame) system->update(1.0f / 60);
    }
    return 0;
}
