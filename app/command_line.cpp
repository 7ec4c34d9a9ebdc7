/*
 * Turns the arguments into a CommandLine in one pass from left to right, then checks which options
 * go together. An argument is looked up among the switches first, then in a table whose entries
 * read the following value into the struct. The first argument that is unknown, lacks its value or
 * has a bad one ends the pass with a message. Since the combinations are checked after the pass,
 * the order of the options does not matter, and a repeated option keeps its last value.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "common/base/clock.h"
#include "common/i18n.h"

namespace app {

namespace {

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a value too large for T.
template <class T>
bool parseInteger(const std::string& text, T* out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseSeconds(const std::string& text, double* out) {
    char* end = nullptr;
    *out = std::strtod(text.c_str(), &end);
    // An empty text needs its own test, since strtod then leaves `end` at the start, which is also
    // the text's end. strtod accepts "inf" and "nan" and answers infinity on overflow; isfinite
    // refuses these.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(*out) && *out >= 0;
}

template <class T>
bool parseOptional(const std::string& text, std::optional<T>* out) {
    T value{};
    // Parsed into a local first, so a failed parse leaves `out` as it was.
    if (!parseInteger(text, &value)) return false;
    *out = value;
    return true;
}

// The options that stand alone, or null.
bool* switchOf(CommandLine& line, const std::string& option) {
    if (option == "--help") return &line.help;
    if (option == "--headless") return &line.headless;
    if (option == "--verbose") return &line.verbose;
    if (option == "--developer-panel") return &line.developerPanel;
    return nullptr;
}

// An option followed by a value: stores the value, false when it is not one the option takes.
struct ValueOption {
    const char* name;
    // A plain function pointer: the lambdas below capture nothing, so they convert to it and the
    // table can be constexpr.
    bool (*read)(const std::string& value, CommandLine& line);
};

constexpr ValueOption kValueOptions[] = {
    {"--profile", [](const std::string& v, CommandLine& l) { return l.profileDir = v, true; }},
    {"--seed", [](const std::string& v, CommandLine& l) { return parseOptional(v, &l.seed); }},
    {"--clock",
     [](const std::string& v, CommandLine& l) {
         return parseOptional(v, &l.clock) && *l.clock >= common::kEarliestClock &&
                *l.clock <= common::kLatestClock;
     }},
    {"--level",
     [](const std::string& v, CommandLine& l) {
         // The number is stored before its range is checked. With 221 the option holds 221 for a
         // moment, but the false answer makes parseCommandLine drop the whole CommandLine.
         return parseOptional(v, &l.level) && *l.level >= kFirstLevel && *l.level <= kLastLevel;
     }},
    {"--script", [](const std::string& v, CommandLine& l) { return l.script = v, true; }},
    {"--record", [](const std::string& v, CommandLine& l) { return l.record = v, true; }},
    {"--screenshot", [](const std::string& v, CommandLine& l) { return l.screenshot = v, true; }},
    {"--language",
     [](const std::string& v, CommandLine& l) {
         l.language = I18N::languageOfCode(v);
         return l.language.has_value();
     }},
    {"--after", [](const std::string& v, CommandLine& l) { return parseSeconds(v, &l.screenshotAfter); }},
};

const ValueOption* valueOption(const std::string& option) {
    for (const ValueOption& known : kValueOptions) {
        if (option == known.name) return &known;
    }
    return nullptr;
}

std::string badValue(const std::string& option, const std::string& value) {
    if (option == "--level") {
        return "--level takes a level from " + std::to_string(kFirstLevel) + " to " +
               std::to_string(kLastLevel) + ", not " + value;
    }
    if (option == "--clock") {
        return "--clock takes Unix seconds from " + std::to_string(common::kEarliestClock) + " to " +
               std::to_string(common::kLatestClock) + " (9999-12-31 23:59:59 UTC), not " + value;
    }
    if (option == "--language") {
        // The codes are written out both here and in kUsage, so a new language has to be added to
        // both texts.
        return "--language takes one of en pt es fr ar ja de ko hi zh ru it, not " + value;
    }
    return "bad value for " + option + ": " + value;
}

}  // namespace

// `error` is written only on failure, and then without a null check, so the caller must pass a
// string.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string* error) {
    CommandLine line;
    bool haveAfter = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (bool* flag = switchOf(line, option)) {
            *flag = true;
            continue;
        }
        const ValueOption* known = valueOption(option);
        if (!known) {
            *error = (option.starts_with("-") ? "unknown option " : "unknown argument ") + option;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            *error = option + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: this lets "--script -" work, and
        // "--profile --help" names a directory "--help".
        const std::string& value = args[++i];
        if (!known->read(value, line)) {
            *error = badValue(option, value);
            return std::nullopt;
        }
        // Remembered apart from the value, because "--after 0" is valid and looks the same as the
        // default.
        haveAfter = haveAfter || option == "--after";
    }
    // Only the combination checks are skipped: "--help --level 0" has already failed in the loop.
    if (line.help) return line;  // whatever else is on the line, the usage is what was asked for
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
