/*
 * Implements the `TableRecords` interface without data members of its own, so separate instances
 * read and write the same stored values.
 */
#pragma once
// The table's records kept in the settings store, under the profile's keys.

#include "table/control/table_records.h"

class ProfileTableRecords : public TableRecords {
  public:
    int startAttempt(int level) override;
    int profileVersion() override;
    int addColourMatch() override;
    void reachAchievement(int achievement) override;
    bool fireworksUnlocked() override;
    void unlockFireworks() override;
    void countLevelGivenUp() override;
    void countLevelGivenUpWithFireworks() override;
    int levelStars(int level) override;
    bool raiseLevelStars(int level, int stars) override;
    int totalLevelStars() override;
    int currentLevel() override;
    int firstWinStreak() override;
    void setFirstWinStreak(int wins) override;
    bool piggyBankOpen() override;
    // Asking does not mark the notice: the answer turns true only once `givePiggyNotice` has
    // stored the flag for that same notice.
    bool piggyNoticeGiven(PiggyNotice notice) override;
    void givePiggyNotice(PiggyNotice notice) override;
};
