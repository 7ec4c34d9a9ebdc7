#pragma once
// The player's profile directory: it holds the settings store and, in "files/", the writable
// directory where downloaded pictures are kept.

#include <optional>
#include <string>

namespace engine {

// The directory given with "--profile DIR" when there is one; else $XDG_DATA_HOME/pyramid-solitaire
// (an absolute $XDG_DATA_HOME only), else $HOME/.local/share/pyramid-solitaire. Empty when neither
// variable is usable.
std::string chooseProfileDir(const std::optional<std::string>& profileOption);

// Creates `dir` and its "files/" folder, makes the latter the writable path, and opens the settings
// store there as the game's one store. False (with a log line) when the directory or the store
// cannot be set up.
bool openProfileDir(const std::string& dir);

}  // namespace engine
