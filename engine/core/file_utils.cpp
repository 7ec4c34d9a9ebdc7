/*
 * Resolves file names to paths by probing the disk, and loads whole files into memory. Existence
 * checks and reads both go through fullPathForFilename, so they agree on which copy of a file
 * wins. Results are not remembered here: each lookup walks the search list again.
 */
#include "engine/core/file_utils.h"

#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::addSearchPath(const std::string& directory, bool front) {
    ++searchPathsVersion_;
    // Erasing first keeps a directory listed once, so adding a known one moves it: {a, b} with b
    // added in front becomes {b, a}.
    std::erase(searchPaths_, directory);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), directory);
    } else {
        searchPaths_.push_back(directory);
    }
}

void FileUtils::setSearchPaths(std::vector<std::string> directories) {
    ++searchPathsVersion_;
    searchPaths_ = std::move(directories);
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    if (name.empty()) return {};
    // With an error code the probes don't throw; a candidate that can't be examined counts as
    // absent and the search goes on.
    std::error_code ec;
    fs::path direct(name);
    if (direct.is_absolute()) return fs::is_regular_file(direct, ec) ? std::string(name) : std::string{};
    for (const auto& dir : searchPaths_) {
        fs::path candidate = fs::path(dir) / direct;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    // The working directory comes last, so a match under a search path wins.
    if (fs::is_regular_file(direct, ec)) return std::string(name);
    return {};
}

bool FileUtils::isFileExist(std::string_view name) const {
    return !fullPathForFilename(name).empty();
}

std::optional<std::string> FileUtils::getStringFromFile(std::string_view name, size_t maxBytes) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    // Checked before the buffer is allocated; a file of exactly maxBytes still passes.
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data(static_cast<size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(size));
    // A file that shrank after it was measured gives nullopt, not a zero-padded tail.
    if (static_cast<size_t>(in.gcount()) != size) return std::nullopt;
    return data;
}

void FileUtils::setWritablePath(const std::string& directory) {
    writablePath_ = directory;
    // An empty path stays empty, since a lone slash would mean the root.
    if (!writablePath_.empty() && writablePath_.back() != '/') writablePath_ += '/';
}

std::string FileUtils::getWritablePath() const {
    if (!writablePath_.empty()) {
        std::error_code ec;
        fs::create_directories(writablePath_, ec);
    }
    return writablePath_;
}

bool FileUtils::isSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up don't turn negative and fail the control
    // character test.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::optional<std::string> FileUtils::pathInside(const std::string& directory, std::string_view name) {
    if (!isSafeFileName(name)) return std::nullopt;
    std::string path = directory;
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace engine
