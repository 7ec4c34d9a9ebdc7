#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

template <class T>
bool parseInteger(const std::string& text, T* out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseSeconds(const std::string& text, double* out) {
    char* end = nullptr;
    *out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(*out) && *out >= 0;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine line;
    bool haveAfter = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--headless") {
            line.headless = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            *error = option.rfind("--", 0) == 0 ? option + " needs a value" : "unknown argument " + option;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (option == "--profile") {
            line.profileDir = value;
        } else if (option == "--seed") {
            long seed = 0;
            ok = parseInteger(value, &seed);
            line.seed = seed;
        } else if (option == "--clock") {
            long long clock = 0;
            ok = parseInteger(value, &clock);
            line.clock = clock;
        } else if (option == "--level") {
            ok = parseInteger(value, &line.level) && line.level >= 1 && line.level <= 220;
        } else if (option == "--script") {
            line.script = value;
        } else if (option == "--screenshot") {
            line.screenshot = value;
        } else if (option == "--after") {
            ok = parseSeconds(value, &line.screenshotAfter);
            haveAfter = true;
        } else {
            *error = "unknown option " + option;
            return std::nullopt;
        }
        if (!ok) {
            *error = "bad value for " + option + ": " + value;
            return std::nullopt;
        }
    }
    if (haveAfter && !line.screenshot) {
        *error = "--after goes with --screenshot";
        return std::nullopt;
    }
    if (line.script && !line.headless) {
        *error = "--script runs the headless game: add --headless";
        return std::nullopt;
    }
    return line;
}

}  // namespace app
