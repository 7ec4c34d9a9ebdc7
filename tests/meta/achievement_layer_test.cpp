// The achievements dialog as a player meets it: each row in its state, the collected count, the
// badges told what waits, and a reward collected with its coin flying into the counter.

#include "meta/achievement_layer.h"

#include <algorithm>
#include <string>

#include "common/achievements.h"
#include "common/events.h"
#include "common/i18n.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "engine/ui/widget.h"
#include "tests/common/posted_events.h"
#include "tests/meta/dialog_fixture.h"

namespace meta::testing {
namespace {

// Drives a real achievements dialog in a running scene and checks it from outside. A test stores
// row states and gold in the profile, builds the dialog, taps and reads its nodes by path, then
// compares stored values and recorded posts. The profile and the post record are what test and
// dialog share, so order matters: row states are stored before the dialog is built, and posts or
// sounds left from the opening are dropped before a tap whose own effects are compared. Rows are
// numbered from 1.
std::string row(int i, const std::string& child) {
    return "*/action_node/scrollview/Receive" + std::to_string(i) + "/" + child;
}

// Writes the state straight into the profile as an int, going round the reach and collect
// functions; the tests call it before the dialog is built.
void setState(int i, common::AchievementState state) {
    common::setDefaultInt(common::key::kAchievementStatus.at(i), static_cast<int>(state));
}

class AchievementLayerTest : public DialogTest {
  protected:
    AchievementLayer& open() {
        AchievementLayer* layer = build<AchievementLayer>();
        layer->show();
        settle();
        return *layer;
    }
    // A path that finds nothing, or a node that is no Widget, casts to null and counts as not
    // enabled.
    bool receiveEnabled(int i) const {
        auto* button = dynamic_cast<engine::Widget*>(driver_.find(row(i, "btn_receive")));
        return button && button->isEnabled();
    }
};

TEST_F(AchievementLayerTest, EachRowShowsItsState) {
    setState(1, common::AchievementState::kOpen);
    setState(2, common::AchievementState::kReached);
    setState(3, common::AchievementState::kCollected);
    open();
    struct Expected {
        int i;
        bool receive, enabled, reward, completed;
    };
    // An open row keeps its button in view but disabled, a reached row enables it, and a collected
    // row swaps button and reward for the two completion marks.
    for (const Expected& e : {Expected{1, true, false, true, false}, Expected{2, true, true, true, false},
                              Expected{3, false, false, false, true}}) {
        EXPECT_EQ(visible(row(e.i, "btn_receive")), e.receive) << "row " << e.i;
        EXPECT_EQ(receiveEnabled(e.i), e.enabled) << "row " << e.i;
        EXPECT_EQ(visible(row(e.i, "reward2")), e.reward) << "row " << e.i;
        EXPECT_EQ(visible(row(e.i, "text_complete")), e.completed) << "row " << e.i;
        EXPECT_EQ(visible(row(e.i, "completed_38")), e.completed) << "row " << e.i;
    }
}

TEST_F(AchievementLayerTest, RowsShowTheirRewardsAndTheirTextRows) {
    open();
    for (int i = 1; i <= AchievementLayer::kCount; ++i) {
        // Rows count from 1 and kRewards from 0, so row 2 reads kRewards[1].
        EXPECT_EQ(text(row(i, "reward2/ach_gold_mub")), std::to_string(AchievementLayer::kRewards[i - 1]));
        EXPECT_EQ(text(row(i, "text_complete")), getTextStringByIdx(18));
        EXPECT_EQ(text(row(i, "btn_receive/receive")), getTextStringByIdx(21));
    }
    // Pairs of dialog row and text table row. The numbers do not run in step: rows 9 and 15 both
    // use text row 10, while 17 uses 12 and 20 uses 15.
    const std::pair<int, int> kDescriptions[] = {{8, 9},   {9, 10},  {15, 10}, {16, 11},
                                                 {17, 12}, {20, 15}, {24, 16}, {25, 17}};
    for (auto [i, textRow] : kDescriptions) EXPECT_EQ(text(row(i, "text")), getTextStringByIdx(textRow)) << i;
    EXPECT_EQ(text(row(1, "text")), "Complete\nlevel 1") << "the scene file words the levels won";
    EXPECT_EQ(text("*/action_node/text_title"), getTextStringByIdx(8));
}

TEST_F(AchievementLayerTest, TheCounterCountsCollectedAchievementsOnly) {
    struct Case {
        int collected, reached;
        const char* shown;
    };
    for (const Case& c :
         {Case{0, 0, "0/25"}, Case{0, 25, "0/25"}, Case{7, 3, "7/25"}, Case{25, 0, "25/25"}}) {
        // Every row is rewritten in each case, so nothing carries over. With 7 collected and 3
        // reached, rows 1 to 7 are collected, 8 to 10 reached and 11 to 25 open: the label reads
        // "7/25" and 3 rewards wait.
        for (int i = 1; i <= AchievementLayer::kCount; ++i) {
            setState(i, i <= c.collected               ? common::AchievementState::kCollected
                        : i <= c.collected + c.reached ? common::AchievementState::kReached
                                                       : common::AchievementState::kOpen);
        }
        AchievementLayer& layer = open();
        EXPECT_EQ(text("*/action_node/num_complete"), c.shown);
        EXPECT_EQ(layer.unclaimedRewards(), c.reached);
        // The old dialog has to leave the scene, or the next case's wildcard paths could find its
        // nodes instead of the new ones.
        layer.removeFromParent();
    }
}

TEST_F(AchievementLayerTest, TheBadgesHearWhatWaitsOnceTheDialogIsBuilt) {
    setState(5, common::AchievementState::kReached);
    // show() is not called here: building the dialog in the running scene is enough for the post,
    // which comes only once time advances.
    AchievementLayer* layer = build<AchievementLayer>();
    EXPECT_TRUE(posted_.empty());
    driver_.advance(0.25);
    EXPECT_EQ(posted_, postsOf<events::AchievementRewardsWaiting>());
    EXPECT_EQ(layer->unclaimedRewards(), 1);
}

TEST_F(AchievementLayerTest, NothingWaitingClearsTheBadgesOnShow) {
    build<AchievementLayer>()->show();
    driver_.advance(0.25);
    // Comparing the whole record also proves that building and showing together post once, not
    // twice.
    EXPECT_EQ(posted_, postsOf<events::NoAchievementRewardsWaiting>());
}

// The reward is stored with the press; the counters count up when the coin lands.
TEST_F(AchievementLayerTest, CollectingPaysOnceAndTheCoinCarriesTheCounterUp) {
    common::setDefaultBool(common::key::kSound, true);
    common::setDefaultInt(common::key::kGold, 100);
    setState(2, common::AchievementState::kReached);
    open();
    // Opening has already reported the waiting reward; without this the comparison after the tap
    // would see that post too.
    posted_.clear();
    // Taken and thrown away, so that a sound recorded during the opening cannot answer for the
    // tap.
    engine::AudioEngine::getInstance()->takeRecordedEvents();

    EXPECT_TRUE(tap(row(2, "btn_receive")));
    EXPECT_TRUE(played("sound/add_coin.ogg"));
    EXPECT_FALSE(played("sound/Button.ogg"));
    EXPECT_EQ(common::achievementState(2), common::AchievementState::kCollected);
    // Row 2 pays 25, so 100 becomes 125 in the profile before any time has passed.
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 125);
    // Row 2 was the only reached row, so collecting it leaves nothing waiting.
    EXPECT_EQ(posted_, postsOf<events::NoAchievementRewardsWaiting>());
    EXPECT_TRUE(visible(row(2, "completed_38")));
    EXPECT_EQ(text("*/action_node/num_complete"), "1/25");
    EXPECT_EQ(text("*/action_node/btn_add_gold/num"), "100") << "the counter waits for the coin";

    driver_.advance(2.0);
    // posted_ was not cleared after the tap, so the earlier post still comes first. The extra
    // parentheses keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ(posted_, (postsOf<events::NoAchievementRewardsWaiting, events::CountToCoinBalance>()));
    EXPECT_EQ(text("*/action_node/btn_add_gold/num"), "125");

    // The tap's result is ignored because the button is hidden by now; what counts is that the
    // gold stays at 125.
    tap(row(2, "btn_receive"));
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 125) << "a collected reward pays nothing more";
}

TEST_F(AchievementLayerTest, AnOpenAchievementCannotBeCollected) {
    common::setDefaultInt(common::key::kGold, 100);
    // No state is stored, so row 1 is open by default and its button disabled.
    open();
    tap(row(1, "btn_receive"));
    EXPECT_EQ(common::achievementState(1), common::AchievementState::kOpen);
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 100);
}

TEST_F(AchievementLayerTest, CoinsButtonAsksForTheCoinStoreAndCloseHides) {
    AchievementLayer& layer = open();
    posted_.clear();
    tap("*/action_node/btn_add_gold");
    EXPECT_EQ(posted_, postsOf<events::OpenCoinStore>());
    tap("*/action_node/btn_close");
    // isShown() turns false with the tap, while the node may stay visible until the closing has
    // run, hence the second check a second later.
    EXPECT_FALSE(layer.isShown());
    driver_.advance(1.0);
    EXPECT_FALSE(layer.isVisible());
}

TEST_F(AchievementLayerTest, TheCounterJumpsOnShowmoneyAndCountsOnEaseshowmoney) {
    common::setDefaultInt(common::key::kGold, 0);
    open();
    // Stored behind the open dialog's back: the label learns of the 1000 coins only through the
    // posts below.
    common::setDefaultInt(common::key::kGold, 1000);
    engine::postEvent(events::CountToCoinBalance{});
    driver_.advance(1.0 / 60);
    // One frame into the count from 0 to 1000 the label is still on its way; ShowCoinBalance then
    // sets the full amount with no time advanced.
    EXPECT_EQ(text("*/action_node/btn_add_gold/num"), "48");
    engine::postEvent(events::ShowCoinBalance{});
    EXPECT_EQ(text("*/action_node/btn_add_gold/num"), "1000");
}

}  // namespace
}  // namespace meta::testing
