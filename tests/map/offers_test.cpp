// The map's offers and video gifts as the player meets them: each timed offer's window from its
// start to its boundary second and with the clock set back, the pop-up due on entry, the starter
// pack's renewals, and a video reward asked for before a restart and paid after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/clock.h"
#include "common/base/random.h"
#include "common/events.h"
#include "common/profile.h"
#include "common/video_gifts.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/headless_loop.h"
#include "engine/core/test_driver.h"
#include "host/host_bridge.h"
#include "hud/display_text.h"
#include "hud/free_gift.h"
#include "map/level_layer.h"
#include "tests/app/app_fixture.h"

namespace {

// Opens a headless map under a pinned wall clock and checks what it shows and what it stores. A
// test writes the profile keys that trigger an offer, pins the clock, makes the map, then reads
// nodes by path and keys by name. Order matters: triggers go in before the map is made, and some
// frames must run after a clock change before the map is read. The video tests add the host's
// callbacks, with stored flags carrying a request across a restart. Pinned times are offsets from
// kT, a fixed base second, so countdowns can be compared as exact text.
constexpr int kT = 1'700'000'000;

class OffersTest : public app::testing::AppTest {
  protected:
    // The base set-up comes first and tearDown undoes things in the reverse order. Host flags and
    // the clock outlive a single test, so both are put back at each end.
    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("res", true);
        host::resetHostFlags();
        common::setClock(kT);
    }
    void TearDown() override {
        host::resetHostFlags();
        common::setClock(std::nullopt);
        AppTest::TearDown();
    }

    // A map on the way to `entryLevel` comes back through Retry, so that the entry goes straight to
    // its pop-ups (no stars fly in first).
    LevelLayer* showMap(int entryLevel = 0) {
        if (entryLevel > 0) common::setDefaultBool("retry_back", true);
        // Level 0 means an entry from the loading screen with no level to go on to, so pop-ups
        // that belong to a level's entry stay waiting.
        engine::RefPtr<engine::Scene> scene =
            LevelLayer::createScene({.level = entryLevel, .afterLoading = entryLevel == 0});
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        engine::Director::getInstance()->runWithScene(scene);
        // A short run of frames lets the map finish its entry before a test looks at it.
        engine::HeadlessLoop::advance(0.1);
        return scene->findLayer<LevelLayer>();
    }
    // The game closed and started again: the same profile, a fresh map.
    LevelLayer* restart(int entryLevel = 0) {
        // The old scene goes before the profile is opened again, so the new map can take its state
        // from stored keys alone. The pinned clock is left as it was; a test that wants time to
        // pass while the game is closed moves it before this call.
        engine::Director::reset();
        openProfile();
        return showMap(entryLevel);
    }
    // The offset counts from kT, not from the previous call: at(-600) after at(1) sets the clock
    // back 601 seconds. The frames that follow let the map read the new time.
    void at(int seconds) {
        common::setClock(kT + seconds);
        engine::HeadlessLoop::advance(0.05);
    }
    // A path that finds no node counts as hidden, so an expected false holds both for a hidden
    // button and for one that was never made.
    bool visible(const std::string& path) const {
        engine::Node* node = driver_.find(path);
        return node && node->isVisible();
    }
    std::string text(const std::string& path) const { return displayText(driver_.find(path)); }

    engine::TestDriver driver_;
};

// --- the short windows -------------------------------------------------------------------------------

struct TimedCase {
    // One way to start an offer: the keys to store, then the names under which its button, flag
    // and dialog are found.
    const char* what;
    std::vector<std::pair<const char*, int>> ints;
    std::vector<std::pair<const char*, bool>> bools;
    const char* button;
    // A stored flag, true while the window runs and false once it is over.
    const char* runningKey;
    const char* dialog;
    const char* closeButton;
    bool everyEntry;  // the trigger still holds at the next entry and starts a new window
};

// Two rows lead to the same rocket gift by different triggers. They differ in everyEntry: the
// stored fireworks flag still holds at the next entry, while the 21 give-ups do not trigger a
// second time.
const TimedCase kTimedCases[] = {
    {"pack of jokers after five give-ups",
     {{"failedTimes", 5}},
     {},
     "btn_pack_of_joler",
     "bShowPackOfJoler",
     "pack_of_jokers",
     "*/layer_pack_of_joler/*/btn_close",
     false},
    {"rocket gift out of fireworks",
     {},
     {{"bShowFireWorks", true}},
     "btn_rocket_gift",
     "bShowRocketGift",
     "rocket_gift",
     "*/layer_rocket_gift/*/btn_close",
     true},
    {"rocket gift after 21 give-ups",
     {{"rocketGiftFailedTimes", 21}, {"fireworksprop", 2}},
     {},
     "btn_rocket_gift",
     "bShowRocketGift",
     "rocket_gift",
     "*/layer_rocket_gift/*/btn_close",
     false},
};

// Call it after openProfile and before showMap, since the map looks for triggers as it is entered.
void storeTrigger(const TimedCase& c) {
    for (auto [key, value] : c.ints) common::setDefaultInt(key, value);
    for (auto [key, value] : c.bools) common::setDefaultBool(key, value);
}

// The window is 1200 seconds. At 1199 one second is left and the button reads 00:01; at 1200 the
// offer is already over, so 00:00 is not expected on a visible button.
TEST_F(OffersTest, EachTimedOfferRunsTwentyMinutesToItsBoundarySecond) {
    for (const TimedCase& c : kTimedCases) {
        SCOPED_TRACE(c.what);
        common::setClock(kT);
        openProfile();
        storeTrigger(c);
        ASSERT_NE(showMap(), nullptr);
        const std::string button = std::string("*/") + c.button;
        const std::string num = button + "/*/num";
        EXPECT_TRUE(visible(button));
        EXPECT_EQ(text(num), "20:00");
        at(1);
        EXPECT_EQ(text(num), "19:59");
        at(-600);  // the clock set back before the start: the whole window, never more
        EXPECT_EQ(text(num), "20:00");
        // The fallback is the opposite of the expected value here and in the checks like it, so a
        // key that was never written fails the test instead of passing by default.
        EXPECT_TRUE(common::getDefaultBool(c.runningKey, false));
        at(1199);
        EXPECT_TRUE(visible(button));
        EXPECT_EQ(text(num), "00:01");
        at(1200);
        EXPECT_FALSE(visible(button));
        EXPECT_FALSE(common::getDefaultBool(c.runningKey, true));
        at(1199);  // once over, a clock moved back does not bring the offer back
        EXPECT_FALSE(visible(button));
    }
}

// The clock stays at kT for the whole case, so the window is still running at the second entry.
// What changes between the two entries is whether the pop-up has been seen, not whether the offer
// is alive.
TEST_F(OffersTest, APopUpDueOpensOnceOnTheWayToALevelAndItsCloseGoesOnToTheLevel) {
    for (const TimedCase& c : kTimedCases) {
        SCOPED_TRACE(c.what);
        common::setClock(kT);
        openProfile();
        storeTrigger(c);
        LevelLayer* map = showMap(4);
        ASSERT_NE(map, nullptr);
        engine::HeadlessLoop::advance(1.5);
        EXPECT_EQ(map->shownDialogName(), c.dialog);
        // Closing the offer must hand over to the panel of the level the player was heading for,
        // here level 4, or the pop-up would swallow the way into the level.
        driver_.tap(driver_.find(c.closeButton));
        engine::HeadlessLoop::advance(1.5);
        EXPECT_EQ(map->shownDialogName(), "target");
        EXPECT_EQ(map->targetLevel(), 4);
        // Seen once: the next map entry offers the button only, unless the trigger still holds.
        map = restart(4);
        ASSERT_NE(map, nullptr);
        // The fireworks row expects rocket_gift again; the rows triggered by 5 or 21 give-ups
        // expect the level's target panel at once.
        EXPECT_EQ(map->shownDialogName(), c.everyEntry ? c.dialog : "target");
    }
}

// The pending pop-up has a stored flag of its own, apart from the window. An entry after the
// window has ended must clear that flag too, or the pop-up would announce an offer whose button is
// gone.
TEST_F(OffersTest, AWindowThatRanOutWhileTheGameWasClosedOffersNoPopUp) {
    common::setDefaultInt("failedTimes", 5);
    ASSERT_NE(showMap(), nullptr);  // the window starts; its pop-up waits for a level's entry
    EXPECT_TRUE(common::getDefaultBool("bShowPackOfJolerLayer", false));
    // 1200 is the first second outside the window. The clock moves before the restart, so the new
    // map finds the offer already expired at its entry.
    common::setClock(kT + 1200);
    LevelLayer* map = restart(2);
    ASSERT_NE(map, nullptr);
    engine::HeadlessLoop::advance(1.5);
    EXPECT_EQ(map->shownDialogName(), "target");
    EXPECT_FALSE(visible("*/btn_pack_of_joler"));
    EXPECT_FALSE(common::getDefaultBool("bShowPackOfJolerLayer", true));
}

TEST_F(OffersTest, TheNextPackOfJokersWaitsForMoreGiveUpsAndStartsWhenTriggered) {
    struct Case {
        int index;
        int giveUps;
        bool starts;
    };
    // Pairs on either side of a threshold: with index 1, 14 give-ups are too few and 15 are
    // enough; with index 3, 64 and 65. Index 4 is checked on the starting side, at 105.
    const Case cases[] = {{1, 14, false}, {1, 15, true}, {3, 64, false}, {3, 65, true}, {4, 105, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.giveUps);
        common::setClock(kT);
        openProfile();
        common::setDefaultInt("failedTimesIndex", c.index);
        common::setDefaultInt("failedTimes", c.giveUps);
        // A start 100000 seconds back is far beyond the 1200-second window, so a visible button
        // can come from a new offer alone.
        common::setDefaultInt("pack_of_joler_old_time", kT - 100000);  // the earlier offer's start
        // A moment other than kT shows that the new start is stamped with the time of the trigger:
        // the stored value must be kT + 777, and the countdown must begin at a full 20:00.
        common::setClock(kT + 777);
        ASSERT_NE(showMap(), nullptr);
        EXPECT_EQ(visible("*/btn_pack_of_joler"), c.starts);
        // The index moves on by one when an offer starts and stays put otherwise, so the higher
        // threshold applies from the next offer on.
        EXPECT_EQ(common::getDefaultInt("failedTimesIndex", 0), c.starts ? c.index + 1 : c.index);
        if (c.starts) {
            EXPECT_EQ(common::getDefaultInt("pack_of_joler_old_time", 0), kT + 777);
            EXPECT_EQ(text("*/btn_pack_of_joler/*/num"), "20:00");
        }
    }
}

// --- the starter pack --------------------------------------------------------------------------------

TEST_F(OffersTest, TheStarterPackRenewsOnceADayInTheFirstWeek) {
    struct Case {
        const char* what;
        int firstShow;
        int lastPackTime;
        int now;
        bool shown;
        const char* countdown;
    };
    // A window lasts 32 hours, 115200 seconds. Renewal needs more than 86400 seconds since the
    // last start: at exactly 86400 the old window goes on with 115200 - 86400 = 28800 seconds,
    // 08:00:00, and one second later a new one shows 32:00:00. A first show 700000 seconds back is
    // past the week's 604800, so no renewal comes. Unlike the short offers, this one is still
    // shown at zero and disappears a second later.
    const Case cases[] = {
        {"first entry", 0, 0, kT, true, "32:00:00"},
        {"day 2", kT, kT, kT + 86401, true, "32:00:00"},
        {"not yet a day", kT, kT, kT + 86400, true, "08:00:00"},
        {"week over, window over", kT - 700000, kT, kT + 115201, false, nullptr},
        {"week over, last second", kT - 700000, kT, kT + 115200, true, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openProfile();
        common::setDefaultInt("first_show", c.firstShow);
        common::setDefaultInt("lastPackTime", c.lastPackTime);
        common::setClock(c.now);
        ASSERT_NE(showMap(), nullptr);
        EXPECT_EQ(visible("*/btn_starter_pack"), c.shown);
        // A null countdown marks the row whose button is hidden, where there is no text to
        // compare.
        if (c.countdown) {
            EXPECT_EQ(text("*/btn_starter_pack/*/num"), c.countdown);
        }
    }
}

TEST_F(OffersTest, TheStarterPackDialogCountsDownToItsLastSecondAndStopsAtZero) {
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(driver_.tap(driver_.find("*/btn_starter_pack/btn_starter_pack")));
    engine::HeadlessLoop::advance(1.5);
    EXPECT_EQ(map->shownDialogName(), "starter_pack");
    const std::string time = "*/layer_starter_pack/*/num_left_time";
    at(1);
    // One second into 115200 leaves 31 hours, 59 minutes and 59 seconds. The fourth field is left
    // out while the window runs; after the end all four must read zero.
    EXPECT_EQ(text(time).substr(0, 9), "31/59/59/");
    at(115200);
    EXPECT_EQ(text(time).substr(0, 9), "00/00/00/");
    at(115201);
    EXPECT_EQ(text(time), "00/00/00/00");
    EXPECT_FALSE(visible("*/btn_starter_pack"));
    // The end of the window hides the map's button but leaves the open dialog in place, so the
    // player still closes it by hand.
    ASSERT_TRUE(driver_.tap(driver_.find("*/layer_starter_pack/*/btn_close")));
    engine::HeadlessLoop::advance(1.0);
    EXPECT_EQ(map->shownDialogName(), "");
}

TEST_F(OffersTest, TheStoreHandOffRestartsAnExpiredStarterPack) {
    // Both ways to a visible pack are shut: the first week is over, and the last window ended
    // 200000 - 115200 = 84800 seconds ago. The event must therefore start a window itself, stamped
    // kT.
    common::setDefaultInt("first_show", kT - 700000);
    common::setDefaultInt("lastPackTime", kT - 200000);
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(visible("*/btn_starter_pack"));
    engine::postEvent(events::OfferStarterPack{});
    engine::HeadlessLoop::advance(1.5);
    EXPECT_EQ(map->shownDialogName(), "starter_pack");
    EXPECT_EQ(common::getDefaultInt("lastPackTime", 0), kT);
    EXPECT_TRUE(visible("*/btn_starter_pack"));
}

// --- video gifts -------------------------------------------------------------------------------------

TEST_F(OffersTest, AVideoAskedForBeforeARestartIsPaidAfterIt) {
    struct Case {
        const char* what;
        const char* panelPath;  // where the request is made
        const char* watchButton;
    };
    const Case cases[] = {{"free gift", "*/layer_free_gift", "*/layer_free_gift/*/btn_watch"},
                          {"watch gift", "*/layer_game_watch_gift", "*/layer_game_watch_gift/*/btn_ok"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openProfile();
        LevelLayer* map = showMap();
        ASSERT_NE(map, nullptr);
        // The label in `what` also picks the branch, so renaming a case here changes which request
        // is made and which payment is expected.
        const bool watchGift = std::string(c.what) == "watch gift";
        if (watchGift) {
            map->freeGift()->showWatchGiftLayer();
        } else {
            map->freeGift()->showGift();
        }
        engine::HeadlessLoop::advance(1.5);
        ASSERT_TRUE(driver_.tap(driver_.find(c.watchButton)));

        map = restart();  // the host reports the video to the next run of the game
        ASSERT_NE(map, nullptr);
        // Read after the restart and before the video is reported, so the difference below holds
        // this one payment.
        const int goldBefore = common::getDefaultInt("gold", 0);
        host::onVideoWatched();
        engine::HeadlessLoop::advance(1.5);
        EXPECT_EQ(map->shownDialogName(), "free_gift_collect");
        const int row = map->freeGift()->chosenRow();
        int coins = gifts::kFreeGiftCoins;
        // The watch gift draws a row, whose first reward is the coins; the free gift pays a fixed
        // amount. The row is read before the collect tap.
        if (watchGift) coins = gifts::bundle(row)[0].amount;
        ASSERT_TRUE(driver_.tap(driver_.find("*/layer_free_gift_collect/*/btn_watch")));
        EXPECT_EQ(common::getDefaultInt("gold", 0) - goldBefore, coins);
        // Collecting must clear the stored request, or the next reported video would pay for it
        // again.
        EXPECT_FALSE(common::getDefaultBool("bWatchGift", true));
        EXPECT_FALSE(common::getDefaultBool("bWatchFreeGift", true));
        // Collected once: a second tap while the panel closes pays nothing more.
        driver_.tap(driver_.find("*/layer_free_gift_collect/*/btn_watch"));
        EXPECT_EQ(common::getDefaultInt("gold", 0) - goldBefore, coins);
    }
}

// Closing the collect panel pays nothing and returns to the free gift panel with its flag still
// set. The second video then pays once: the final gold is one kFreeGiftCoins, not two.
TEST_F(OffersTest, DecliningKeepsTheRequestForTheNextVideo) {
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    map->freeGift()->showGift();
    engine::HeadlessLoop::advance(1.5);
    driver_.tap(driver_.find("*/layer_free_gift/*/btn_watch"));
    host::onVideoWatched();
    engine::HeadlessLoop::advance(1.5);
    driver_.tap(driver_.find("*/layer_free_gift_collect/*/btn_close"));
    engine::HeadlessLoop::advance(1.5);
    EXPECT_EQ(map->shownDialogName(), "free_gift");
    EXPECT_EQ(common::getDefaultInt("gold", 0), 0);
    EXPECT_TRUE(common::getDefaultBool("bWatchFreeGift", false));
    host::onVideoWatched();
    engine::HeadlessLoop::advance(1.5);
    EXPECT_EQ(map->shownDialogName(), "free_gift_collect");
    driver_.tap(driver_.find("*/layer_free_gift_collect/*/btn_watch"));
    EXPECT_EQ(common::getDefaultInt("gold", 0), gifts::kFreeGiftCoins);
}

// A seed whose first draw is `row`, so that the panel draws the row the test asks for.
long seedDrawing(int row) {
    // The match is the only way out of the loop, so `row` must be a value that below(kBundleCount)
    // can return.
    for (long seed = 0;; ++seed) {
        if (common::Random(seed).below(gifts::kBundleCount) == row) return seed;
    }
}

// Rows 0, 1 and 2..42 show one, two and three rewards, and collecting pays exactly those.
TEST_F(OffersTest, TheCollectPanelShowsAndPaysTheDrawnBundle) {
    for (int wanted : {0, 1, 2, 9, 42}) {
        const long seed = seedDrawing(wanted);
        openProfile();
        LevelLayer* map = showMap();
        ASSERT_NE(map, nullptr);
        common::setDefaultBool("bWatchGift", true);
        // Seeded after the map is up and right before the panel draws: any draw in between would
        // use up the first number and give another row.
        common::gameRandom().seed(seed);
        map->freeGift()->showCollect();
        engine::HeadlessLoop::advance(1.5);
        const int row = map->freeGift()->chosenRow();
        ASSERT_EQ(row, wanted);
        SCOPED_TRACE(row);
        const std::vector<gifts::Reward> paid = gifts::paidRewards(row);
        int shown = 0;
        // Each visible tool node adds one, so the sum is the number of rewards shown.
        for (int type = 1; type <= 6; ++type) shown += visible("*/collect_2/tool_" + std::to_string(type));
        EXPECT_EQ(shown, row == 0 ? 1 : row == 1 ? 2 : 3);
        EXPECT_EQ(text("*/collect_2/tool_1/tx_num"), "+" + std::to_string(paid[0].amount));
        EXPECT_FALSE(visible("*/collect_1"));
        // Indexed by reward type, 1 to 6, which is why the loops start at 1. A new reward type
        // needs a key here and larger arrays below.
        const char* keys[] = {
            "", "gold", "jokerprop", "shuffleprop", "booster_num_0", "booster_num_1", "booster_num_2"};
        int before[7] = {};
        for (int type = 1; type <= 6; ++type) before[type] = common::getDefaultInt(keys[type], 0);
        driver_.tap(driver_.find("*/layer_free_gift_collect/*/btn_watch"));
        int expected[7] = {};
        // Amounts are summed per type, so a bundle naming a type twice still matches. Types it
        // does not name stay at 0 and must not change in the profile.
        for (const gifts::Reward& reward : paid) expected[reward.type] += reward.amount;
        for (int type = 1; type <= 6; ++type)
            EXPECT_EQ(common::getDefaultInt(keys[type], 0) - before[type], expected[type]) << keys[type];
    }
}

// The button follows the host's status both ways on a live map, without a new entry. The watch
// gift's button must stay hidden, as a ready video alone does not bring it.
TEST_F(OffersTest, TheGiftButtonShowsWhileAVideoIsReady) {
    ASSERT_NE(showMap(), nullptr);
    EXPECT_FALSE(visible("*/btn_gift"));
    host::onVideoStatus(1);
    engine::HeadlessLoop::advance(0.1);
    EXPECT_TRUE(visible("*/btn_gift"));
    EXPECT_TRUE(common::getDefaultBool("bShowAsd", false));
    EXPECT_FALSE(visible("*/btn_watch_gift"));
    host::onVideoStatus(0);
    engine::HeadlessLoop::advance(0.1);
    EXPECT_FALSE(visible("*/btn_gift"));
}

}  // namespace
