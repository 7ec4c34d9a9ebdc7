// The game's command line: the input is split into arguments at each zero byte and parsed as argv.
#include <algorithm>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::textOf(data, size);
    std::vector<std::string> args;
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find('\0', start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::string error;
    app::parseCommandLine(args, &error);
    return 0;
}
