#include "tools/levelcheck/classic_deck.h"

#include <cctype>

#include "common/base/random.h"

namespace levelcheck {
namespace {

constexpr std::string_view kRankLetters = "A23456789TJQK";
// The letter of each suit, in the order of cards::Suit.
constexpr std::string_view kSuitLetters = "shcd";
// A fresh deck lies by rank, and within a rank in the letters' alphabetical order; seeded deals
// depend on it.
constexpr std::array<uint8_t, cards::kSuitCount> kFreshDeckSuits = {cards::kClubs, cards::kDiamonds,
                                                                    cards::kHearts, cards::kSpades};

int cardCode(ClassicCard card) {
    return (card.rank - 1) * cards::kSuitCount + card.suit;
}

std::optional<ClassicCard> parseCard(std::string_view token) {
    if (token.size() != 2) return std::nullopt;
    const size_t rank = kRankLetters.find(token[0]);
    const size_t suit = kSuitLetters.find(token[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    return ClassicCard{static_cast<uint8_t>(rank + 1), static_cast<uint8_t>(suit)};
}

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Splits off the next whitespace-separated token, or an empty view at the end of the line.
std::string_view nextToken(std::string_view& rest) {
    size_t begin = 0;
    while (begin < rest.size() && isBlank(rest[begin])) ++begin;
    size_t end = begin;
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    const std::string_view token = rest.substr(begin, end - begin);
    rest.remove_prefix(end);
    return token;
}

DeckParse failure(std::string error) {
    return DeckParse{std::nullopt, std::move(error)};
}

}  // namespace

DeckParse parseClassicDeck(std::string_view line) {
    ClassicDeck deck{};
    std::array<int, kDeckCards> positionOfCode{};  // 1-based token number, 0 while unseen
    int count = 0;
    for (std::string_view token = nextToken(line); !token.empty(); token = nextToken(line)) {
        const int number = count + 1;
        if (count == kDeckCards) return failure("more than 52 cards");
        // Long tokens are cut in the message: the line may be anything.
        const std::string shown(token.substr(0, 8));
        const std::optional<ClassicCard> card = parseCard(token);
        if (!card) {
            return failure("token " + std::to_string(number) + " \"" + shown +
                           "\" is not a card (ranks A23456789TJQK, suits cdhs)");
        }
        int& seenAt = positionOfCode[cardCode(*card)];
        if (seenAt != 0) {
            return failure("card " + shown + " appears twice (tokens " + std::to_string(seenAt) + " and " +
                           std::to_string(number) + ")");
        }
        seenAt = number;
        deck[count++] = *card;
    }
    if (count != kDeckCards) return failure(std::to_string(count) + " cards; a deck has 52");
    return DeckParse{deck, {}};
}

std::string classicCardName(ClassicCard card) {
    return {kRankLetters[card.rank - 1], kSuitLetters[card.suit]};
}

std::string formatClassicDeck(const ClassicDeck& deck) {
    std::string line;
    for (const ClassicCard card : deck) {
        if (!line.empty()) line += ' ';
        line += classicCardName(card);
    }
    return line;
}

ClassicDeck dealClassicDeck(common::Random& random) {
    ClassicDeck deck;
    for (int code = 0; code < kDeckCards; ++code) {
        deck[code] = ClassicCard{static_cast<uint8_t>(code / cards::kSuitCount + 1),
                                 kFreshDeckSuits[code % cards::kSuitCount]};
    }
    for (int i = kDeckCards - 1; i > 0; --i) std::swap(deck[i], deck[random.below(i + 1)]);
    return deck;
}

}  // namespace levelcheck
