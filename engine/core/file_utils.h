#pragma once
// Files the game reads and writes: content found through search paths ("res" first), and the
// writable directory inside the player's profile directory for downloads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
  public:
    static FileUtils* getInstance();

    // Search paths are directories tried in order; addSearchPath(dir, true) puts dir in front.
    void addSearchPath(const std::string& directory, bool front = false);
    void setSearchPaths(std::vector<std::string> directories);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Changes whenever the search paths do, so that whoever remembers where a name was found knows
    // when to look again.
    unsigned searchPathsVersion() const { return searchPathsVersion_; }

    // The first existing file named `name` under the search paths; an absolute or directly existing
    // path is returned as it is; empty when nothing is found.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const;
    // Whole file contents (through the search paths); nullopt when missing or larger than maxBytes.
    std::optional<std::string> getStringFromFile(std::string_view name, size_t maxBytes = 64u << 20) const;

    // The writable directory (with a trailing '/'); created on demand.
    void setWritablePath(const std::string& directory);
    std::string getWritablePath() const;

    // A file name that comes from outside input (a network reply) may only name a file directly in
    // its directory: not empty, not "." or "..", no path separator, no control character.
    static bool isSafeFileName(std::string_view name);
    // directory + name when the name is safe, else nullopt.
    static std::optional<std::string> pathInside(const std::string& directory, std::string_view name);

  private:
    std::vector<std::string> searchPaths_;
    unsigned searchPathsVersion_ = 0;
    std::string writablePath_;
};

}  // namespace engine
