#include "table/profile_table_records.h"

#include <algorithm>

#include "common/achievements.h"
#include "common/level_stars.h"
#include "common/profile.h"

namespace {

const common::BoolKey& noticeKey(PiggyNotice notice) {
    return notice == PiggyNotice::kFull ? common::key::kPiggyBankFullShown : common::key::kPiggyBankFullFirst;
}

}  // namespace

int ProfileTableRecords::startAttempt(int level) {
    return common::countUp(common::key::kLevelTimes.at(level));
}

int ProfileTableRecords::profileVersion() {
    return common::getDefaultInt(common::key::kVersion);
}

int ProfileTableRecords::addColourMatch() {
    return common::countUp(common::key::kColorMatches);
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
    common::countUp(common::key::kFailedTimes);
}

void ProfileTableRecords::countLevelGivenUpWithFireworks() {
    common::countUp(common::key::kRocketGiftFailedTimes);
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
    // Each first win adds one, so the streak cannot pass the level count.
    return std::min(common::readCount(common::key::kWinStreak), common::kLevelCount);
}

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
