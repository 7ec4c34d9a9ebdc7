// The two reward pop-ups in a scene of their own, each over a button that stands for the screen
// beneath: what they show, how long they stay, and which taps they take from that screen.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "engine/ui/button.h"
#include "hud/display_text.h"
#include "hud/gold_tips.h"
#include "hud/prop_tips.h"
#include "tests/common/content_fixture.h"

namespace {

// Shared by both pop-ups: Tip needs a static create() and isShown(), while each show() has its own
// arguments and is left to the tests.
template <class Tip>
class TipTest : public common::testing::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        auto scene = engine::Scene::create();
        // The screen beneath: a tap that reaches it is counted.
        auto below = engine::Button::create("ui/button_green.png");
        // The same point tapScreen() taps, so a tap the tip lets go lands on this button.
        below->setPosition({640, 380});
        below->addTouchEventListener([this](engine::Ref*, engine::TouchEventType type) {
            // Ended is the one event counted, so a full press adds one and not one for each of its
            // phases.
            if (type == engine::TouchEventType::Ended) ++tapsBelow_;
        });
        scene->addChild(below);
        auto tip = Tip::create();
        ASSERT_NE(tip, nullptr);
        tip_ = tip.get();
        // Added after the button, so the tip lies above it and is offered the tap first.
        scene->addChild(tip);
        engine::Director::getInstance()->runWithScene(scene);
    }

    void tapScreen() { driver_.tapAt({640, 380}); }
    // Reads the node's own flag, not its ancestors', so it tells which icon or picture the tip
    // chose even if a parent is hidden.
    bool visible(const std::string& name) const {
        engine::Node* node = driver_.find("*/" + name);
        return node && node->isVisible();
    }

    Tip* tip_ = nullptr;
    int tapsBelow_ = 0;
    engine::TestDriver driver_;
};

using GoldTipsTest = TipTest<GoldTips>;
using PropTipsTest = TipTest<PropTips>;

// One reward and what the tip must show for it; otherIcon is the one that has to stay hidden.
struct GoldCase {
    int amount;
    bool lives;
    const char* number;
    const char* icon;
    const char* otherIcon;
};

void PrintTo(const GoldCase& c, std::ostream* out) {
    *out << c.amount << (c.lives ? " lives" : " coins");
}

class GoldTipsShows : public GoldTipsTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldTipsShows, TheAmountWithTheIconOfWhatWasGot) {
    const GoldCase& c = GetParam();
    tip_->show(c.amount, c.lives);
    driver_.advance(0.5);
    EXPECT_TRUE(tip_->isShown());
    EXPECT_EQ(displayText(driver_.find("*/text_num")), c.number);
    EXPECT_EQ(displayText(driver_.find("*/text_des")), "You have got");
    EXPECT_TRUE(visible(c.icon));
    EXPECT_FALSE(visible(c.otherIcon));
}

// 12500 pins down that a large amount is written without a thousands separator.
INSTANTIATE_TEST_SUITE_P(Rewards, GoldTipsShows,
                         ::testing::Values(GoldCase{150, false, "150", "game_gold", "game_heart"},
                                           GoldCase{12500, false, "12500", "game_gold", "game_heart"},
                                           GoldCase{3, true, "3", "game_heart", "game_gold"}));

TEST_F(GoldTipsTest, StaysTwoSecondsSwallowingEveryTapThenLetsGo) {
    tip_->show(150, false);
    driver_.advance(0.3);
    tapScreen();  // during the opening
    driver_.advance(1.5);
    // 1.8 s after show, shortly before the two seconds run out.
    tapScreen();  // resting, past the opening
    EXPECT_TRUE(tip_->isShown());
    EXPECT_EQ(tapsBelow_, 0);

    driver_.advance(0.3);  // 2.1 s
    EXPECT_FALSE(tip_->isShown());
    // The tip is still closing here: isShown() is already false although the node is hidden later,
    // so the tap must reach the button.
    tapScreen();  // the closing lets go at once
    EXPECT_EQ(tapsBelow_, 1);
    driver_.advance(0.5);
    EXPECT_FALSE(tip_->isVisible());
}

TEST_F(GoldTipsTest, ASecondShowReplacesTheTipAndStartsItsTwoSecondsAgain) {
    tip_->show(150, false);
    driver_.advance(1.5);
    // Switches from coins to lives, so the first icon has to be hidden as well as the second
    // shown.
    tip_->show(2, true);
    driver_.advance(1.5);  // 3 s after the first, 1.5 s after the second
    // The first show's two seconds ended at 2.0 s, so a timer left over from it would have closed
    // the tip by now.
    EXPECT_TRUE(tip_->isShown());
    EXPECT_EQ(displayText(driver_.find("*/text_num")), "2");
    EXPECT_TRUE(visible("game_heart"));
    EXPECT_FALSE(visible("game_gold"));
    // 2.1 s after the second show, just past its own two seconds.
    driver_.advance(0.6);
    EXPECT_FALSE(tip_->isShown());
}

struct PackCase {
    int pack;
    const char* picture;  // null: nothing shown
    const char* multiplier;
};

void PrintTo(const PackCase& c, std::ostream* out) {
    *out << "pack " << c.pack;
}

class PropTipsShows : public PropTipsTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(PropTipsShows, OnlyThePackBoughtWithItsMultiplier) {
    const PackCase& c = GetParam();
    // Leaves 10_undo and x10 showing, so a show() that only turned nodes on would fail for the
    // other packs.
    tip_->show(PropTips::kUndo10);  // whatever showed before must go
    tip_->show(c.pack);
    driver_.advance(0.6);
    EXPECT_TRUE(tip_->isShown());
    const char* nodes[] = {"3_jokers", "10_jokers", "3_reshfuffles", "10_reshfuffles", "3_undo", "10_undo",
                           "x3",       "x10"};
    for (const char* node : nodes) {
        // The null test comes first because comparing a std::string with a null pointer is
        // undefined. With both fields null, every node is expected hidden.
        const bool expected = (c.picture && std::string(node) == c.picture) ||
                              (c.multiplier && std::string(node) == c.multiplier);
        EXPECT_EQ(visible(node), expected) << node;
    }
}

// Packs 1 to 3 pair with x3 and 4 to 6 with x10. 0 and 7 lie just outside the range: the tip still
// opens, but with no picture or multiplier.
INSTANTIATE_TEST_SUITE_P(Packs, PropTipsShows,
                         ::testing::Values(PackCase{1, "3_jokers", "x3"}, PackCase{2, "3_reshfuffles", "x3"},
                                           PackCase{3, "3_undo", "x3"}, PackCase{4, "10_jokers", "x10"},
                                           PackCase{5, "10_reshfuffles", "x10"},
                                           PackCase{6, "10_undo", "x10"}, PackCase{0, nullptr, nullptr},
                                           PackCase{7, nullptr, nullptr}));

struct PropTapCase {
    double tapAfter;  // seconds after show
    bool closes;
};

void PrintTo(const PropTapCase& c, std::ostream* out) {
    *out << "tap after " << c.tapAfter << " s";
}

class PropTipsTap : public PropTipsTest, public ::testing::WithParamInterface<PropTapCase> {};

// The pack needs its first 30 frames (half a second) to appear; a tap before that is swallowed and
// does nothing, a later one closes the tip. Neither reaches the screen beneath.
TEST_P(PropTipsTap, ClosesTheTipOnlyOnceThePackHasAppeared) {
    const PropTapCase& c = GetParam();
    tip_->show(PropTips::kJokers3);
    driver_.advance(c.tapAfter);
    tapScreen();
    // An early tap must leave the tip open, so the expectation is the reverse of closes.
    EXPECT_EQ(tip_->isShown(), !c.closes);
    EXPECT_EQ(tapsBelow_, 0);
}

// 0.45 s is frame 27 and 0.55 s is frame 33, close on either side of frame 30.
INSTANTIATE_TEST_SUITE_P(Times, PropTipsTap,
                         ::testing::Values(PropTapCase{0.05, false}, PropTapCase{0.45, false},
                                           PropTapCase{0.55, true}, PropTapCase{2.0, true}));

TEST_F(PropTipsTest, ClosesByItselfAtTheEndOfItsPlayAndThenLetsTapsThrough) {
    tip_->show(PropTips::kUndo10);
    // Long past the first 30 frames and with no tap made, so the tip is closable yet still open.
    driver_.advance(2.5);  // frame 150
    EXPECT_TRUE(tip_->isShown());
    EXPECT_TRUE(tip_->isClosable());
    driver_.advance(0.2);  // frame 162: closing
    EXPECT_FALSE(tip_->isShown());
    // Closing takes closability away at once, before the node is hidden.
    EXPECT_FALSE(tip_->isClosable());
    driver_.advance(0.5);
    EXPECT_FALSE(tip_->isVisible());
    // Tapped only after the tip is hidden, so the single count shows that it no longer holds
    // touches.
    tapScreen();
    EXPECT_EQ(tapsBelow_, 1);
}

TEST_F(PropTipsTest, AShowAfterAnEarlyCloseStartsOverUnclosable) {
    tip_->show(PropTips::kJokers3);
    driver_.advance(1.0);
    // 60 frames in, the pack has appeared, so this tap starts the closing.
    tapScreen();
    // Called with no time passed, while the first tip is still closing. The closing must not carry
    // on and hide the new one.
    tip_->show(PropTips::kReshuffles3);
    driver_.advance(0.2);
    // Frame 12 of the second show. If closability had survived from the first, this tap would
    // close the tip.
    tapScreen();
    EXPECT_TRUE(tip_->isShown());
    EXPECT_FALSE(tip_->isClosable());
}

}  // namespace
