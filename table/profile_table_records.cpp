/*
 * Answers the table's record calls by reading and writing the profile's stored settings. Counters
 * share one helper that reads, adds one and writes back, while flags are only ever set to true
 * here. Stars, the current level and achievements pass straight through to the shared `common`
 * functions.
 */
#include "table/profile_table_records.h"

#include <limits>

#include "common/achievements.h"
#include "common/level_stars.h"
#include "common/profile.h"

namespace {

// A count stays at the largest int once there (a store edited by hand may hold it).
int addOne(const common::IntKey& key) {
    const int stored = common::getDefaultInt(key);
    // The test comes before the addition because adding one to the largest int would overflow,
    // which is undefined for signed ints. A stored 4 becomes 5; a stored maximum is written back
    // unchanged.
    const int count = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    common::setDefaultInt(key, count);
    return count;
}

// Asking about a notice and giving it both pick their key here, so the two cannot disagree. Any
// value other than `kFull` gets the second key.
const common::BoolKey& noticeKey(PiggyNotice notice) {
    return notice == PiggyNotice::kFull ? common::key::kPiggyBankFullShown : common::key::kPiggyBankFullFirst;
}

}  // namespace

// The answer includes the attempt being started: a stored 0 answers 1.
int ProfileTableRecords::startAttempt(int level) {
    return addOne(common::key::kLevelTimes.at(level));
}

int ProfileTableRecords::profileVersion() {
    return common::getDefaultInt(common::key::kVersion);
}

int ProfileTableRecords::addColourMatch() {
    return addOne(common::key::kColorMatches);
}

void ProfileTableRecords::reachAchievement(int achievement) {
    common::reachAchievementIfNone(achievement);
}

bool ProfileTableRecords::fireworksUnlocked() {
    return common::getDefaultBool(common::key::kShowFireWorks);
}

void ProfileTableRecords::unlockFireworks() {
    common::setDefaultBool(common::key::kShowFireWorks, true);
}

void ProfileTableRecords::countLevelGivenUp() {
    addOne(common::key::kFailedTimes);
}

void ProfileTableRecords::countLevelGivenUpWithFireworks() {
    addOne(common::key::kRocketGiftFailedTimes);
}

int ProfileTableRecords::levelStars(int level) {
    return common::levelStars(level);
}

bool ProfileTableRecords::raiseLevelStars(int level, int stars) {
    return common::raiseLevelStars(level, stars);
}

int ProfileTableRecords::totalLevelStars() {
    return common::totalLevelStars();
}

int ProfileTableRecords::currentLevel() {
    return common::currentLevel();
}

int ProfileTableRecords::firstWinStreak() {
    return common::getDefaultInt(common::key::kWinStreak);
}

// Overwrites the stored streak unchecked, so the caller works out the new value, whether one more
// or back to 0.
void ProfileTableRecords::setFirstWinStreak(int wins) {
    common::setDefaultInt(common::key::kWinStreak, wins);
}

bool ProfileTableRecords::piggyBankOpen() {
    return common::getDefaultBool(common::key::kPiggyBankShownOnce);
}

bool ProfileTableRecords::piggyNoticeGiven(PiggyNotice notice) {
    return common::getDefaultBool(noticeKey(notice));
}

void ProfileTableRecords::givePiggyNotice(PiggyNotice notice) {
    common::setDefaultBool(noticeKey(notice), true);
}
