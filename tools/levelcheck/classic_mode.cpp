/*
 * Loads a whole deal file into memory, then solves the deals one at a time and prints a result for
 * each. readClassicDecks pulls lines through readLine, drops those isSkipped accepts and stops at
 * the first bad one, leaving the reason in the error field. runClassicMode solves nothing unless
 * that field is empty, so a bad file puts no results on stdout.
 */
#include "tools/levelcheck/classic_mode.h"

#include <cctype>
#include <cstdio>
#include <fstream>

#include "tools/levelcheck/classic_solver.h"

namespace levelcheck {
namespace {

enum class LineRead { kLine, kEnd, kTooLong };

// std::getline would grow without limit on a file with no line breaks.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    // Reading the buffer directly leaves the stream's state flags alone, so the end shows only in
    // the returned LineRead.
    std::streambuf& buffer = *in.rdbuf();
    for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
        if (c == '\n') return LineRead::kLine;
        // Tested after the newline, so a line of exactly 4096 bytes still passes.
        if (line.size() == kMaxClassicLineBytes) return LineRead::kTooLong;
        line += static_cast<char>(c);
    }
    // A last line without a newline still counts as a line.
    return line.empty() ? LineRead::kEnd : LineRead::kLine;
}

bool isSkipped(const std::string& line) {
    for (const char c : line) {
        // A carriage return counts as blank, so an empty line with a CRLF ending is skipped too.
        if (!std::isspace(static_cast<unsigned char>(c))) return c == '#';
    }
    return true;
}

std::string lineError(int number, const std::string& why) {
    return "line " + std::to_string(number) + ": " + why;
}

}  // namespace

ClassicDeckFile readClassicDecks(std::istream& in) {
    ClassicDeckFile file;
    std::string line;
    // Skipped lines are numbered as well, so an error names the line's real place in the file.
    for (int number = 1;; ++number) {
        const LineRead read = readLine(in, line);
        if (read == LineRead::kEnd) break;
        if (read == LineRead::kTooLong) {
            file.error = lineError(number, "longer than " + std::to_string(kMaxClassicLineBytes) + " bytes");
            break;
        }
        if (isSkipped(line)) continue;
        if (file.decks.size() == kMaxClassicDecks) {
            file.error =
                lineError(number, "more than " + std::to_string(kMaxClassicDecks) + " deals in one file");
            break;
        }
        DeckParse parse = parseClassicDeck(line);
        if (!parse.deck) {
            file.error = lineError(number, parse.error);
            break;
        }
        file.decks.push_back(*parse.deck);
    }
    return file;
}

int runClassicMode(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "levelcheck: cannot read %s\n", path.c_str());
        return 2;
    }
    const ClassicDeckFile file = readClassicDecks(in);
    if (!file.error.empty()) {
        std::fprintf(stderr, "levelcheck: %s: %s\n", path.c_str(), file.error.c_str());
        return 2;
    }
    for (const ClassicDeck& deck : file.decks) {
        const ClassicSolution solution = solveClassic(deck);
        if (solution.solvable) {
            std::printf("solvable %d\n", solution.steps);
        } else {
            std::printf("unsolvable\n");
        }
        std::fflush(stdout);  // a long file shows its progress
    }
    return 0;
}

}  // namespace levelcheck
