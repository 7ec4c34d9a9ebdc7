#pragma once
// What the table keeps in the player's profile besides the goods: the attempts at each level, the
// profile's version, the colour matches and achievements, the fireworks' unlock, the counts of
// levels given up, and what a level's result settles (the levels' stars, the first-win streak, the
// piggy bank's notices). The game keeps them in its settings store (table/profile_table_records.h), the
// tests in memory; the controller decides when each changes.

// The piggy bank's notices: full, and enough in it to be bought.
enum class PiggyNotice { kFull, kBuyable };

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

    // The best stars (0..3) of `level`; raised only when `stars` beat them, answering whether.
    virtual int levelStars(int level) = 0;
    virtual bool raiseLevelStars(int level, int stars) = 0;
    virtual int totalLevelStars() = 0;
    // The level the player heads for: the one after the highest level with a star.
    virtual int currentLevel() = 0;
    // The levels won in a row at the first win of each.
    virtual int firstWinStreak() = 0;
    virtual void setFirstWinStreak(int wins) = 0;
    virtual bool piggyBankOpen() = 0;
    // The piggy bank's notices, each given once until the bank is bought.
    virtual bool piggyNoticeGiven(PiggyNotice notice) = 0;
    virtual void givePiggyNotice(PiggyNotice notice) = 0;
};
