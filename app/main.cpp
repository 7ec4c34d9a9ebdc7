// build/bin/solitaire: the game's entry point.

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/launcher.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto line = app::parseCommandLine(args, &error);
    // A bad command line is reported on standard error with kUsageError, while the help below goes
    // to standard output with 0, so it can be piped.
    if (!line) {
        std::fprintf(stderr, "solitaire: %s (see solitaire --help)\n", error.c_str());
        return app::kUsageError;
    }
    if (line->help) {
        std::fputs(app::kUsage, stdout);
        return 0;
    }
    return app::launch(*line);
}
