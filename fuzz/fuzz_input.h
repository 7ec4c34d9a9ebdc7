#pragma once
// What the fuzz targets share: the input as text, a way to hand it to readers that only take a file
// name, and pictures for the readers that refuse to go on without one.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/file_utils.h"
#include "engine/ui/texture.h"

namespace fuzz {

inline std::string_view textOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A directory of this process's own, removed at exit, and the only search path while it lives:
// relative names an input mentions (images, nested files) are looked for there, never in the
// repository.
class InputDirectory {
  public:
    InputDirectory()
        : path_(std::filesystem::temp_directory_path() / ("solitaire-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        engine::FileUtils::getInstance()->setSearchPaths({path_.string()});
    }
    ~InputDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    InputDirectory(const InputDirectory&) = delete;
    InputDirectory& operator=(const InputDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Writes the bytes to `name` in the input directory and gives the name to load them by.
inline std::string writeInputFile(const std::string& name, std::string_view bytes) {
    static const InputDirectory directory;
    std::ofstream(directory.path() / name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return name;
}

// A white 64 x 64 picture in the texture cache under `key`, as if a file of that name had been read.
inline engine::Texture* addWhiteTexture(const std::string& key) {
    constexpr int kSide = 64;
    auto texture =
        engine::Texture::createFromPixels(key, kSide, kSide, std::vector<uint8_t>(kSide * kSide * 4, 0xff));
    return engine::TextureCache::getInstance()->addTexture(key, texture);
}

}  // namespace fuzz
