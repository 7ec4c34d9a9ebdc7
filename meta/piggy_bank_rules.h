#pragma once
// The piggy bank's decisions that need no scene: when its dialog may sell it, what the dialog and the
// map's piggy button show for the coins inside, and when the map shows the button. Its capacity and
// the coins from which it sells are the goods' (goods/good.h).

#include "engine/core/math.h"

namespace piggy {

// The map shows the button once this level is passed.
inline constexpr int kButtonLevel = 6;

// What the bank's dialog shows.
struct BankLook {
    bool buyable = false;       // the buy button answers; greyed otherwise
    bool full = false;          // "Piggy Bank Full!"
    bool introduction = false;  // the first opening explains the bank instead
    int explanationRow = 100;   // the text-table row under the bank
};
// `introduced`: the bank was shown once before; `onTable`: the dialog opens over the card table.
BankLook bankLook(int coins, bool introduced, bool onTable);

// What the map's piggy button shows: the coins, or "Full" with the red dot.
struct ButtonLook {
    bool full = false;
    engine::Vec2 goldAt;
    engine::Vec2 numberAt;
};
ButtonLook buttonLook(int coins);

// `offered`: the map has opened the bank on its own ("bBiggyBankOpen").
bool buttonShown(bool levelPassed, bool offered);

}  // namespace piggy
