#pragma once
// The store. Its pages (boosters for coins, coins for real money) are still to come; what exists now
// are the two coin operations through which every screen changes the balance. Both tell every coin
// display on screen to follow the new balance, so no caller refreshes a display of its own.

class ShopLayer {
  public:
    // Adds `coins` to the balance; every coin display counts up to it (0 only starts the count-up).
    static void getgold(int coins);
    // Takes `coins` when the balance holds them (every coin display jumps to the rest) and answers
    // true; otherwise takes nothing, asks for the coin page and answers false.
    static bool paygold(int coins);
};
