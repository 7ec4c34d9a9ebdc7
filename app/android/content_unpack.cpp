/*
 * Brings the content folder on disk in line with the manifest packed in the app. The packed side
 * is read through SDL_RWops, the target side through file streams, and the two manifest texts are
 * compared as a whole. When they differ, every name in the packed manifest is checked before the
 * old folder is deleted, so a malformed manifest leaves the old copy in place. After that the
 * files are copied one by one, and the first failure ends the run.
 */
#include "app/android/content_unpack.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/log.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The manifest lists a few hundred files; anything far larger is no manifest of ours.
constexpr Sint64 kMaxManifestBytes = 1 << 20;
// Counted over the whole name with its slashes, not over each part.
constexpr size_t kMaxNameBytes = 255;

// unique_ptr calls its deleter only for a non-null pointer, so a failed open never reaches
// SDL_RWclose.
struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwFile = std::unique_ptr<SDL_RWops, RwCloser>;

RwFile openPacked(const std::string& packedDir, const std::string& name) {
    const std::string path = packedDir.empty() ? name : packedDir + "/" + name;
    return RwFile(SDL_RWFromFile(path.c_str(), "rb"));
}

std::optional<std::string> readPackedManifest(const std::string& packedDir) {
    RwFile in = openPacked(packedDir, kContentManifest);
    if (!in) return std::nullopt;
    const Sint64 size = SDL_RWsize(in.get());
    // A negative size means SDL could not tell it; tested before the cast, which would turn it
    // into a huge length.
    if (size < 0 || size > kMaxManifestBytes) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    if (SDL_RWread(in.get(), text.data(), 1, text.size()) != text.size()) return std::nullopt;
    return text;
}

// A file that cannot be opened gives an empty text, which never equals the packed manifest because
// unpackContent has already refused an empty one.
std::string readFileOrEmpty(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A name inside the content: relative, no "." or ".." part, no empty part, no control character.
bool isContentName(const std::string& name) {
    // A leading slash matters because joining a path with an absolute one drops the left side: the
    // file would land outside the target folder.
    if (name.empty() || name.size() > kMaxNameBytes || name.front() == '/') return false;
    // Read as unsigned, so that the bytes of UTF-8 letters, 0x80 and up, do not count as negative
    // and fall under 0x20.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    }
    for (const fs::path& part : fs::path(name)) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return name.back() != '/';
}

// The manifest's lines are sha256sum's: a checksum, two spaces, the file's name.
std::optional<std::vector<std::string>> manifestNames(const std::string& manifest) {
    std::vector<std::string> names;
    std::istringstream lines(manifest);
    std::string line;
    while (std::getline(lines, line)) {
        // The first gap splits the line, so a name may hold double spaces itself: "ab12
        // img/a.png" has its gap at 4 and the name starts at 6. The checksum is not verified here;
        // it serves to change the manifest's text.
        const size_t gap = line.find("  ");
        if (gap == std::string::npos || !isContentName(line.substr(gap + 2))) {
            engine::log("content: a manifest line names no file of the content: \"%s\"", line.c_str());
            return std::nullopt;
        }
        names.push_back(line.substr(gap + 2));
    }
    return names;
}

bool copyOut(const std::string& packedDir, const std::string& name, const fs::path& target) {
    RwFile in = openPacked(packedDir, name);
    if (!in) {
        engine::log("content: %s is not in the package: %s", name.c_str(), SDL_GetError());
        return false;
    }
    std::error_code ec;
    // The error is not looked at: without the folder the open below fails, and the check after the
    // loop reports it.
    fs::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    char buffer[1 << 16];
    size_t count = 0;
    Sint64 copied = 0;
    while (out && (count = SDL_RWread(in.get(), buffer, 1, sizeof buffer)) > 0) {
        out.write(buffer, static_cast<std::streamsize>(count));
        copied += static_cast<Sint64>(count);
    }
    // Closing flushes what is still buffered, so a write that fails only now is seen by the test
    // of `out` below.
    out.close();
    // SDL_RWread answers 0 at the end and on a failed read alike: the size tells them apart.
    if (!out || copied != SDL_RWsize(in.get())) {
        engine::log("content: cannot copy %s to %s", name.c_str(), target.string().c_str());
        return false;
    }
    return true;
}

bool writeManifest(const fs::path& path, const std::string& manifest) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << manifest;
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

bool unpackContent(const std::string& packedDir, const std::string& targetDir) {
    const std::optional<std::string> manifest = readPackedManifest(packedDir);
    // An empty manifest is no content either: the game could not start on it.
    if (!manifest || manifest->empty()) {
        engine::log("content: the package holds no readable %s", kContentManifest);
        return false;
    }
    const fs::path target(targetDir);
    if (readFileOrEmpty(target / kContentManifest) == *manifest) return true;
    const std::optional<std::vector<std::string>> names = manifestNames(*manifest);
    if (!names) return false;
    std::error_code ec;
    // Also clears files that the new manifest no longer lists.
    fs::remove_all(target, ec);
    for (const std::string& name : *names) {
        if (!copyOut(packedDir, name, target / name)) return false;
    }
    if (!writeManifest(target / kContentManifest, *manifest)) {
        engine::log("content: cannot write %s", (target / kContentManifest).string().c_str());
        return false;
    }
    return true;
}

}  // namespace app
