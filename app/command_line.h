#pragma once
// The game's command line:
//   solitaire [--headless] [--profile DIR] [--seed N] [--clock UNIX_SECONDS] [--level N]
//             [--script FILE|-] [--screenshot FILE --after SECONDS]

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    std::optional<std::string> profileDir;
    std::optional<long> seed;
    std::optional<long long> clock;
    int level = 1;
    std::optional<std::string> script;  // "-" reads standard input
    std::optional<std::string> screenshot;
    double screenshotAfter = 0;
};

// Parses argv; on a bad option gives nullopt and a message in `error`.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error);

}  // namespace app
