// The daily bonus as a player meets it on the map: the button from level 9 on, the panel it opens,
// collecting, the video that doubles the day, and closing.

#include "map/daily_layer.h"

#include <gtest/gtest.h>

#include "common/goods_store.h"
#include "common/reward_profile.h"
#include "engine/ui/widget.h"
#include "hud/display_text.h"
#include "tests/map/reward_map_fixture.h"

namespace {

using rewards::testing::RewardMapTest;

// Plays the daily bonus through the running map: tests prepare the profile, show the map, tap
// widgets by path and read the result from the screen and the profile. A video goes through the
// host: the free-coins button sends a message, and the reward is paid only when the host reports
// the video watched. Reports reach the map while the driver advances, so time has to run between a
// report and its check. The request is stored in the profile, which lets a later run pay it.
constexpr const char* kButton = "*/btn_daily/btn_daily";
constexpr const char* kCollect = "*/stage_daily/btn_collect";
constexpr const char* kFreeCoins = "*/stage_daily/btn_free_coins";
constexpr int kDay = 86400;

class DailyLayerTest : public RewardMapTest {
  protected:
    // A path that finds nothing, or a node that is not a widget, counts as disabled.
    bool enabled(const std::string& path) const {
        auto* widget = dynamic_cast<engine::Widget*>(node(path));
        return widget && widget->isEnabled();
    }
    // A card is made of several looks that can show together, such as the light one with the tick
    // over it, so each is asked for by name.
    bool slotShows(int day, const char* widget) const {
        return shown("*/stage_daily/day_" + std::to_string(day) + "/" + widget);
    }
};

TEST_F(DailyLayerTest, TheButtonShowsFromLevelNineOn) {
    // Level 9 is reached with 8 levels passed, hence the step between 7 and 8. The counts rise
    // from case to case, so levels still passed from an earlier one do no harm.
    const std::pair<int, bool> cases[] = {{0, false}, {7, false}, {8, true}, {30, true}};
    for (auto [passed, visible] : cases) {
        SCOPED_TRACE(passed);
        openProfile();
        passLevels(passed);
        ASSERT_NE(showMap(), nullptr);
        EXPECT_EQ(shown("*/btn_daily"), visible);
    }
}

// On a new profile day 1 is lit and the later days look normal. Collecting changes the balance and
// the card at once, while the map's coin counter needs a few seconds to catch up.
TEST_F(DailyLayerTest, CollectingPaysTheDayShowsTheTipAndGreysTheButton) {
    passLevels(8);
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    tap(kButton);
    EXPECT_EQ(map->shownDialogName(), "daily");
    EXPECT_TRUE(enabled(kCollect));
    EXPECT_TRUE(slotShows(1, "light"));
    EXPECT_TRUE(slotShows(2, "normal"));
    EXPECT_EQ(displayText(node("*/stage_daily/day_1/light/gold_num")), "7");
    EXPECT_EQ(displayText(node("*/stage_daily/day_6/normal/gold_num")), "2");
    EXPECT_TRUE(shown("*/stage_daily/day_6/normal/icon_heart"));

    tap(kCollect, 0.5);
    EXPECT_EQ(gold(), 7);
    EXPECT_EQ(common::getDailyCount(), 1);
    EXPECT_FALSE(enabled(kCollect));
    EXPECT_TRUE(slotShows(1, "gray_select")) << "today's card carries the tick";
    EXPECT_TRUE(shown("*/layer_got_tips/action_node")) << "the tip tells what was paid";
    tap(kCollect, 0.5);
    EXPECT_EQ(gold(), 7) << "a greyed button pays nothing";

    // The map's counter counts up to the new balance.
    driver_.advance(3);
    EXPECT_EQ(displayText(node("*/status_bar/game_gold/num")), "7");
}

TEST_F(DailyLayerTest, OpeningTenHoursLaterShowsTheDayCollected) {
    passLevels(8);
    common::setDailyCount(1);
    // Less than a day has gone by, so nothing is due and the panel stays on day 1, lit and ticked,
    // without the look of a day already past.
    common::setDailyCollectedTime(kNow - 10 * 3600);
    ASSERT_NE(showMap(), nullptr);
    tap(kButton);
    EXPECT_FALSE(enabled(kCollect));
    EXPECT_TRUE(slotShows(1, "light"));
    EXPECT_TRUE(slotShows(1, "gray_select"));
    EXPECT_FALSE(slotShows(1, "collected"));
    // The test stored only the count and the time; this flag was worked out from them on the way
    // to the open panel.
    EXPECT_TRUE(common::getDefaultBool(common::key::kDailyCollected));
}

TEST_F(DailyLayerTest, AVideoWatchedBeforeCollectingPaysDoubleAndCollects) {
    passLevels(8);
    common::setDailyCount(3);
    // 25 hours ago lies between one and two days, so day 4 is due. It pays 25, and the video makes
    // that 50.
    common::setDailyCollectedTime(kNow - kDay - 3600);
    ASSERT_NE(showMap(), nullptr);
    tap(kButton);
    EXPECT_FALSE(enabled(kFreeCoins)) << "no video yet";
    host_.reportVideoReady(true);
    driver_.advance(0.1);
    ASSERT_TRUE(enabled(kFreeCoins));
    // Empties the list of messages sent so far, so the check after the tap sees only what the tap
    // itself sent.
    host_.takeEvents();
    tap(kFreeCoins, 0.2);
    EXPECT_EQ(host_.takeEvents().messages, std::vector<int>{8});
    EXPECT_EQ(gold(), 0) << "nothing is paid before the host says the video was watched";

    host_.reportVideoWatched();
    driver_.advance(0.2);
    EXPECT_EQ(gold(), 50);
    EXPECT_EQ(common::getDailyCount(), 4);
    EXPECT_FALSE(enabled(kCollect));
    EXPECT_FALSE(enabled(kFreeCoins)) << "one video per window";
    EXPECT_FALSE(isVideoWatched()) << "the watched video is acknowledged";
}

// The game stopped between the video and its reward: the next run pays the video the request stored
// asked for, once, and the video gifts' collect panel stays shut (it would have opened empty).
TEST_F(DailyLayerTest, AVideoWatchedAcrossARestartPaysTheDayOnce) {
    passLevels(8);
    common::setDailyCount(3);
    common::setDailyCollectedTime(kNow - kDay - 3600);
    ASSERT_NE(showMap(), nullptr);
    tap(kButton);
    host_.reportVideoReady(true);
    driver_.advance(0.1);
    tap(kFreeCoins, 0.2);
    ASSERT_EQ(gold(), 0);

    // The game stops; the host reports the video to the next run.
    engine::Director::reset();
    openProfile();
    // The host's flags live outside the director and the profile, so they are cleared by hand to
    // begin as a new run would.
    host::resetHostFlags();
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    // The daily panel is not opened in this run: the stored request alone is enough for the day to
    // be paid.
    host_.reportVideoWatched();
    driver_.advance(1.0);
    EXPECT_EQ(gold(), 50) << "day 4 doubled";
    EXPECT_EQ(common::getDailyCount(), 4);
    driver_.advance(5);  // the tip of what was paid goes
    EXPECT_EQ(map->shownDialogName(), "") << "no empty collect panel";

    // Paying used up the request, so the same report now finds nothing to pay and the balance
    // stays at 50.
    host_.reportVideoWatched();
    driver_.advance(1.0);
    EXPECT_EQ(gold(), 50) << "the request was paid: a second report pays nothing";
    EXPECT_NE(map->shownDialogName(), "free_gift_collect") << "nor opens an empty collect panel";
}

// The free-coins button is never tapped, so no request is stored and the report has nothing to
// pay, even with the panel open and a video ready.
TEST_F(DailyLayerTest, AWatchedVideoNobodyAskedForPaysNothing) {
    passLevels(8);
    ASSERT_NE(showMap(), nullptr);
    tap(kButton);
    host_.reportVideoReady(true);
    host_.reportVideoWatched();
    driver_.advance(0.5);
    EXPECT_EQ(gold(), 0);
}

TEST_F(DailyLayerTest, CloseAndTheBackKeyWaitsMeanwhile) {
    passLevels(8);
    LevelLayer* map = showMap();
    ASSERT_NE(map, nullptr);
    tap(kButton);
    ASSERT_TRUE(map->isWindowOpen());
    // Clears earlier messages first, so an empty list after the back key proves that the key sent
    // nothing.
    host_.takeEvents();
    driver_.pressBack();
    EXPECT_TRUE(host_.takeEvents().messages.empty()) << "the back key waits while the panel is open";
    tap("*/stage_daily/btn_close");
    EXPECT_FALSE(map->isWindowOpen());
    EXPECT_EQ(map->shownDialogName(), "");
    EXPECT_FALSE(shown("layer_stage_daily"));
}

}  // namespace
