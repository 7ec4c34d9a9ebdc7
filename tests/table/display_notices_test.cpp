// What the table tells the display about rewards waiting in the achievements: the badges from the
// start and on the achievements' notifications, and the claim tip a while into the level until the
// player has found the settings bar.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/events.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "hud/game_ui_layer.h"
#include "tests/table/game_layer_fixture.h"

namespace table::testing {
namespace {

enum Status { kOpen = 0, kReached = 1, kCollected = 2 };

class NoticesTest : public GameLayerTest {
  protected:
    static void setStatus(int achievement, Status status) {
        common::setDefaultInt(common::key::kAchievementStatus.at(achievement), status);
    }
    // The display that holds the undo button.
    GameUILayer& display() const {
        engine::Node* node = driver_.find("*/btn_undo");
        while (node && !dynamic_cast<GameUILayer*>(node)) node = node->getParent();
        EXPECT_NE(node, nullptr);
        return *dynamic_cast<GameUILayer*>(node);
    }
    bool badgeShown(const char* button) const {
        engine::Node* badge = driver_.find(std::string("*/") + button + "/hint");
        return badge && badge->isVisible();
    }
    std::string badgeCount(const char* button) const {
        return displayText(driver_.find(std::string("*/") + button + "/hint/num"));
    }
};

TEST_F(NoticesTest, TheBadgesCountTheRewardsWaiting) {
    setStatus(3, kReached);
    setStatus(5, kReached);
    setStatus(7, kCollected);
    dealtLevel();
    for (const char* button : {"btn_setting", "btn_setting_achievements"}) {
        EXPECT_TRUE(badgeShown(button)) << button;
        EXPECT_EQ(badgeCount(button), "2") << button;
    }
    engine::postEvent(events::NoAchievementRewardsWaiting{});
    EXPECT_FALSE(badgeShown("btn_setting"));
    EXPECT_FALSE(badgeShown("btn_setting_achievements"));
    engine::postEvent(events::AchievementRewardsWaiting{.count = 1});
    EXPECT_TRUE(badgeShown("btn_setting"));
    EXPECT_EQ(badgeCount("btn_setting"), "1") << "the badge shows the count the event carries";
}

TEST_F(NoticesTest, NoBadgeWhenNothingWaits) {
    setStatus(7, kCollected);
    dealtLevel();
    EXPECT_FALSE(badgeShown("btn_setting"));
    EXPECT_FALSE(badgeShown("btn_setting_achievements"));
}

struct TipCase {
    const char* name;
    Status status;  // of achievement 4
    bool tipDismissedBefore;
    bool shown;
};

void PrintTo(const TipCase& c, std::ostream* out) {
    *out << c.name;
}

class ClaimTipTest : public NoticesTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(ClaimTipTest, ShowsFifteenSecondsInWhenARewardWaits) {
    const TipCase& c = GetParam();
    setStatus(4, c.status);
    common::setDefaultBool(common::key::kNotShowTip, c.tipDismissedBefore);
    startLevel();
    driver_.advance(14.5);
    EXPECT_FALSE(display().isClaimTipShown());
    driver_.advance(1.0);
    EXPECT_EQ(display().isClaimTipShown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Tips, ClaimTipTest,
                         ::testing::Values(TipCase{"RewardWaiting", kReached, false, true},
                                           TipCase{"NothingToCollect", kCollected, false, false},
                                           TipCase{"DismissedInAnEarlierLevel", kReached, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tip points at the gear; once the player opens the bar it is gone for good.
TEST_F(NoticesTest, OpeningTheBarDismissesTheTipForGood) {
    setStatus(4, kReached);
    GameLayer& game = startLevel();
    driver_.pressBack();  // before the tip: nothing to dismiss yet
    driver_.advance(1.0);
    driver_.pressBack();
    EXPECT_FALSE(common::getDefaultBool(common::key::kNotShowTip));
    driver_.advance(15.0);
    ASSERT_TRUE(display().isClaimTipShown());
    driver_.pressBack();
    EXPECT_TRUE(game.isSettingsBarOpen());
    EXPECT_FALSE(display().isClaimTipShown());
    EXPECT_TRUE(common::getDefaultBool(common::key::kNotShowTip));
}

}  // namespace
}  // namespace table::testing
