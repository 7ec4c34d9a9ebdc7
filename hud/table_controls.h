#pragma once
// What the head-up display hands to the card table: the presses of its buttons, and the end of a
// flight that reveals something the table already holds. The table decides whether a press counts
// and what it costs; the display only forwards.

class TableControls {
  public:
    virtual void undoPressed() = 0;
    virtual void shufflePressed() = 0;
    virtual void jokerPressed() = 0;
    virtual void fireworksPressed() = 0;
    virtual void addReservePressed() = 0;
    // The gear of the closed settings bar (the back key does the same): the table opens the bar
    // while the level still allows it.
    virtual void settingsBarPressed() = 0;
    // The settings bar's quit: the table asks whether the player gives up.
    virtual void quitPressed() = 0;
    // The settings bar's achievements: the table opens its achievements dialog.
    virtual void achievementsPressed() = 0;
    // A won joker has reached its button; the button may count it now.
    virtual void bonusJokerLanded() = 0;
    // The video gifts: the free gift's button and the watch gift's.
    virtual void giftPressed() = 0;
    virtual void watchGiftPressed() = 0;

  protected:
    ~TableControls() = default;
};
