#pragma once
// Hand-built deals for the classic tests, written as rank letters only: each rank's suits are
// given in the order the rank appears, so that a deal reads as the pyramid it lays out.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "tools/levelcheck/classic_deck.h"

namespace levelcheck {

inline ClassicDeck deckFromRanks(std::string_view pyramidThenStock) {
    constexpr std::string_view kRanks = "A23456789TJQK";
    constexpr std::string_view kSuits = "cdhs";
    std::array<int, 13> seen{};
    std::string line;
    for (const char rank : pyramidThenStock) {
        const size_t r = kRanks.find(rank);
        if (r == std::string_view::npos) continue;  // spaces and '|' only lay the rows out
        line += std::string{rank, kSuits[seen[r]++ % 4], ' '};
    }
    const DeckParse parse = parseClassicDeck(line);
    EXPECT_TRUE(parse.deck) << parse.error;
    return parse.deck.value_or(ClassicDeck{});
}

// Clears with pyramid cards alone, row by row from the bottom: 4 kings and 12 pairs, 16 removals,
// and no removal takes more than two pyramid cards, so 16 is the fewest.
inline ClassicDeck pyramidPairsDeck() {
    return deckFromRanks(
        "K | 67 | 58K | 3T49 | AQ2JK | 495867 | AQ2J3TK |"
        " AQ2J3T49586 7AQ2J3T49586 7");
}

// Pyramid of ranks 7 to K, stock of ranks A to 6: no two pyramid cards and no two stock cards pair,
// so every removal takes exactly one pyramid card, 28 in all, and the draws and recycles are what
// the order of the stock costs. The 7s and 8s lie in rows 0 to 3 under the 18 cards of rows 4 to 6,
// which take the stock's cards 2 to 17 in their order, row by row from the bottom left.
constexpr std::string_view kHighPyramid = "7 | 77 | 7KK | 8888 | K9TJQ | JQ9TJQ | 9TJQK9T |";
constexpr std::string_view kLowStockMiddle = " 432A43 2A432A 432A ";

// The first two stock cards wait for the 7s and 8s, so both must be drawn before anything else is
// removed; then the stock's three 5s and the waste's 5 take the 8s, and the 6s the 7s: 28 + 2 = 30.
inline ClassicDeck drawsDeck() {
    return deckFromRanks(std::string(kHighPyramid) + " 65" + std::string(kLowStockMiddle) + "555666");
}

// As drawsDeck, but the 5 lies under the 6 and the stock ends with three 6s before three 5s. The
// 6s need 7s, the 7s need 8s gone, so the three 6s are drawn onto the first 6 and the first 5.
// Three 8s take the stock's 5s; whichever three, at most two 7s come free, and the fourth 8 needs
// the 5 still buried under two 6s: only a recycle reaches it. 28 removals, 2 + 3 draws and one
// recycle: 34.
inline ClassicDeck recycleDeck() {
    return deckFromRanks(std::string(kHighPyramid) + " 56" + std::string(kLowStockMiddle) + "666555");
}

}  // namespace levelcheck
