#pragma once
// Sets up the engine for the chosen backend and runs the game until it ends.

#include "app/command_line.h"

namespace app {

// The process exit code.
int launch(const CommandLine& line);

}  // namespace app
