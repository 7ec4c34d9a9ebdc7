// levelcheck: the solver and the level calibration. Each mode is one option with its argument:
//
//   levelcheck --classic FILE   fewest steps for each standard Pyramid deal in FILE
//   levelcheck --help           what each mode reads and prints
//
// Exit codes: 0 done, 2 bad command line or unreadable input (the message says which).

#include <cstdio>
#include <string>
#include <string_view>

#include "tools/levelcheck/classic_mode.h"

namespace {

struct Mode {
    std::string_view option;
    std::string_view argument;
    std::string_view help;
    int (*run)(const std::string& argument);
};

constexpr Mode kModes[] = {
    {"--classic", "FILE",
     "Standard Pyramid solitaire: for each deal in FILE, one line \"solvable N\" (N the fewest steps\n"
     "that clear the pyramid) or \"unsolvable\", in the file's order.\n"
     "A deal is one line of 52 cards separated by whitespace, each a rank (A23456789TJQK) and a suit\n"
     "(cdhs): the pyramid's rows from the top (1 card, then 2, ... then 7, left to right), then the\n"
     "stock from its top. Blank lines and lines starting with '#' are skipped. A line that is not a\n"
     "deal (a wrong token, a card twice, not 52 cards) stops the run with exit code 2 and names the line.\n"
     "A step is a draw, a recycle (at most two, once the stock is empty) or one removal: a king alone\n"
     "or two cards adding up to 13 (A=1, J=11, Q=12), taken from uncovered pyramid cards, the stock's\n"
     "top and the waste's top. See docs/levelcheck.md.",
     levelcheck::runClassicMode},
};

void printUsage(std::FILE* to) {
    std::fprintf(to, "usage:");
    for (const Mode& mode : kModes) {
        std::fprintf(to, " levelcheck %.*s %.*s\n      ", static_cast<int>(mode.option.size()),
                     mode.option.data(), static_cast<int>(mode.argument.size()), mode.argument.data());
    }
    std::fprintf(to, " levelcheck --help\n");
}

int help() {
    printUsage(stdout);
    for (const Mode& mode : kModes) {
        std::printf("\n%.*s %.*s\n%.*s\n", static_cast<int>(mode.option.size()), mode.option.data(),
                    static_cast<int>(mode.argument.size()), mode.argument.data(),
                    static_cast<int>(mode.help.size()), mode.help.data());
    }
    std::printf("\nExit codes: 0 done, 2 bad command line or unreadable input.\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == "--help" || option == "-h") return help();
    for (const Mode& mode : kModes) {
        if (option == mode.option && argc == 3) return mode.run(argv[2]);
    }
    printUsage(stderr);
    return 2;
}
