// Level files: scrambled bytes holding one scripted deck sequence per attempt.
#include "fuzz/fuzz_input.h"
#include "level/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The inputs are plain text, so that the seeds stay readable; the reader gets them scrambled, as
    // the game ships them.
    std::string bytes = level::scrambleLevelText(fuzz::textOf(data, size));
    for (int attempt = 1; attempt <= 3; ++attempt) level::parseCardSequence(bytes, attempt);
    return 0;
}
