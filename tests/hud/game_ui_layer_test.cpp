// The head-up display on its own, with a stand-in for the table: it shows what it is told, and each
// of its buttons hands its press to the table and does nothing else.

#include "hud/game_ui_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hud/display_fixture.h"

namespace {

using hud::testing::GameUILayerTest;
using hud::testing::Strings;

struct ButtonCase {
    const char* button;
    const char* press;
};

class ButtonTest : public GameUILayerTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, APressGoesToTheTableAndChangesNothingShown) {
    GameUILayer& display = showDisplay();
    display.showUndoButton(0, 20);
    driver_.tap(driver_.find(std::string("*/") + GetParam().button));
    EXPECT_EQ(table_.calls, Strings{GetParam().press});
    EXPECT_EQ(shown("num_coins"), "20");
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTest,
                         ::testing::Values(ButtonCase{"btn_undo", "undo"},
                                           ButtonCase{"btn_shuffle", "shuffle"},
                                           ButtonCase{"btn_joker", "joker"},
                                           ButtonCase{"btn_fireworks", "fireworks"},
                                           ButtonCase{"btn_add_extra", "addReserve"}),
                         [](const auto& info) {
                             return std::string(info.param.press) == "add reserve"
                                        ? std::string("addReserve")
                                        : std::string(info.param.press);
                         });

// A point number lands on the score last told: an undo told while it flew has the last word.
TEST_F(GameUILayerTest, ALandingPointNumberShowsTheScoreToldLast) {
    GameUILayer& display = showDisplay();
    display.addScore({640, 400}, 10, 1, false, {10, 1});
    driver_.advance(0.5);
    display.showGameScore({0, 0});
    driver_.advance(4.0);
    EXPECT_EQ(shown("num_score"), "0000");
}

TEST_F(GameUILayerTest, AWonJokerTellsTheTableWhenItReachesItsButton) {
    GameUILayer& display = showDisplay();
    display.plusExtraJoker({640, 400});
    driver_.advance(0.5);
    EXPECT_TRUE(table_.calls.empty());
    driver_.advance(1.5);
    EXPECT_EQ(table_.calls, Strings{"jokerLanded"});
}

}  // namespace
