/*
 * Checks the text form of a deck in both directions, and the random deal. The tests share one
 * ordered line of 52 cards, which is parsed, formatted back, spaced differently or damaged to
 * provoke an error. A parse gives either a deck or an error text, and the tests compare that text
 * word for word, so rewording a message means changing it here too.
 */
#include "tools/levelcheck/classic_deck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/base/random.h"

namespace levelcheck {
namespace {

// The 52 cards, ranks in order, each in its four suits.
std::string orderedDeckLine() {
    // Each card takes three characters, the last being a space, so the line ends with a space that
    // formatClassicDeck() does not write. That is why comparisons add one, and why cutting three
    // characters removes exactly the last card.
    std::string line;
    for (const char rank : std::string("A23456789TJQK")) {
        for (const char suit : std::string("cdhs")) line += std::string{rank, suit, ' '};
    }
    return line;
}

TEST(ClassicDeckTest, ReadsPyramidThenStockInOrder) {
    const DeckParse parse = parseClassicDeck(orderedDeckLine());
    ASSERT_TRUE(parse.deck) << parse.error;
    EXPECT_EQ(classicCardName((*parse.deck)[0]), "Ac");
    // The pyramid takes the first 28 cards, which are seven ranks of four suits, so the stock
    // begins with the first 8.
    EXPECT_EQ(classicCardName((*parse.deck)[kPyramidCards]), "8c");
    EXPECT_EQ((*parse.deck)[kDeckCards - 1].rank, kKing);
    EXPECT_EQ(formatClassicDeck(*parse.deck) + " ", orderedDeckLine());
}

TEST(ClassicDeckTest, AcceptsAnyWhitespaceBetweenTokens) {
    std::string line = orderedDeckLine();
    for (char& c : line) {
        if (c == ' ') c = '\t';
    }
    EXPECT_TRUE(parseClassicDeck("  " + line + "\r").deck);
}

TEST(ClassicDeckTest, RejectsLinesThatAreNotADeck) {
    const std::string deck = orderedDeckLine();
    const std::string withoutLast = deck.substr(0, deck.size() - 3);
    struct Case {
        std::string line;
        std::string error;
    };
    // The cases also fix which error wins: a repeated card is named before the short count, and a
    // 53rd card counts as too many even though it is a repeat too. A long token is quoted by its
    // first eight characters.
    const Case cases[] = {
        {"", "0 cards; a deck has 52"},
        {withoutLast, "51 cards; a deck has 52"},
        {deck + "Ac", "more than 52 cards"},
        {"Ac Ad Ac", "card Ac appears twice (tokens 1 and 3)"},
        {"Ac 1d", "token 2 \"1d\" is not a card (ranks A23456789TJQK, suits cdhs)"},
        {"ac", "token 1 \"ac\" is not a card (ranks A23456789TJQK, suits cdhs)"},
        {"AC", "token 1 \"AC\" is not a card (ranks A23456789TJQK, suits cdhs)"},
        {"10h", "token 1 \"10h\" is not a card (ranks A23456789TJQK, suits cdhs)"},
        {"Ac,Ad", "token 1 \"Ac,Ad\" is not a card (ranks A23456789TJQK, suits cdhs)"},
        {"Ahhhhhhhhhhhhhh", "token 1 \"Ahhhhhhh\" is not a card (ranks A23456789TJQK, suits cdhs)"},
    };
    for (const Case& c : cases) {
        const DeckParse parse = parseClassicDeck(c.line);
        EXPECT_FALSE(parse.deck) << c.line;
        EXPECT_EQ(parse.error, c.error) << c.line;
    }
}

TEST(ClassicDeckTest, DealsEveryCardOnceAndRepeatsWithTheSeed) {
    common::Random first(7);
    common::Random again(7);
    const ClassicDeck deck = dealClassicDeck(first);
    EXPECT_EQ(formatClassicDeck(deck), formatClassicDeck(dealClassicDeck(again)));
    EXPECT_NE(formatClassicDeck(deck) + " ", orderedDeckLine());
    // A set drops duplicates, so 52 different names mean that no card was dealt twice.
    std::set<std::string> names;
    for (const ClassicCard card : deck) names.insert(classicCardName(card));
    EXPECT_EQ(names.size(), static_cast<size_t>(kDeckCards));
    EXPECT_TRUE(parseClassicDeck(formatClassicDeck(deck)).deck);
}

}  // namespace
}  // namespace levelcheck
