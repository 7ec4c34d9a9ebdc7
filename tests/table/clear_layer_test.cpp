// The end of a level on the three-card table, played as a player would: the run-off of the stock,
// the result dialog in its won and failed forms, its buttons, the share reward, the piggy bank, and
// the fireworks booster unlocked on the first cleared level from 20 on.

#include "table/clear_layer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/events.h"
#include "common/goods_store.h"
#include "common/level_map.h"
#include "common/profile.h"
#include "common/reward_profile.h"
#include "engine/core/event_channel.h"
#include "engine/ui/widget.h"
#include "host/desktop_host.h"
#include "hud/display_text.h"
#include "tests/common/posted_events.h"
#include "tests/table/game_layer_fixture.h"

namespace {

using namespace table::testing;

// The clock stands still at this value for a whole test, and the tests ask for the lives at the
// same moment, so no time passes in which a life could come back.
constexpr int kNow = 1'700'000'000;
// The king (10 points), then the mixed pair (5): 15, and 20 for the two stock cards.
constexpr int kClearedScore = 35;
// Past the win form's opening (3.4 s), its stars (1 s each) and their coins.
constexpr double kResultSeconds = 2.0 + 1.8 + 0.05 + 1.2 + 6.0;

// One request for the level map, as the factory set in SetUp saw it. The field order is the one
// the factory fills and the expected cases list, and the defaulted comparison lets a whole vector
// of calls be checked at once.
struct MapCall {
    int entryLevel;
    bool fromStartup;
    bool afterWinClose;
    int chestStars;
    bool operator==(const MapCall&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MapCall. The flags print as 0 and 1.
void PrintTo(const MapCall& call, std::ostream* out) {
    *out << "map(" << call.entryLevel << ", " << call.fromStartup << ", " << call.afterWinClose << ", "
         << call.chestStars << ")";
}

// Replaces the table's surroundings with recorders: the host is a local object, posted events are
// copied into posted_, and a request for the map ends as an entry in mapCalls_. The tests play
// through the driver and then read these together with the stored profile.
class ClearLayerTest : public GameLayerTest {
  protected:
    void SetUp() override {
        GameLayerTest::SetUp();
        common::setClock(kNow);
        host::setHostChannel(&host_);
        // The recorder and the map factory below both capture this fixture, so TearDown has to
        // take them out again before the fixture is destroyed.
        engine::EventChannel::getInstance()->setPostRecorder(
            [this](const engine::PostedEvent& posted) { posted_.push_back(posted); });
        // Notes the request and hands back an empty scene pointer, so the tests learn what was
        // asked of the map without building one.
        common::setLevelMapFactory([this](const common::MapEntry& entry) {
            mapCalls_.push_back({entry.level, entry.afterLoading, entry.wonLevelClosed, entry.chestStars});
            return engine::RefPtr<engine::Scene>();
        });
    }

    // The director is reset while the recorder and the host channel are still set, so a scene that
    // goes down here still finds both. Only then are the pointers into this fixture dropped, and
    // the base class cleans up last.
    void TearDown() override {
        common::setLevelMapFactory(nullptr);
        engine::Director::reset();
        engine::EventChannel::getInstance()->setPostRecorder(nullptr);
        host::setHostChannel(nullptr);
        GameLayerTest::TearDown();
    }

    // Sets the scores that earn one, two and three stars, in rising order. The tests call it
    // before the level starts.
    void setStarScores(int one, int two, int three, int levelNumber = kLevel) {
        level::LevelRows& rows = levelRowsToChange(levelNumber);
        rows.stage[level::kStageStar1] = one;
        rows.stage[level::kStageStar2] = two;
        rows.stage[level::kStageStar3] = three;
    }

    // Takes every card off the table: the king alone, then the five and the eight.
    void clearTable(GameLayer& game) {
        // The king goes with a single tap. The five and the eight add up to 13 and leave as a
        // pair, so the second of these taps removes both and empties the table.
        tapCard(game, kClubKing);
        tapCard(game, kSpadeFive);
        tapCard(game, kHeartEight);
    }

    // Every start is the level's first, so that it deals the fixed deck again.
    GameLayer& play(int levelNumber = kLevel) {
        common::setDefaultInt(common::key::kLevelTimes.at(levelNumber), 0);
        return dealtLevel(levelNumber);
    }

    // Returns with the time of the result already run off, so the caller finds the dialog that
    // ended the level open and can press its buttons at once.
    GameLayer& clearedLevel(int levelNumber = kLevel) {
        GameLayer& game = play(levelNumber);
        clearTable(game);
        driver_.advance(kResultSeconds);
        return game;
    }

    // A path that matches no node gives false just as a hidden node does, so a false result does
    // not tell the two apart.
    bool visible(const std::string& path) const {
        engine::Node* node = driver_.find(path);
        return node && node->isVisible();
    }
    // A failed assertion leaves only this helper, not the test that called it; the path in the
    // message shows which button was missed.
    void press(const std::string& path) { ASSERT_TRUE(driver_.tap(driver_.find(path))) << path; }

    host::DesktopHost host_;
    PostedEvents posted_;
    std::vector<MapCall> mapCalls_;
};

TEST_F(ClearLayerTest, TheRunOffCashesInEachPileCardAndTheScoreDecidesTheForm) {
    struct Case {
        std::array<int, 3> starScores;
        const char* dialog;
        int stars;
        bool celebrated;
    };
    // The score is 35 in each case. It passes 10, 20 and 30 for three stars, passes only 30 for
    // one, meets 35 exactly, which still counts, and misses 36 by one point, which turns the
    // result into the failed form.
    const Case cases[] = {{{10, 20, 30}, "win", 3, true},
                          {{30, 40, 50}, "win", 1, true},
                          {{35, 40, 50}, "win", 1, true},
                          {{36, 40, 50}, "failed", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starScores[0]);
        setStarScores(c.starScores[0], c.starScores[1], c.starScores[2]);
        // Both stored values go back to zero before each start, so that the lives and stars read
        // at the end belong to this case and not to the one before.
        common::setDefaultInt64(common::key::kLastHeartTime, 0);
        common::setDefaultInt(common::key::kLevelStars.at(kLevel), 0);
        GameLayer& game = play();
        clearTable(game);
        driver_.advance(0.5);
        // The choice is made before any dialog shows, and it already counts the stock: a first
        // star at 30 is celebrated although the table cards alone bring 15.
        EXPECT_EQ(visible("*/in_the_game_win"), c.celebrated);
        EXPECT_EQ(game.shownDialogName(), "");
        driver_.advance(kResultSeconds);
        EXPECT_EQ(game.state().score, kClearedScore);
        EXPECT_EQ(game.shownDialogName(), c.dialog);
        EXPECT_EQ(game.resultStars(), c.stars);
        EXPECT_EQ(common::playerGoods().lives().current(kNow), c.stars > 0 ? 5 : 4);
        EXPECT_EQ(common::getDefaultInt(common::key::kLevelStars.at(kLevel)), c.stars);
    }
}

TEST_F(ClearLayerTest, TheTableNamesTheDialogThatIsShown) {
    // With no joker left, the press on the joker button at the end of the test leads to the
    // purchase dialog.
    common::setDefaultInt(common::key::kJokerProp, 0);
    GameLayer& game = play();
    EXPECT_EQ(game.shownDialogName(), "");
    // No result yet is an empty optional, which differs from the 0 stars of a failed level.
    EXPECT_EQ(game.resultStars(), std::nullopt);
    press("*/btn_add_extra");
    EXPECT_EQ(game.shownDialogName(), "add_reserve") << "not one of the windows, asked on its own";
    driver_.advance(1.2);
    press("*/layer_buy_booster/*/btn_close");
    driver_.advance(1.0);
    EXPECT_EQ(game.shownDialogName(), "");
    press("*/btn_joker");
    EXPECT_EQ(game.shownDialogName(), "quick_buy");
}

TEST_F(ClearLayerTest, TheFailedFormMarksTheGoalsMissedAndAGiveUpCostsALife) {
    struct Case {
        const char* what;
        int kingsTaken;  // the king brings 10 points, the first star's score
        bool clear;
        bool scoreReached;
        bool cardsCleared;
    };
    // The two goals are judged apart: 35 points miss a first star at 100 although the table is
    // empty, and the king's 10 points meet a first star at 10 although two cards remain.
    const Case cases[] = {{"cleared below the first star", 0, true, false, true},
                          {"given up with no points", 0, false, false, false},
                          {"given up with a star's score", 1, false, true, false}};
    // Carried through the loop, as the cases do not refill the lives: each failure takes one from
    // what the last one left.
    int lives = goods::kMaxLives;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setStarScores(c.clear ? 100 : 10, 200, 300);
        GameLayer& game = play();
        if (c.clear) clearTable(game);
        if (c.kingsTaken) tapCard(game, kClubKing);
        driver_.advance(c.clear ? kResultSeconds : 1.0);
        // An emptied table comes to its result by itself; giving up has to be asked for with this
        // event.
        if (!c.clear) engine::postEvent(events::ShowLevelResult{});
        driver_.advance(1.5);
        EXPECT_EQ(game.shownDialogName(), "failed");
        EXPECT_FALSE(game.isReady());
        EXPECT_EQ(visible("*/layer_you_failed/*/sprite_score_yes"), c.scoreReached);
        EXPECT_EQ(visible("*/layer_you_failed/*/sprite_score_no"), !c.scoreReached);
        EXPECT_EQ(visible("*/layer_you_failed/*/sprite_cards_yes"), c.cardsCleared);
        EXPECT_EQ(visible("*/layer_you_failed/*/sprite_cards_no"), !c.cardsCleared);
        EXPECT_FALSE(visible("*/layer_you_failed/*/text_des3"));
        // The first number counts the cards taken off and the second the cards of the level, so
        // giving up after the king reads 1 of 3.
        EXPECT_EQ(displayText(driver_.find("*/layer_you_failed/*/num_card1")), c.cardsCleared ? "3"
                                                                               : c.kingsTaken ? "1"
                                                                                              : "0");
        EXPECT_EQ(displayText(driver_.find("*/layer_you_failed/*/num_card2")), "3");
        // The macro evaluates its arguments once, so lives drops by exactly one here and holds the
        // expected count for the check after the second request.
        EXPECT_EQ(common::playerGoods().lives().current(kNow), --lives);
        // A second request opens nothing more and costs nothing more.
        engine::postEvent(events::ShowLevelResult{});
        EXPECT_EQ(common::playerGoods().lives().current(kNow), lives);
    }
}

TEST_F(ClearLayerTest, TheButtonsLeadToTheMapOnce) {
    struct Case {
        bool won;
        const char* button;
        MapCall call;
        bool retryBack;
    };
    // A win takes the player past the chest's mark, which each case puts back: its star goes into
    // the chest and flies there on the map (after Retry the map only counts it).
    const Case cases[] = {{true, "*/layer_win/*/btn_next", {kLevel + 1, false, false, 1}, false},
                          {true, "*/layer_win/*/btn_retry", {kLevel, false, false, 1}, true},
                          {true, "*/layer_win/*/btn_close", {0, false, true, 1}, false},
                          {false, "*/layer_you_failed/*/btn_retry", {kLevel, false, false, 0}, true},
                          {false, "*/layer_you_failed/*/btn_close", {0, false, false, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        common::setDefaultBool(common::key::kRetryBack, false);
        common::setDefaultInt(common::key::kCollectedStarIndex, 0);
        // With 35 points a first star at 30 gives the win form and one at 100 the failed form; the
        // marks at 200 and 300 stay out of reach.
        setStarScores(c.won ? 30 : 100, 200, 300);  // one star: Retry shows
        clearedLevel();
        mapCalls_.clear();
        press(c.button);
        // The second press must still land on the button, yet the list below may hold one call
        // only.
        press(c.button);
        EXPECT_EQ(mapCalls_, std::vector<MapCall>{c.call});
        EXPECT_EQ(common::getDefaultBool(common::key::kRetryBack), c.retryBack);
    }
}

TEST_F(ClearLayerTest, TheLastLevelHasNoNextAndTheFirstTwoNoClose) {
    struct Case {
        int level;
        bool nextEnabled;
        bool close;
    };
    common::setDefaultBool(common::key::kShowFireWorks, true);  // no unlock notice before the result
    // Level 220 stands for the last level, 2 for those without a close button, and 3 for the first
    // that has both buttons.
    for (const Case& c : {Case{220, false, true}, Case{2, true, false}, Case{3, true, true}}) {
        SCOPED_TRACE(c.level);
        levelRowsToChange(c.level);
        // Each level gets the same three cards and deck, so clearTable works on it unchanged.
        setLevel({{rules::kPlain, 400, 400}, {rules::kPlain, 640, 400}, {rules::kPlain, 880, 400}}, c.level);
        useDeck(kDeck, c.level);
        GameLayer& game = clearedLevel(c.level);
        ASSERT_EQ(game.shownDialogName(), "win");
        auto* next = dynamic_cast<engine::Widget*>(driver_.find("*/layer_win/*/btn_next"));
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->isEnabled(), c.nextEnabled);
        EXPECT_EQ(visible("*/layer_win/*/btn_close"), c.close);
        mapCalls_.clear();
        // Tapped without press, because in one case the button is disabled and the outcome is
        // judged by the map calls alone.
        driver_.tap(next);
        EXPECT_EQ(mapCalls_.size(), c.nextEnabled ? 1u : 0u);
    }
}

TEST_F(ClearLayerTest, TheShareRewardIsPaidOnce) {
    common::setDefaultInt(common::key::kLevelStars.at(10), 1);
    common::setDefaultInt(common::key::kGold, 100);
    clearedLevel();  // three stars: Share takes Retry's place
    EXPECT_TRUE(visible("*/layer_win/*/btn_share"));
    EXPECT_FALSE(visible("*/layer_win/*/btn_retry"));
    EXPECT_TRUE(visible("*/btn_share/sprite_coin"));
    press("*/layer_win/*/btn_share");
    press("*/layer_win/*/btn_share");
    // Two presses pay 30 once, 100 to 130. The profile holds the sum at once, while the counter in
    // the dialog needs the seconds below to reach it.
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 130);
    EXPECT_EQ(common::getDefaultInt(common::key::kShareCoin), 30);
    EXPECT_FALSE(visible("*/btn_share/sprite_coin"));
    driver_.advance(4.0);
    EXPECT_EQ(displayText(driver_.find("*/layer_win/*/num_coins")), "130") << "the counter counts up to it";

    // A new win on the same level brings a new dialog, but the reward already paid is remembered:
    // the coin stays hidden and the gold remains 130.
    clearedLevel();
    EXPECT_FALSE(visible("*/btn_share/sprite_coin"));
    press("*/layer_win/*/btn_share");
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 130);
}

TEST_F(ClearLayerTest, NewStarsFillTheIntroducedPiggyBankUpToItsCapacity) {
    struct Case {
        bool introduced;
        int bankAfter;
        int notices;
    };
    // The bank starts 20 coins short of 600, so the introduced one stops at 600, and the one not
    // yet introduced keeps its 580.
    for (const Case& c : {Case{false, 580, 0}, Case{true, 600, 2}}) {
        SCOPED_TRACE(c.introduced);
        // Notices and stars of the previous case are wiped, so that only this win's posts are
        // counted and its stars are new again.
        posted_.clear();
        common::setDefaultInt(common::key::kLevelStars.at(kLevel), 0);
        common::setDefaultBool(common::key::kPiggyBankShownOnce, c.introduced);
        common::setDefaultInt(common::key::kPiggyBankCoins, 580);
        clearedLevel();
        EXPECT_EQ(visible("*/layer_win/*/piggy_panel"), c.introduced);
        EXPECT_EQ(visible("*/layer_win/*/img_panel"), !c.introduced);
        EXPECT_EQ(visible("*/layer_win/*/score_panel"), !c.introduced);
        EXPECT_EQ(common::playerGoods().count(goods::Good::kPiggyBankCoins), c.bankAfter);
        EXPECT_EQ(postsOfType<events::PiggyBankFillReached>(posted_), c.notices);
        EXPECT_EQ(displayText(driver_.find("*/tx_collect_gold")), std::to_string(c.bankAfter));
        EXPECT_EQ(displayText(driver_.find("*/layer_win/*/num_score")), std::to_string(kClearedScore));
    }
}

TEST_F(ClearLayerTest, TheFirstClearedLevelFromTwentyOnUnlocksTheFireworks) {
    struct Case {
        int level;
        bool unlockedBefore;
        bool unlockedAfter;
    };
    // Level 19 lies just below the mark, 20 unlocks, and 21 finds the booster unlocked already, so
    // it shows no notice.
    for (const Case& c : {Case{19, false, false}, Case{20, false, true}, Case{21, true, true}}) {
        SCOPED_TRACE(c.level);
        common::setDefaultBool(common::key::kShowFireWorks, c.unlockedBefore);
        levelRowsToChange(c.level);
        setLevel({{rules::kPlain, 400, 400}, {rules::kPlain, 640, 400}, {rules::kPlain, 880, 400}}, c.level);
        useDeck(kDeck, c.level);
        setStarScores(100, 200, 300, c.level);  // unlocked whatever the stars
        GameLayer& game = clearedLevel(c.level);
        EXPECT_EQ(common::getDefaultBool(common::key::kShowFireWorks), c.unlockedAfter);
        // The unlock is told first; the result follows once the player has read it.
        if (c.unlockedAfter != c.unlockedBefore) {
            ASSERT_EQ(game.shownDialogName(), "booster_unlocked");
            press("*/btn_clam");
            // The wait for the result starts anew here, since the notice held it back until its
            // button was pressed.
            driver_.advance(kResultSeconds);
        }
        // Holds for all three cases, as 35 points stay below the first star at 100.
        EXPECT_EQ(game.shownDialogName(), "failed");
    }
}

}  // namespace
