// Scenario scripts, line by line, and the layout files their "layout" command reads.
#include <algorithm>
#include <string>

#include "app/scenario_script.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::textOf(data, size);
    for (size_t start = 0; start <= text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        app::scenario::parseScenarioLine(text.substr(start, end - start));
        start = end + 1;
    }
    std::string error;
    app::scenario::parseLayoutRecords(text, &error);
    return 0;
}
