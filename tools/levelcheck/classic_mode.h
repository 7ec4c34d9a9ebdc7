#pragma once
// `levelcheck --classic FILE`: the fewest steps for each standard Pyramid deal of a file.
//
// The file holds one deal a line (see classic_deck.h); blank lines and lines whose first non-blank
// character is '#' are skipped. Every line is checked before any deal is solved, so that a typo on
// the last line does not wait for the solver. For each deal, in the file's order, one line:
// "solvable N" with N the fewest steps that clear the pyramid, or "unsolvable".

#include <istream>
#include <string>
#include <vector>

#include "tools/levelcheck/classic_deck.h"

namespace levelcheck {

// Lines longer than this are no deal nor a sensible comment; the reader stops there.
constexpr std::size_t kMaxClassicLineBytes = 4096;
constexpr std::size_t kMaxClassicDecks = 1'000'000;

struct ClassicDeckFile {
    std::vector<ClassicDeck> decks;
    std::string error;  // "line N: why", when a line is not a deal
};

ClassicDeckFile readClassicDecks(std::istream& in);

// Exit code 0 when every deal was solved, 2 when the file cannot be read or a line is not a deal
// (with a message naming the line on stderr).
int runClassicMode(const std::string& path);

}  // namespace levelcheck
