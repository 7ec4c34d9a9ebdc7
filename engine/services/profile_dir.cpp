/*
 * Picks the folder for the player's data and makes it ready for use. chooseProfileDir() only works
 * out a path and touches no disk; an empty result is what openProfileDir() then refuses. Opening
 * goes step by step and stops at the first failure, so when the store cannot be opened the
 * writable path has already been switched.
 */
#include "engine/services/profile_dir.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/file_utils.h"
#include "engine/core/log.h"
#include "engine/services/settings_store.h"

namespace engine {

namespace {

constexpr const char* kAppFolder = "pyramid-solitaire";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string chooseProfileDir(const std::optional<std::string>& profileOption) {
    // The option wins exactly as given, even when it is empty.
    if (profileOption) return *profileOption;
    // A relative XDG_DATA_HOME is invalid by the XDG rules and would land wherever the game was started.
    std::string dataHome = environment("XDG_DATA_HOME");
    if (!dataHome.empty() && dataHome.front() == '/') return dataHome + "/" + kAppFolder;
    std::string home = environment("HOME");
    if (!home.empty()) return home + "/.local/share/" + kAppFolder;
    return {};
}

bool openProfileDir(const std::string& dir) {
    if (dir.empty()) {
        log("profile: no profile directory (give --profile DIR or set HOME)");
        return false;
    }
    std::error_code ec;
    // Caught separately for a clearer message; with an error code these checks do not throw, and
    // other trouble shows up when the folders are created.
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        log("profile: %s is a file, not a directory: the profile needs a directory of its own", dir.c_str());
        return false;
    }
    std::string files = dir + "/files/";
    // Creates missing parents too, so this also makes `dir` itself; folders that already exist are
    // no error.
    std::filesystem::create_directories(files, ec);
    if (ec) {
        log("profile: cannot create %s: %s", files.c_str(), ec.message().c_str());
        return false;
    }
    FileUtils::getInstance()->setWritablePath(files);
    auto store = SettingsStore::open(dir + "/" + SettingsStore::kFileName);
    if (!store) return false;  // the store has said why
    SettingsStore::setInstance(std::move(store));
    return true;
}

}  // namespace engine
