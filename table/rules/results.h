#pragma once
// What a rule did, for whoever shows it: GameLayer turns these into animations, sounds and display
// calls; the hint, the bot and the solver read them or ignore them. A rule has already changed the
// state when it returns one of these; nothing here needs to be applied again.

#include <array>
#include <vector>

namespace rules {

struct CardPair {
    int first = -1;
    int second = -1;
    friend bool operator==(const CardPair&, const CardPair&) = default;
};

// The special-card rules that run after a removal, in the order they ran.
struct SpecialCardChanges {
    std::vector<CardPair> locksOpened;  // (lock, key): both are plain now
    std::vector<CardPair> twinsJoined;  // (hidden twin, cover): the twin is plain, the cover absorbed
    std::vector<int> mossFreed;         // moss-covered cards that became plain
    int bandagesKept = -1;              // -1 none, 0 the first card, 1 the second, 2 both stayed
    std::vector<int> flipped;           // cards turned face up, in the order they turn
};

// Points and chain of one removal, and what the flying number shows.
struct ScoreChange {
    int points = 0;
    int chain = 0;       // the new comboChain
    int shownChain = 0;  // the chain the number's colour and word follow, clamped to -2..2
    bool perfect = false;
    friend bool operator==(const ScoreChange&, const ScoreChange&) = default;
};

// Bonuses taken off one removed card.
struct BonusCollected {
    int card = -1;
    int extraScore = 0;  // already added to the score
    int extraGold = 0;   // coins for the caller to credit
};

// A pair, a lone king or a single card leaving the table, or a suit card taking a plain card.
struct RemovalResult {
    int title = 0;    // the ComTitle scored; 0 for a transform
    int first = -1;   // the first selected card (the suit card or plain card of a transform)
    int second = -1;  // the second one; equal to first for a king, -1 for a single card
    std::array<BonusCollected, 2> bonuses;
    ScoreChange score;
    bool perfect = false;       // a same-suit match: its suit is perfectSuit
    int perfectSuit = 0;        // a cards::Suit
    int perfectBonusCard = -1;  // the face-up plain card chosen for the +10 label, -1 none
    int returnedToStock = -1;   // a joker's partner, now on top of the stock
    int stockCopy = -1;         // the new stock card copied from a bandaged joker partner
    int transformed = -1;       // the suit card that became a plain card
    int absorbed = -1;          // the plain card a suit card took
    SpecialCardChanges special;
    bool levelCleared = false;  // no card is left on the table: the level ends
    bool outOfMoves = false;    // no pair, an empty stock and no turnover: suggest a booster
};

// What a tap on a selectable card did.
struct SelectResult {
    enum class Action { Ignored, Selected, Reselected, Removed };
    Action action = Action::Selected;
    int index = -1;                      // the card tapped
    std::array<int, 2> dropped{-1, -1};  // selections put down before anything else
    RemovalResult removal;               // filled when action is Removed
};

// A draw from the stock.
struct DrawResult {
    bool done = false;                   // false when the stock was empty
    std::array<int, 2> dropped{-1, -1};  // selections put down
    int toWaste = -1;
    int toReserve = -1;
    bool missedPair = false;  // a pair lay open before the draw: warn the player
    bool outOfMoves = false;  // no pair, the stock empty now and no turnover left
};

// The piles turned over into a new stock.
struct TurnoverResult {
    bool done = false;
    bool offerTurnovers = false;  // none left: the add-reserve dialog is due (turnover mode)
    std::array<int, 2> dropped{-1, -1};
    std::vector<int> fromWaste;
    std::vector<int> fromReserve;
    bool missedPair = false;
};

}  // namespace rules
