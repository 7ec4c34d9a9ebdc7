// The display's gift, watch-gift and coin buttons, and its badges: what shows them and what a press
// asks for.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/events.h"
#include "engine/core/event_channel.h"
#include "host/host_bridge.h"
#include "tests/common/posted_events.h"
#include "tests/hud/display_fixture.h"

namespace {

using hud::testing::GameUILayerTest;
using hud::testing::Strings;

// Drives the display in a test scene and checks its gift, watch-gift and coin buttons and its
// badges. What should show comes from the setup's offers flag, the video status reported through
// the host, or a count of unclaimed rewards. After a status report the tests advance the driver,
// so that the display's polling can pick it up. Presses are read back from the table's recorded
// calls or from the posted events.
class DisplayButtonsTest : public GameUILayerTest {
  protected:
    void TearDown() override {
        // The video status lives with the host functions, not in the display, so a 1 left behind
        // would reach the next test in the same process.
        host::resetHostFlags();
        GameUILayerTest::TearDown();
    }

    GameUILayer& showDisplayWithVideoOffers(bool offers) {
        GameUISetup setup;
        setup.showVideoOffers = offers;
        return showDisplay(setup);
    }
};

// The gift's light swells and glows on a loop of 70 frames, turning as it does.
TEST_F(DisplayButtonsTest, TheGiftsLightPulsesOnItsLoop) {
    showDisplayWithVideoOffers(true);
    engine::Node* light = driver_.find("*/btn_gift/sp_rotate_light");
    ASSERT_NE(light, nullptr);
    driver_.advance(35.0 / 60);
    EXPECT_NEAR(light->getScaleX(), 1.8f, 0.02f);
    // Read at frame 35 and compared at frame 105, the same point of the next pulse, so a turn that
    // merely restarted with each loop would fail.
    const float turned = light->getRotation();
    driver_.advance(35.0 / 60);
    EXPECT_NEAR(light->getScaleX(), 1.5f, 0.02f);
    driver_.advance(35.0 / 60);
    EXPECT_NEAR(light->getScaleX(), 1.8f, 0.02f) << "plays again";
    EXPECT_NE(light->getRotation(), turned);
}

struct VideoCase {
    bool videoReady;
    bool offers;
    bool giftShown;
    bool watchGiftShown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VideoCase.
void PrintTo(const VideoCase& c, std::ostream* out) {
    *out << "video " << (c.videoReady ? "ready" : "none") << ", offers " << (c.offers ? "on" : "off");
}

class VideoStatusTest : public DisplayButtonsTest, public ::testing::WithParamInterface<VideoCase> {};

// The watch gift needs only a ready video, the gift needs offers too: ready with offers off shows
// just the watch gift.
TEST_P(VideoStatusTest, TheGiftsShowOnlyWithAVideoToOffer) {
    const VideoCase& c = GetParam();
    showDisplayWithVideoOffers(c.offers);
    host::onVideoStatus(c.videoReady ? 1 : 0);
    driver_.advance(0.1);
    EXPECT_EQ(visible("*/btn_gift"), c.giftShown);
    EXPECT_EQ(visible("*/btn_gift/sp_rotate_light"), c.giftShown);
    EXPECT_EQ(visible("*/btn_watch_gift"), c.watchGiftShown);
    // The status is polled every frame: the video going away hides them both.
    host::onVideoStatus(0);
    driver_.advance(0.1);
    EXPECT_FALSE(visible("*/btn_gift"));
    EXPECT_FALSE(visible("*/btn_watch_gift"));
}

INSTANTIATE_TEST_SUITE_P(Videos, VideoStatusTest,
                         ::testing::Values(VideoCase{true, true, true, true},
                                           VideoCase{true, false, false, true},
                                           VideoCase{false, true, false, false},
                                           VideoCase{false, false, false, false}));

TEST_F(DisplayButtonsTest, TheGiftButtonsOpenTheTablesVideoGifts) {
    showDisplayWithVideoOffers(true);
    host::onVideoStatus(1);
    driver_.advance(0.1);
    driver_.tap(driver_.find("*/btn_gift"));
    driver_.tap(driver_.find("*/btn_watch_gift"));
    EXPECT_EQ(table_.calls, (Strings{"gift", "watchGift"}));
    host::onVideoStatus(0);
}

TEST_F(DisplayButtonsTest, TheCoinButtonAsksForTheCoinStore) {
    PostedEvents posted;
    // Declared after the list it fills, so it is destroyed first, and before the display, so posts
    // made while showing it count too.
    PostRecording recording(posted);
    showDisplay();
    driver_.tap(driver_.find("*/btn_add"));
    EXPECT_EQ(posted, postsOf<events::OpenCoinStore>());
    EXPECT_TRUE(table_.calls.empty());
}

TEST_F(DisplayButtonsTest, BadgesShowTheRewardsWaitingAndHideAtNone) {
    GameUILayer& display = showDisplay();
    // The badge's own visibility: the gear's shows on the closed bar, the other on the open one.
    auto badgeShown = [this](const std::string& badge) { return driver_.find(badge)->isVisible(); };
    // The order matters: 0 must hide a badge that 2 showed, 1 must bring it back, and ending on 1
    // leaves the hide call below something to hide.
    for (int unclaimed : {2, 0, 1}) {
        SCOPED_TRACE(unclaimed);
        display.showAchievementBadges(unclaimed);
        for (const char* badge : {"*/btn_setting/hint", "*/btn_setting_achievements/hint"}) {
            EXPECT_EQ(badgeShown(badge), unclaimed >= 1) << badge;
            if (unclaimed >= 1) {
                EXPECT_EQ(displayText(driver_.find(std::string(badge) + "/num")), std::to_string(unclaimed));
            }
        }
    }
    display.hideAchievementBadges();
    EXPECT_FALSE(badgeShown("*/btn_setting_achievements/hint"));
}

}  // namespace
