// Matches played on the table count towards the quick-run and the colour-match achievements, and
// the table's own achievements dialog opens from the settings bar.

#include <gtest/gtest.h>

#include "common/achievements.h"
#include "common/profile.h"
#include "table/game_layer.h"
#include "tests/table/game_layer_fixture.h"

namespace table::testing {
namespace {

// Four kings, which leave alone, and the 5 of spades with the 8 of clubs: five matches of one colour.
constexpr const char* kKingsDeck = "{1, 13, 26, 39, 52, 5, 34, 12,}";
constexpr int kKings[] = {0, 1, 2, 3};
constexpr int kSpadeFiveCard = 4, kClubEightCard = 5;

struct PlayCase {
    const char* name;
    double pause;        // seconds between the matches
    int matchesBefore;   // "colormatches" of the profile before the level
    bool quickRun;       // achievement 16
    bool twentyMatches;  // achievement 17
};

void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << c.name;
}

class AchievementPlayTest : public GameLayerTest, public ::testing::WithParamInterface<PlayCase> {
  protected:
    void SetUp() override {
        GameLayerTest::SetUp();
        setLevel({{rules::kPlain, 400, 400},
                  {rules::kPlain, 640, 400},
                  {rules::kPlain, 880, 400},
                  {rules::kPlain, 400, 650},
                  {rules::kPlain, 640, 650},
                  {rules::kPlain, 880, 650}});
        useDeck(kKingsDeck);
    }
};

TEST_P(AchievementPlayTest, FiveMatchesInFiveSecondsAndTheProfilesColourMatches) {
    const PlayCase& c = GetParam();
    common::setDefaultInt(common::key::kColorMatches, c.matchesBefore);
    GameLayer& game = dealtLevel();
    for (int king : kKings) {
        tapCard(game, king);
        ASSERT_EQ(game.state().cards[king].location(), rules::kMatched) << "king " << king;
        driver_.advance(c.pause);
    }
    tapCard(game, kSpadeFiveCard);
    tapCard(game, kClubEightCard);
    ASSERT_EQ(game.state().tableCount, 0);

    EXPECT_EQ(common::getDefaultInt(common::key::kColorMatches), c.matchesBefore + 5);
    EXPECT_EQ(common::achievementState(16) == common::AchievementState::kReached, c.quickRun);
    EXPECT_EQ(common::achievementState(17) == common::AchievementState::kReached, c.twentyMatches);
    EXPECT_EQ(common::achievementState(18), common::AchievementState::kOpen);
}

INSTANTIATE_TEST_SUITE_P(Plays, AchievementPlayTest,
                         ::testing::Values(PlayCase{"QuickToTwenty", 0.5, 15, true, true},
                                           PlayCase{"SlowBelowTwenty", 1.5, 0, false, false},
                                           PlayCase{"SlowToTwenty", 1.5, 16, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameLayerTest, TheSettingsBarOpensTheTablesAchievementsDialog) {
    GameLayer& game = dealtLevel();
    game.settingsBarPressed();
    driver_.advance(1.0);
    ASSERT_TRUE(driver_.tap(driver_.find("*/btn_setting_achievements")));
    driver_.advance(1.2);
    EXPECT_EQ(game.shownDialogName(), "achievements");
}

}  // namespace
}  // namespace table::testing
