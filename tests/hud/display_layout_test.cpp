// What a player must be able to read on the head-up display while playing: the level number beside
// the score, the undo price on its button, the turnover counter's sign, and the waste card's corner
// index when a match on it sends its points up.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_atlas.h"
#include "hud/game_ui_layer.h"
#include "tests/common/content_fixture.h"
#include "tests/hud/display_fixture.h"

namespace {

class DisplayLayoutTest : public hud::testing::GameUILayerTest {
  protected:
    GameUILayer& showDisplay(int level, bool offersTurnovers = false) {
        GameUISetup setup;
        setup.level = level;
        setup.starScores = {10, 20, 30};
        setup.offersTurnovers = offersTurnovers;
        GameUILayer& display = GameUILayerTest::showDisplay(setup);
        driver_.advance(0.1);
        return display;
    }

    engine::Node& node(const std::string& name) const {
        engine::Node* found = driver_.find("*/" + name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : *placeholder_;
    }
    engine::Rect box(const std::string& name) const { return node(name).getWorldBoundingBox(); }

    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
               inner.maxY() <= outer.maxY();
    }

    engine::RefPtr<engine::Node> placeholder_ = engine::Node::create();
};

class LevelNumberTest : public DisplayLayoutTest, public ::testing::WithParamInterface<int> {};

// Digits a hair apart read as one number: "100" against "0000" reads "1000000".
constexpr float kClearance = 12;

TEST_P(LevelNumberTest, StaysClearOfTheWordLevelAndOfTheScore) {
    showDisplay(GetParam());
    const engine::Rect level = box("num_level");
    const engine::Rect score = box("num_score");
    EXPECT_GE(level.minX(), box("text_level").maxX());
    EXPECT_GE(score.minX() - level.maxX(), kClearance);
    EXPECT_GE(box("bar_track").minX() - score.maxX(), kClearance);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelNumberTest, ::testing::Values(1, 9, 10, 100, 188, 220));

TEST_F(DisplayLayoutTest, TheUndoPriceLiesOnItsButtonBesideTheTitle) {
    GameUILayer& display = showDisplay(12);
    for (int price : {20, 50}) {
        display.showUndoButton(0, price);
        const engine::Rect button = box("btn_undo");
        for (const char* part : {"sprite_coins", "num_coins"}) {
            EXPECT_TRUE(node(part).isVisible()) << part;
            EXPECT_TRUE(inside(box(part), button)) << part << " at price " << price;
        }
        auto* undo = dynamic_cast<engine::Button*>(&node("btn_undo"));
        ASSERT_TRUE(undo && undo->getTitleRenderer());
        const engine::Rect title = undo->getTitleRenderer()->getWorldBoundingBox();
        EXPECT_FALSE(title.intersectsRect(box("num_coins")));
        EXPECT_FALSE(title.intersectsRect(box("sprite_coins")));
    }
    // With free undos again the price goes and the title takes the middle of the button back.
    display.showUndoButton(2, 30);
    auto* undo = dynamic_cast<engine::Button*>(&node("btn_undo"));
    ASSERT_TRUE(undo && undo->getTitleRenderer());
    const engine::Rect button = box("btn_undo");
    const engine::Rect title = undo->getTitleRenderer()->getWorldBoundingBox();
    EXPECT_FALSE(node("num_coins").isVisible());
    EXPECT_FLOAT_EQ(title.minY() + title.size.height / 2, button.minY() + button.size.height / 2);
}

struct TurnoverCase {
    int left;
    bool offersTurnovers;
    bool sign;    // the turnover sign is shown...
    bool dimmed;  // ...dimmed, as spent
    bool addMark;
};

void PrintTo(const TurnoverCase& c, std::ostream* out) {
    *out << c.left << " left" << (c.offersTurnovers ? ", more offered" : "");
}

class TurnoverCounterTest : public DisplayLayoutTest, public ::testing::WithParamInterface<TurnoverCase> {};

// A bare number beside the stock says nothing; at 0 the sign stays, dimmed, unless the add mark
// offers more turnovers in its place.
TEST_P(TurnoverCounterTest, SaysWhatItCountsAtEveryCount) {
    const TurnoverCase& c = GetParam();
    GameUILayer& display = showDisplay(12, c.offersTurnovers);
    display.changeRefreshNum(1);
    display.changeRefreshNum(c.left);
    EXPECT_EQ(node("sprite_left_turn").isVisible(), c.sign);
    if (c.sign) {
        EXPECT_EQ(node("sprite_left_turn").getOpacity() < 255, c.dimmed);
    }
    EXPECT_EQ(node("sprite_left_add").isVisible(), c.addMark);
}

INSTANTIATE_TEST_SUITE_P(Counts, TurnoverCounterTest,
                         ::testing::Values(TurnoverCase{3, false, true, false, false},
                                           TurnoverCase{0, false, true, true, false},
                                           TurnoverCase{2, true, true, false, false},
                                           TurnoverCase{0, true, false, false, true}));

// The number and the chain word pause where they were born, a second or so: on a pile card that is
// above the pile, so that the card's corner index stays readable.
TEST_F(DisplayLayoutTest, PointsOfAMatchOnTheWastePauseAboveThePiles) {
    GameUILayer& display = showDisplay(12);
    std::set<const engine::Node*> earlier;
    for (const auto& child : display.getChildren()) earlier.insert(child.get());
    display.addScore(display.wastePosition(), 10, 1, false, {10, 1});
    // The chain word: the one sprite the points brought (the display's children are kept in depth
    // order, so it need not be the last).
    const engine::Node* word = nullptr;
    for (const auto& child : display.getChildren()) {
        if (!earlier.count(child.get()) && dynamic_cast<const engine::Sprite*>(child.get())) word = child.get();
    }
    ASSERT_NE(word, nullptr);
    const engine::TextAtlas* number = nullptr;
    for (const auto& child : display.getChildren()) {
        auto* atlas = dynamic_cast<const engine::TextAtlas*>(child.get());
        if (atlas && atlas->getString() == "10" && atlas->getOpacity() == 255) number = atlas;
    }
    ASSERT_NE(number, nullptr);

    const engine::Rect waste = box("sprite_mid_back");
    for (double pause : {0.65, 0.95}) {
        driver_.advance(pause - (pause > 0.7 ? 0.65 : 0.0));
        EXPECT_FALSE(number->getWorldBoundingBox().intersectsRect(waste)) << pause << " s";
        EXPECT_FALSE(word->getWorldBoundingBox().intersectsRect(waste)) << pause << " s";
    }
}

TEST_F(DisplayLayoutTest, PointsOfAMatchOnTheTablePauseJustAboveTheirCard) {
    GameUILayer& display = showDisplay(12);
    display.addScore({640, 400}, 10, 0, false, {10, 0});
    const engine::TextAtlas* number = nullptr;
    for (const auto& child : display.getChildren()) {
        auto* atlas = dynamic_cast<const engine::TextAtlas*>(child.get());
        if (atlas && atlas->getString() == "10" && atlas->getOpacity() == 255) number = atlas;
    }
    ASSERT_NE(number, nullptr);
    driver_.advance(0.8);
    EXPECT_FLOAT_EQ(number->getPosition().y, 415);
}

}  // namespace
