// levelcheck: the solver and the level calibration. Each mode is one option with its arguments:
//
//   levelcheck --classic FILE   fewest steps for each standard Pyramid deal in FILE
//   levelcheck --levels LIST    the level calibration: solver and greedy player on seeded deals
//   levelcheck --help           what each mode reads and prints
//
// Exit codes: 0 done, 2 bad command line or unreadable input (the message says which).

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelcheck/classic_mode.h"
#include "tools/levelcheck/level_mode.h"

namespace {

// One row of the option table. The usage text, the help and the dispatch in main all read these
// rows, so a new mode needs only a new entry in kModes.
struct Mode {
    std::string_view option;
    std::string_view argument;
    std::string_view help;
    // The command line's words from the option on; kBadUsage when they do not fit the mode.
    int (*run)(const std::vector<std::string>& words);
};

// Must differ from every exit code a mode can return, since main takes any other value as the
// program's result.
constexpr int kBadUsage = -1;

// The option itself is words[0], so exactly two words means one FILE; a missing or an extra
// argument is bad usage.
int runClassic(const std::vector<std::string>& words) {
    return words.size() == 2 ? levelcheck::runClassicMode(words[1]) : kBadUsage;
}

// The order here is the order in which usage and help list the modes. The string views point at
// literals, which live as long as the program.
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
     runClassic},
    {"--levels", "LIST [--deals N] [--seed S] [--report DIR] [--threads T] [--budget MOVES] [--data FILE]",
     "The level calibration. LIST is A-B, N or a comma list of those (levels 1 to 220). For each level,\n"
     "N seeded deals (200 unless given; seed S, 1 unless given) are set up as the game sets up a first\n"
     "attempt without boosters, then played by the solver (can the table be cleared, and the best score)\n"
     "and by a greedy player who takes the hint's pair, else draws, else turns over. One JSON line per\n"
     "level, in level order:\n"
     "{\"level\":L,\"deals\":N,\"solvable\":K,\"greedyWins\":G,\n"
     " \"greedyScore\":{\"p10\":..,\"p50\":..,\"p90\":..},\"bestScore\":{..},\"stars\":[s1,s2,s3]}\n"
     "(bestScore over the cleared deals, null when none).\n"
     "A progress bar goes to standard error. --report DIR writes DIR/report.md and DIR/difficulty.svg;\n"
     "--threads T (2 unless given) shares the deals out; --budget MOVES (10000 unless given) bounds each\n"
     "of the solver's two searches per deal; --data FILE reads the levels from FILE instead of\n"
     "res/levels/levels.json. See docs/levelcheck.md.",
     levelcheck::runLevelMode},
};

// Goes to standard output when asked for through help, and to standard error after a bad command
// line.
void printUsage(std::FILE* to) {
    std::fprintf(to, "usage:");
    for (const Mode& mode : kModes) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision, which printf requires to be an int. The newline and six spaces, with the
        // space that starts the next entry, indent it by seven columns, level with the first entry
        // after "usage: ".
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
    // Without arguments the option is empty, which matches no mode, so the run ends with the usage
    // text and exit code 2.
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (option == "--help" || option == "-h") return help();
    // Drops the program name, leaving the option as the first word. The min keeps the start of the
    // range from passing its end when argc is 0.
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    for (const Mode& mode : kModes) {
        if (option != mode.option) continue;
        const int exitCode = mode.run(words);
        // A mode that rejects its words falls through; as no other row has the same option, the
        // loop then ends and the usage is printed, just as for an unknown option.
        if (exitCode != kBadUsage) return exitCode;
    }
    printUsage(stderr);
    return 2;
}
