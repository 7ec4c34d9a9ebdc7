#pragma once
// The table's records kept in memory, for driving a TableController with no settings store.

#include <algorithm>
#include <map>
#include <vector>

#include "table/control/table_records.h"

struct MemoryRecords : TableRecords {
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

    bool reached(int achievement) const { return std::ranges::count(achievements, achievement) > 0; }

    std::map<int, int> attempts;
    int version = 7;
    int colourMatches = 0;
    std::vector<int> achievements;
    bool fireworks = false;
    int levelsGivenUp = 0;
    int levelsGivenUpWithFireworks = 0;
};
