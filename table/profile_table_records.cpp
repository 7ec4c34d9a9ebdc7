#include "table/profile_table_records.h"

#include "common/achievements.h"
#include "common/profile.h"

namespace {

int addOne(const common::IntKey& key) {
    const int count = common::getDefaultInt(key) + 1;
    common::setDefaultInt(key, count);
    return count;
}

}  // namespace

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
