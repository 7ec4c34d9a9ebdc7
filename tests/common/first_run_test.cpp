/*
 * Checks what a launch does to the player's profile: a new one is filled with starting values and
 * marked as existing, a marked one is left alone, and every launch adds one to a counter. The
 * tests run on ProfileTest's store, where relaunch() stands for a restart of the game and launch()
 * makes the start-up calls. Values are read either through the profile's getters or straight from
 * the store with an explicit default, which tells a missing key from a written one.
 */
#include "common/first_run.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/profile.h"
#include "tests/common/profile_fixture.h"

namespace common {
namespace {

using testing::ProfileTest;

// The start_time row below expects this moment, so a test that checks it must set the clock before
// launching.
constexpr int kLaunchSec = 1'700'000'000;

void launch() {
    initFirstRunProfile();
    addEnterTimes();
}

// The alternative held by value picks the getter used for the check, so a flag has to be written
// as true or false; a 1 would be read back as an int.
struct Expected {
    const char* key;
    std::variant<bool, int> value;
};

// The starting profile of a new player, in the order the game writes it after the starting goods.
const std::vector<Expected> kStartingProfile = {
    {"music", true},          {"sound", true},          {"cardbacktype", 1},        {"havecardback1", true},
    {"havecardback2", false}, {"havecardback3", false}, {"guide1", false},          {"guide3", false},
    {"noads", false},         {"rateclick", false},     {"notshowtip", false},      {"language", -1},
    {"isExist", true},        {"version", 7},           {"start_time", kLaunchSec},
};
// The goods a new player starts with, each written even where it is the default.
const std::vector<Expected> kStartingGoods = {
    {"gold", 0}, {"shuffleprop", 1}, {"jokerprop", 1}, {"fireworksprop", 1}, {"undoprop", 2},
};

TEST_F(ProfileTest, FirstLaunchWritesTheStartingProfileInOrder) {
    setClock(kLaunchSec);
    EXPECT_TRUE(initFirstRunProfile());

    // Whole lists are compared, so an extra, missing or moved entry in firstRunProfile() fails.
    // The starting goods are not part of that list and are checked by value only.
    std::vector<std::string> writtenOrder;
    for (const FirstRunValue& entry : firstRunProfile()) writtenOrder.emplace_back(entry.key);
    std::vector<std::string> expectedOrder;
    for (const Expected& e : kStartingProfile) expectedOrder.emplace_back(e.key);
    EXPECT_EQ(writtenOrder, expectedOrder);

    // Each read passes a default the value cannot have, so a key that was not written shows.
    std::vector<Expected> written = kStartingGoods;
    written.insert(written.end(), kStartingProfile.begin(), kStartingProfile.end());
    for (const Expected& e : written) {
        SCOPED_TRACE(e.key);
        // Flags are read with their opposite as the default. Ints use INT_MIN because 0 and -1 are
        // real starting values, for gold and language.
        if (const bool* flag = std::get_if<bool>(&e.value)) {
            EXPECT_EQ(store().getBool(e.key, !*flag), *flag);
        } else {
            EXPECT_EQ(store().getInt(e.key, INT_MIN), std::get<int>(e.value));
        }
    }
}

TEST_F(ProfileTest, FreshInstallPlaysWithTheStartingGoods) {
    launch();
    EXPECT_EQ(getDefaultInt(key::kShuffleProp), 1);
    EXPECT_EQ(getDefaultInt(key::kJokerProp), 1);
    EXPECT_EQ(getDefaultInt(key::kFireworksProp), 1);
    EXPECT_EQ(getDefaultInt(key::kUndoProp), 2);
    EXPECT_EQ(getDefaultInt(key::kGold), 0);
    // The hearts are in neither list above, unlike the goods around them.
    EXPECT_EQ(getDefaultInt(key::kLastHeart), 5);
    EXPECT_TRUE(getDefaultBool(key::kMusic));
    EXPECT_TRUE(getDefaultBool(key::kSound));
    EXPECT_EQ(getDefaultInt(key::kLanguage), -1);
    EXPECT_EQ(getDefaultInt(key::kCardBackType), 1);
    EXPECT_EQ(getDefaultInt(key::kEnterTimes), 1);
}

// The values changed are ones a second fill would visibly undo: zero shuffles would return to 1
// and the music would come back on. The clock moves a day so that a rewritten start_time would
// show too.
TEST_F(ProfileTest, LaterLaunchesKeepThePlayersProfile) {
    setClock(kLaunchSec);
    launch();
    setDefaultInt(key::kGold, 320);
    setDefaultBool(key::kMusic, false);
    setDefaultInt(key::kShuffleProp, 0);

    moveClock(86400);
    relaunch();
    EXPECT_FALSE(initFirstRunProfile());
    EXPECT_EQ(getDefaultInt(key::kGold), 320);
    EXPECT_FALSE(getDefaultBool(key::kMusic));
    EXPECT_EQ(getDefaultInt(key::kShuffleProp), 0);
    EXPECT_EQ(getDefaultInt64(key::kStartTime), kLaunchSec);
}

// The isExist mark alone decides, even with nothing else stored. The last two reads get their own
// defaults back, which proves that neither key was written.
TEST_F(ProfileTest, ProfileMarkedAsStartedIsNotFilledIn) {
    setDefaultBool(key::kIsExist, true);
    EXPECT_FALSE(initFirstRunProfile());
    EXPECT_EQ(getDefaultInt(key::kGold), 0);
    EXPECT_EQ(store().getInt("shuffleprop", INT_MIN), INT_MIN);
    EXPECT_EQ(store().getBool("music", false), false);
}

TEST_F(ProfileTest, EveryLaunchCountsOnce) {
    for (int launches = 1; launches <= 3; ++launches) {
        relaunch();
        launch();
        EXPECT_EQ(getDefaultInt(key::kEnterTimes), launches);
    }
}

// A store edited by hand may hold the largest count: a launch keeps it there.
TEST_F(ProfileTest, TheLaunchCountStopsAtTheLargestInt) {
    // One more would overflow a signed int.
    setDefaultInt(key::kEnterTimes, INT_MAX);
    launch();
    EXPECT_EQ(getDefaultInt(key::kEnterTimes), INT_MAX);
}

}  // namespace
}  // namespace common
