// Pictures that arrive as bytes: the header's size check, then the decoder.
#include <cstdlib>
#include <string>

#include "engine/services/image.h"
#include "engine/ui/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    int width = 0;
    int height = 0;
    engine::readImageSize(bytes, &width, &height);
    auto image = engine::decodeImage(bytes);
    // A decoded picture is whole: the texture made of it reads exactly these bytes.
    if (image && image->rgba.size() != static_cast<size_t>(image->width) * image->height * 4) std::abort();
    return 0;
}
