// levelfile: the level designer's way in and out of the scrambled level files.
//
//   levelfile write IN.txt OUT   scrambles the sequence text IN.txt into the level file OUT
//   levelfile read FILE          prints the text the game reads from the level file FILE
//
// Writing refuses text the game would not read in full, so that what is tested is what is played.

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "level/level_file.h"

namespace {

// Far above any level file, so that a wrong path cannot make the tool read a whole disk image.
constexpr std::size_t kMaxInputBytes = 1 << 20;

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes(kMaxInputBytes + 1, '\0');
    bytes.resize(file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())).gcount());
    if (bytes.size() > kMaxInputBytes) return std::nullopt;
    return bytes;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "levelfile: %s\n", message.c_str());
    return 1;
}

int write(const std::string& inPath, const std::string& outPath) {
    const auto text = readFile(inPath);
    if (!text) return fail("cannot read " + inPath + " (missing, or larger than 1 MiB)");
    if (text->size() > level::kLevelTextLimit) {
        return fail(inPath + " has " + std::to_string(text->size()) +
                    " bytes; the game reads only the first " + std::to_string(level::kLevelTextLimit));
    }
    if (text->find('\0') != std::string::npos)
        return fail(inPath + " holds a zero byte; the game stops reading there");
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    const std::string bytes = level::scrambleLevelText(*text);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return fail("cannot write " + outPath);
    return 0;
}

int read(const std::string& path) {
    const auto bytes = readFile(path);
    if (!bytes) return fail("cannot read " + path + " (missing, or larger than 1 MiB)");
    const std::string text = level::levelFileText(*bytes);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: levelfile write IN.txt OUT\n       levelfile read FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "write" && argc == 4) return write(argv[2], argv[3]);
    if (command == "read" && argc == 3) return read(argv[2]);
    return usage();
}
