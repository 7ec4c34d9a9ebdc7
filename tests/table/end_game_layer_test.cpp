// The back key, the settings bar's quit and the quit dialog on a running table: what the dialog
// shows, what giving up and playing on do, and when the back key leaves the table alone.

#include "table/end_game_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/base/clock.h"
#include "common/events.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "shop/quick_buy_prop.h"
#include "tests/common/posted_events.h"
#include "tests/table/game_layer_fixture.h"

namespace table::testing {
namespace {

constexpr int kNow = 1'700'000'000;
constexpr double kSettle = 1.2;  // a dialog's opening or closing, or the bar's, and a little more

class QuitTest : public GameLayerTest {
  protected:
    void SetUp() override {
        GameLayerTest::SetUp();
        common::setClock(kNow);
        engine::EventChannel::getInstance()->setPostRecorder(
            [this](const engine::PostedEvent& posted) { posted_.push_back(posted); });
    }

    void TearDown() override {
        engine::EventChannel::getInstance()->setPostRecorder(nullptr);
        GameLayerTest::TearDown();
    }

    // The way a player quits: the back key opens the settings bar, its quit opens the dialog.
    void openQuitDialog(GameLayer& game) {
        driver_.pressBack();
        driver_.advance(kSettle);
        ASSERT_TRUE(game.isSettingsBarOpen());
        driver_.tap(driver_.find("*/btn_quit_level"));
        driver_.advance(kSettle);
        ASSERT_TRUE(game.isWindowOpen());
    }

    bool visible(const std::string& name) const {
        engine::Node* node = driver_.find("*/layer_quit/*/" + name);
        return node && node->isVisibleInTree();
    }
    std::string quitText(const std::string& name) const {
        return displayText(driver_.find("*/layer_quit/*/" + name));
    }

    PostedEvents posted_;
};

TEST_F(QuitTest, TheBackKeyOpensAndClosesTheSettingsBar) {
    GameLayer& game = dealtLevel();
    EXPECT_TRUE(driver_.pressBack());
    driver_.advance(kSettle);
    EXPECT_TRUE(game.isSettingsBarOpen());
    driver_.pressBack();
    driver_.advance(kSettle);
    EXPECT_FALSE(game.isSettingsBarOpen());
}

// A shown dialog holds the back key: the player is busy with it.
TEST_F(QuitTest, TheBackKeyLeavesTheBarAloneWhileADialogIsOpen) {
    struct Case {
        const char* dialog;
        std::function<void(GameLayer&)> open;
    };
    const std::vector<Case> cases = {
        {"quit", [](GameLayer& game) { game.quitPressed(); }},
        {"quick_buy", [](GameLayer& game) { game.quickBuyProp()->show(QuickBuyProp::kShuffle); }},
        {"booster_unlocked", [](GameLayer& game) { game.showBoosterUnlocked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        GameLayer& game = dealtLevel();
        c.open(game);
        driver_.advance(kSettle);
        ASSERT_TRUE(game.isWindowOpen());
        driver_.pressBack();
        driver_.advance(kSettle);
        EXPECT_FALSE(game.isSettingsBarOpen());
    }
}

// Once the last table card is gone the level is over and the bar stays shut.
TEST_F(QuitTest, TheBackKeyOpensNoBarOnceTheTableIsCleared) {
    GameLayer& game = dealtLevel();
    tapCard(game, kSpadeFive);
    tapCard(game, kHeartEight);
    tapCard(game, kClubKing);
    driver_.pressBack();
    driver_.advance(kSettle);
    EXPECT_FALSE(game.isSettingsBarOpen());
}

struct SummaryCase {
    const char* name;
    int oneStarScore;
    bool matchPair;  // the pair leaves for 5 points, the king stays
    const char* score;
    const char* removed;
    bool scoreReached;
};

void PrintTo(const SummaryCase& c, std::ostream* out) {
    *out << c.name;
}

class QuitSummaryTest : public QuitTest, public ::testing::WithParamInterface<SummaryCase> {};

// The "_yes" marks warn of what is still missing (the first star, cards left on the table: there
// always are some while the level runs), the "_no" marks tell what is done.
TEST_P(QuitSummaryTest, ShowsTheScoreAgainstTheFirstStarAndTheCardsRemoved) {
    const SummaryCase& c = GetParam();
    levelRowsToChange(kLevel).stage[level::kStageStar1] = c.oneStarScore;
    GameLayer& game = dealtLevel();
    if (c.matchPair) {
        tapCard(game, kSpadeFive);
        tapCard(game, kHeartEight);
    }
    openQuitDialog(game);
    EXPECT_EQ(quitText("num_score1"), c.score);
    EXPECT_EQ(quitText("num_score2"), std::to_string(c.oneStarScore));
    EXPECT_EQ(quitText("num_cards1"), c.removed);
    EXPECT_EQ(quitText("num_cards2"), "3");
    EXPECT_EQ(visible("sprite_score_yes"), !c.scoreReached);
    EXPECT_EQ(visible("sprite_score_no"), c.scoreReached);
    EXPECT_TRUE(visible("sprite_cards_yes"));
    EXPECT_FALSE(visible("sprite_cards_no"));
    EXPECT_EQ(quitText("text_remain"), "Tries remain:");
}

INSTANTIATE_TEST_SUITE_P(Summaries, QuitSummaryTest,
                         ::testing::Values(SummaryCase{"NothingDoneYet", 10, false, "0", "0", false},
                                           SummaryCase{"BelowTheFirstStar", 10, true, "5", "2", false},
                                           SummaryCase{"AtTheFirstStar", 5, true, "5", "2", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TriesCase {
    const char* name;
    int lastHeart;
    int lastHeartTime;
    const char* shown;
};

void PrintTo(const TriesCase& c, std::ostream* out) {
    *out << c.name;
}

class TriesTest : public QuitTest, public ::testing::WithParamInterface<TriesCase> {};

// A life comes back every 15 minutes after the stored count was set, up to five.
TEST_P(TriesTest, CountsTheLivesHeldNow) {
    common::setDefaultInt(common::key::kLastHeart, GetParam().lastHeart);
    common::setDefaultInt64(common::key::kLastHeartTime, GetParam().lastHeartTime);
    openQuitDialog(dealtLevel());
    EXPECT_EQ(quitText("num_remain"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Lives, TriesTest,
                         ::testing::Values(TriesCase{"NeverLost", 5, 0, "5"},
                                           TriesCase{"JustLost", 2, kNow - 100, "2"},
                                           TriesCase{"OneCameBack", 2, kNow - 1000, "3"},
                                           TriesCase{"AllCameBackAndNoMore", 4, kNow - 3 * 900, "5"},
                                           TriesCase{"NoneLeft", 0, kNow - 899, "0"},
                                           // A clock set back earns no life, nor takes one.
                                           TriesCase{"ClockSetBack", 3, kNow + 5000, "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Giving up opens the result dialog (the table's observer of events::ShowLevelResult) and counts the level
// as given up, also for the rocket offer once the fireworks are unlocked. The life is the result
// dialog's to take.
TEST_F(QuitTest, GivingUpAsksForTheResultAndCountsTheLevelGivenUp) {
    for (bool fireworksUnlocked : {false, true}) {
        SCOPED_TRACE(fireworksUnlocked);
        common::setDefaultBool(common::key::kShowFireWorks, fireworksUnlocked);
        common::setDefaultInt(common::key::kFailedTimes, 2);
        common::setDefaultInt(common::key::kRocketGiftFailedTimes, 1);
        GameLayer& game = dealtLevel();
        openQuitDialog(game);
        const int lives = common::getDefaultInt(common::key::kLastHeart);
        posted_.clear();
        driver_.tap(driver_.find("*/layer_quit/*/btn_yes"));
        EXPECT_EQ(posted_, postsOf<events::ShowLevelResult>());
        EXPECT_EQ(common::getDefaultInt(common::key::kFailedTimes), 3);
        EXPECT_EQ(common::getDefaultInt(common::key::kRocketGiftFailedTimes), fireworksUnlocked ? 2 : 1);
        // The failed result takes the life; the quit dialog is gone at once, not closing over it.
        EXPECT_EQ(common::getDefaultInt(common::key::kLastHeart), lives - 1);
        EXPECT_EQ(game.shownDialogName(), "failed");
        EXPECT_FALSE(visible("action_node"));
        EXPECT_FALSE(game.isSettingsBarOpen());
    }
}

TEST_F(QuitTest, PlayingOnClosesTheDialogAndChangesNothing) {
    GameLayer& game = dealtLevel();
    openQuitDialog(game);
    posted_.clear();
    driver_.tap(driver_.find("*/layer_quit/*/btn_no"));
    EXPECT_FALSE(game.isWindowOpen());
    driver_.advance(kSettle);
    EXPECT_FALSE(visible("action_node"));
    EXPECT_TRUE(posted_.empty());
    EXPECT_EQ(common::getDefaultInt(common::key::kFailedTimes), 0);
    // Back at the table as it was: the bar still open, then closed, and the cards take taps.
    EXPECT_TRUE(game.isSettingsBarOpen());
    driver_.pressBack();
    driver_.advance(kSettle);
    tapCard(game, kSpadeFive);
    EXPECT_EQ(game.firstSelected(), kSpadeFive);
}

}  // namespace
}  // namespace table::testing
