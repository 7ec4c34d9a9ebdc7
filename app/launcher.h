#pragma once
// Sets up the engine for the chosen backend and runs the game until it ends.

#include <string>

#include "app/command_line.h"

namespace app {

// The process exit code. `contentDir`, when given, is the content's one folder (the Android entry's
// copy of it); else the content installed beside the executable, or the build tree's.
int launch(const CommandLine& line, const std::string& contentDir = {});

}  // namespace app
