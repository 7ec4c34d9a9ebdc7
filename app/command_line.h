#pragma once
// The game's command line; kUsage is what `solitaire --help` prints.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

inline constexpr int kUsageError = 2;  // the exit code of a command line the game cannot run
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 220;

inline constexpr const char* kUsage =
    "usage: solitaire [options]\n"
    "  --level N              open the level 1 to 220 straight after loading (default:\n"
    "                         the level map)\n"
    "  --profile DIR          keep the settings store and downloads in DIR (default\n"
    "                         $XDG_DATA_HOME/pyramid-solitaire, else ~/.local/share/pyramid-solitaire)\n"
    "  --seed N               seed the game's random source\n"
    "  --clock UNIX_SECONDS   fix the wall clock at this moment, 0 to 253402300799\n"
    "  --screenshot FILE --after SECONDS\n"
    "                         write a PNG of the frame shown after that much game time, then stop\n"
    "  --headless             run without a window\n"
    "  --script FILE|-        with --headless: play a scenario script (docs/scenario-runner.md)\n"
    "  --record FILE          write the session as a scenario script that replays it\n"
    "  --language CODE        show the game in this language for this run, whatever the\n"
    "                         settings or the system say (en pt es fr ar ja de ko hi zh ru it)\n"
    "  --verbose              also log the play-by-play (hints, ignored taps)\n"
    "  --developer-panel      open the panel that plays the host's part: videos and purchases\n"
    "  --help                 print this and stop\n";

struct CommandLine {
    bool help = false;
    bool headless = false;
    bool verbose = false;
    bool developerPanel = false;  // the window opens with the developer panel shown
    std::optional<std::string> profileDir;
    std::optional<long> seed;
    std::optional<std::int64_t> clock;  // kEarliestClock to kLatestClock (common/base/clock.h)
    std::optional<int> level;           // without it the game starts on the level map
    std::optional<std::string> script;  // "-" reads standard input
    std::optional<std::string> record;
    std::optional<std::string> screenshot;
    std::optional<int> language;  // I18N::Language; not stored in the settings
    double screenshotAfter = 0;
};

// Parses argv; on a bad option gives nullopt and a message in `error`.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error);

}  // namespace app
