#pragma once
// What the table keeps in the player's profile besides the goods: the attempts at each level, the
// profile's version, the colour matches and achievements, the fireworks' unlock and the counts of
// levels given up. The game keeps them in its settings store (table/profile_table_records.h), the
// tests in memory; the controller decides when each changes.

class TableRecords {
  public:
    virtual ~TableRecords() = default;

    // Counts one more attempt at `level` and answers it: 1 for the first.
    virtual int startAttempt(int level) = 0;
    // The profile's version: profiles made since the first-run defaults of version 7 play with a
    // rising undo price and are never offered turnovers.
    virtual int profileVersion() = 0;
    // Adds one colour match to the profile's total and answers the new total.
    virtual int addColourMatch() = 0;
    // Reaches `achievement` unless it was reached before.
    virtual void reachAchievement(int achievement) = 0;
    virtual bool fireworksUnlocked() = 0;
    virtual void unlockFireworks() = 0;
    // The counts of levels given up, which the offers read: all of them, and those given up once
    // the fireworks were unlocked.
    virtual void countLevelGivenUp() = 0;
    virtual void countLevelGivenUpWithFireworks() = 0;
};
