/*
 * Answers the TableRecords calls from plain public members, so a test can set a value before the
 * controller reads it and inspect it afterwards. Assigning {} brings back a new profile: version
 * 7, no stars, no attempts.
 */
#pragma once
// The table's records kept in memory, for driving a TableController with no settings store.

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "table/control/table_records.h"

struct MemoryRecords : TableRecords {
    // A level not seen before is entered as 0 and raised at once, so its first attempt is 1.
    int startAttempt(int level) override { return ++attempts[level]; }
    int profileVersion() override { return version; }
    int addColourMatch() override { return ++colourMatches; }
    void reachAchievement(int achievement) override {
        if (!reached(achievement)) achievements.push_back(achievement);
    }
    bool fireworksUnlocked() override { return fireworks; }
    void unlockFireworks() override { fireworks = true; }
    void countLevelGivenUp() override { ++levelsGivenUp; }
    void countLevelGivenUpWithFireworks() override { ++levelsGivenUpWithFireworks; }
    // Looks the level up without operator[], which would enter it with 0 stars and so move
    // currentLevel() past it.
    int levelStars(int level) override { return stars.contains(level) ? stars.at(level) : 0; }
    bool raiseLevelStars(int level, int count) override {
        // Only a better result is stored: over 2 stars, 3 replaces them while 2 or 1 returns
        // false. A count of 0 is never entered.
        if (count <= levelStars(level)) return false;
        stars[level] = count;
        return true;
    }
    int totalLevelStars() override {
        int total = 0;
        for (const auto& [level, count] : stars) total += count;
        return total;
    }
    // The map is sorted by level, so the last key is the highest level with a star; stars on 1 and
    // 5 give 6, whatever the gap.
    int currentLevel() override { return stars.empty() ? 1 : stars.rbegin()->first + 1; }
    int firstWinStreak() override { return streak; }
    void setFirstWinStreak(int wins) override { streak = wins; }
    bool piggyBankOpen() override { return piggyOpen; }
    bool piggyNoticeGiven(PiggyNotice notice) override { return notices.contains(notice); }
    void givePiggyNotice(PiggyNotice notice) override { notices.insert(notice); }

    bool reached(int achievement) const { return std::ranges::count(achievements, achievement) > 0; }

    std::map<int, int> attempts;
    int version = 7;
    int colourMatches = 0;
    std::vector<int> achievements;
    bool fireworks = false;
    int levelsGivenUp = 0;
    int levelsGivenUpWithFireworks = 0;
    std::map<int, int> stars;  // by level, the levels with a star
    int streak = 0;
    bool piggyOpen = false;
    std::set<PiggyNotice> notices;
};
