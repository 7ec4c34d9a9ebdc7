/*
 * Checks the typed profile keys and the reads and writes made through them, from the names that
 * numbered keys form to what a read gives without a store. The fixture's tests each start on an
 * empty store of their own, and the fixture takes the store and the clock setting away afterwards.
 * Two tests do without it: forming a name needs no store, and the last one needs the store to be
 * absent.
 */
#include "common/profile.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/common/profile_fixture.h"

namespace common {
namespace {

using testing::ProfileTest;

TEST(ProfileKeyTest, PatternsFormatTheNumberInDecimal) {
    struct Case {
        std::string formed;
        std::string expected;
    };
    // INT_MIN is the longest an int gets in decimal, a sign and ten digits, so a name cut short
    // would show there. Pack 1 has no number in its name, while packs 2 and 5 carry theirs.
    const Case cases[] = {
        {key::kLevelStars.at(1).name, "lv1sn"},
        {key::kLevelStars.at(220).name, "lv220sn"},
        {key::kLevelTimes.at(7).name, "lv7times"},
        {key::kBoosterNum.at(0).name, "booster_num_0"},
        {key::kBoost.at(3).name, "boost3"},
        {key::kAchievementStatus.at(25).name, "achievementstatus25"},
        {key::kLevelStars.at(INT_MIN).name, "lv-2147483648sn"},
        {key::starterPackBought(1).name, "game_starter_pack_bought"},
        {key::starterPackBought(2).name, "game_starter_pack2_bought"},
        {key::starterPackBought(5).name, "game_starter_pack5_bought"},
        {key::newGameTouchTimes("solitaire_ad").name, "newGameTouchTimes_solitaire_ad"},
        {key::promotedGameOpened("solitaire_ad.png").name, "solitaire_ad.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.formed, c.expected);
}

TEST_F(ProfileTest, UnwrittenKeysReadAsTheirListedDefault) {
    EXPECT_EQ(getDefaultInt(key::kLastHeart), 5);
    EXPECT_EQ(getDefaultInt(key::kGameBoughtItem), -1);
    EXPECT_EQ(getDefaultInt(key::kShowCloseTime), 1);
    EXPECT_EQ(getDefaultInt(key::kFreeCoinsDay), 1);
    EXPECT_EQ(getDefaultInt(key::kLanguage), -1);
    EXPECT_EQ(getDefaultInt(key::kVersion), 7);
    EXPECT_FALSE(getDefaultBool(key::kMusic));
    EXPECT_EQ(getDefaultFloat(key::kMusicVal), 1.0f);
    EXPECT_EQ(getDefaultInt(key::kAchievementStatus.at(3)), 0);
}

TEST_F(ProfileTest, OfferTimesDefaultToTheMomentOfTheRead) {
    setClock(1'700'000'000);
    EXPECT_EQ(getDefaultInt64(key::kRocketGiftStartTime), 1'700'000'000);
    // Reading stores nothing: had the first read written its default, this second one would still
    // give 1'700'000'000. Once a time is written, the clock no longer matters.
    moveClock(90);
    EXPECT_EQ(getDefaultInt64(key::kRocketGiftStartTime), 1'700'000'090);
    setDefaultInt64(key::kRocketGiftStartTime, 1'600'000'000);
    EXPECT_EQ(getDefaultInt64(key::kRocketGiftStartTime), 1'600'000'000);
}

TEST_F(ProfileTest, WritesThroughKeysAndLiteralNamesMeetInOneStoreAndSurviveARelaunch) {
    setDefaultInt(key::kLevelStars.at(12), 3);
    setDefaultBool(key::kBoost.at(2), true);
    setDefaultFloat(key::kSoundVal, 0.25f);
    setDefaultInt("gold", 450);
    // Closes and reopens the file, so the reads below can't be answered from what the first store
    // held in memory. Their fallbacks all differ from the values written, so a lost write fails
    // the test.
    relaunch();
    EXPECT_EQ(getDefaultInt("lv12sn", 0), 3);
    EXPECT_TRUE(getDefaultBool("boost2", false));
    EXPECT_EQ(getDefaultFloat("soundval", 1.0f), 0.25f);
    EXPECT_EQ(getDefaultInt(key::kGold), 450);
}

// A damaged or hand-edited profile can hold any count; counting on from it never wraps nor goes
// below zero.
TEST_F(ProfileTest, CountersStopAtTheTopAndCountFromZeroWhenDamaged) {
    struct Case {
        int stored;
        int counted;
    };
    // A negative count restarts as if it were zero, so -7 gives 1 and not -6, and INT_MAX stays
    // where it is.
    const Case cases[] = {{41, 42}, {0, 1}, {-7, 1}, {INT_MIN, 1}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        setDefaultInt(key::kColorMatches, c.stored);
        EXPECT_EQ(countUp(key::kColorMatches), c.counted) << c.stored;
        EXPECT_EQ(getDefaultInt(key::kColorMatches), c.counted) << c.stored;
    }
}

TEST(ProfileWithoutStoreTest, ReadsGiveDefaultsAndWritesAreDropped) {
    // With no store installed a write has nowhere to go, so gold reads 0 and not 99. A read by
    // plain name gives the caller's own fallback.
    engine::SettingsStore::setInstance(nullptr);
    setDefaultInt(key::kGold, 99);
    EXPECT_EQ(getDefaultInt(key::kGold), 0);
    EXPECT_EQ(getDefaultInt(key::kLastHeart), 5);
    EXPECT_TRUE(getDefaultBool("anything", true));
}

}  // namespace
}  // namespace common
