#pragma once
// A deal of standard Pyramid solitaire as the classic mode reads it: 52 cards, the 28 of the pyramid
// row by row from the top (1 card, then 2, ... then 7, each row left to right), then the 24 of the
// stock from its top. Written as rank-and-suit tokens ("Ah", "Tc", "Ks") separated by whitespace.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/base/cards.h"

namespace common {
class Random;
}

namespace levelcheck {

constexpr int kPyramidRows = 7;
constexpr int kPyramidCards = kPyramidRows * (kPyramidRows + 1) / 2;
constexpr int kStockCards = 24;
constexpr int kDeckCards = kPyramidCards + kStockCards;
// The ranks and the pairing of the game's own cards: A = 1, J = 11, Q = 12, K = 13 alone.
using cards::kKing;
using cards::kPairSum;

struct ClassicCard {
    uint8_t rank = 0;  // 1 (ace) to 13 (king)
    uint8_t suit = 0;  // a cards::Suit
};

using ClassicDeck = std::array<ClassicCard, kDeckCards>;

struct DeckParse {
    std::optional<ClassicDeck> deck;
    std::string error;  // why the line is not a deck, when deck is empty
};

// Reads one line of 52 tokens. Every card must appear exactly once.
DeckParse parseClassicDeck(std::string_view line);

// "Ah", "Tc", "Ks": the token parseClassicDeck reads back.
std::string classicCardName(ClassicCard card);
std::string formatClassicDeck(const ClassicDeck& deck);

// A uniformly shuffled deck drawn from the given source, so that seeded runs repeat.
ClassicDeck dealClassicDeck(common::Random& random);

}  // namespace levelcheck
