/*
 * Drives buttons with scripted fingers and checks which touch events reach their listeners and how
 * the buttons look meanwhile. The buttons made by addButton() write to one shared list, events_,
 * so a test that plays several touches clears it in between. down() tells whether anything took
 * the touch, which is how touches that pass through are seen. Some tests put a button inside a
 * scroll view, where dragging and clipping decide what the button gets.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/touch_script.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

using Type = TouchEventType;

class ButtonTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        writeImage("btn.png", 100, 50);
        writeImage("btn_down.png", 100, 50);
        writeImage("btn_off.png", 100, 50);
        button_ = addButton(scene_, {200, 100});  // covers x 150..250, y 75..125
    }

    // A button that records its events in events_.
    Button* addButton(Node* parent, Vec2 position) {
        RefPtr<Button> button = Button::create("btn.png", "btn_down.png", "btn_off.png");
        button->setPosition(position);
        // The events carry no sender, so with two buttons only the number of entries tells how
        // many of them were reached.
        button->addTouchEventListener([this](Ref*, Type type) { events_.push_back(type); });
        parent->addChild(button);
        // The parent holds the button from here on; the returned pointer is valid as long as the
        // button stays in the tree.
        return button.get();
    }

    Button* button_ = nullptr;
    std::vector<Type> events_;
};

TEST_F(ButtonTest, ATapOnTheButtonBeginsAndEnds) {
    EXPECT_EQ(button_->getContentSize(), Size(100, 50));
    Finger finger({160, 80});
    ASSERT_TRUE(finger.down());
    EXPECT_TRUE(button_->isHighlighted());
    EXPECT_EQ(button_->getCurrentTexture()->getName(), "btn_down.png");
    finger.moveTo({240, 120});
    finger.up();
    EXPECT_EQ(events_, (std::vector{Type::Began, Type::Moved, Type::Ended}));
    EXPECT_EQ(button_->getCurrentTexture()->getName(), "btn.png");
}

TEST_F(ButtonTest, ATouchThatLiftsOffTheButtonIsCancelled) {
    Finger finger({200, 100});
    finger.down();
    // The right edge is at x 250, so 300 is outside. Leaving drops the highlight at once, but
    // Cancelled comes only with the lift.
    finger.moveTo({300, 100});
    EXPECT_FALSE(button_->isHighlighted());
    finger.up();
    EXPECT_EQ(events_, (std::vector{Type::Began, Type::Moved, Type::Cancelled}));

    events_.clear();
    Finger back({200, 100}, 2);
    back.down();
    back.moveTo({300, 100});
    back.moveTo({210, 110});
    EXPECT_TRUE(button_->isHighlighted()) << "coming back over the button holds it again";
    back.up();
    EXPECT_EQ(events_.back(), Type::Ended);

    events_.clear();
    Finger lost({200, 100}, 3);
    lost.down();
    // The finger is still over the button here: a cancelled touch ends as Cancelled wherever it
    // is.
    lost.cancel();
    EXPECT_EQ(events_, (std::vector{Type::Began, Type::Cancelled}));
}

TEST_F(ButtonTest, TouchesBesideOrOnADisabledButtonPassThrough) {
    // Both points miss by one unit: the button starts at x 150 and ends at y 125.
    EXPECT_FALSE(Finger({149, 100}).down());
    EXPECT_FALSE(Finger({200, 126}).down());

    button_->setEnabled(false);
    EXPECT_EQ(button_->getCurrentTexture()->getName(), "btn_off.png");
    Finger finger({200, 100});
    EXPECT_FALSE(finger.down());
    finger.up();
    // From here one obstacle is exchanged for another: first touch is off on an enabled button,
    // then touch is on but the button is hidden. Each must turn the touch away by itself.
    button_->setEnabled(true);
    button_->setTouchEnabled(false);
    EXPECT_FALSE(Finger({200, 100}).down());
    button_->setVisible(false);
    button_->setTouchEnabled(true);
    EXPECT_FALSE(Finger({200, 100}).down());
    EXPECT_TRUE(events_.empty());
}

TEST_F(ButtonTest, SwallowingKeepsTheTouchFromWhatIsBehind) {
    // It covers x 170..270, so the two buttons share 170..250 and a touch at x 200 lies on both.
    Button* front = addButton(scene_, {220, 100});  // added later: in front, overlapping
    Finger({200, 100}).down();
    EXPECT_EQ(events_, (std::vector{Type::Began})) << "only the front button";

    events_.clear();
    front->setSwallowTouches(false);
    Finger({200, 100}, 2).down();
    EXPECT_EQ(events_, (std::vector{Type::Began, Type::Began}));
}

TEST_F(ButtonTest, ADragOfTheViewAroundIsNoTap) {
    RefPtr<ScrollView> view = ScrollView::create();
    view->setContentSize({400, 200});
    view->setInnerContainerSize({400, 600});
    scene_->addChild(view);
    Button* inside = addButton(view->getInnerContainer(), {200, 500});
    // Without this the button would keep the touch to itself and the view behind it could not
    // start a drag.
    inside->setSwallowTouches(false);
    Vec2 onButton = inside->getWorldPosition();
    // The content is 600 high in a view of 200, so showing its top shifts it down by 400: 500 -
    // 400 = 100.
    ASSERT_EQ(onButton, Vec2(200, 100)) << "the view shows the top of its content";

    Finger drag(onButton);
    ASSERT_TRUE(drag.down());
    drag.dragTo(onButton + Vec2(0, 30));
    EXPECT_TRUE(view->isDragging());
    drag.dragTo(onButton);  // back over the button, but it was a drag
    drag.up();
    EXPECT_EQ(events_.front(), Type::Began);
    EXPECT_EQ(events_.back(), Type::Cancelled);
    EXPECT_FALSE(view->isDragging());

    events_.clear();
    Finger tap(onButton + Vec2(0, 5), 2);
    tap.down();
    // The finger moves by (3, -5), just under 6 units, which still counts as a tap.
    tap.moveTo(onButton + Vec2(3, 0));  // a finger never holds quite still
    tap.up();
    EXPECT_EQ(events_.back(), Type::Ended);
}

TEST_F(ButtonTest, APartScrolledOutOfItsViewCannotBeHit) {
    RefPtr<ScrollView> view = ScrollView::create();
    view->setContentSize({400, 100});
    view->setPosition(0, 300);
    scene_->addChild(view);
    // The button's centre is on the view's lower edge at y 300, so it covers y 275..325 and only
    // 300..325 lies inside the view.
    Button* half = addButton(view->getInnerContainer(), {200, 0});  // its lower half is below the view
    EXPECT_TRUE(half->hitTest({200, 310}));
    EXPECT_FALSE(half->hitTest({200, 290}));
    view->setClippingEnabled(false);
    EXPECT_TRUE(half->hitTest({200, 290}));
}

TEST_F(ButtonTest, ATitleSitsInTheMiddle) {
    // The renderer does not exist until a title is set. It is then placed at half the button's
    // size, 100 x 50, which gives (50, 25).
    EXPECT_EQ(button_->getTitleRenderer(), nullptr);
    button_->setTitleText("Play");
    button_->setTitleFontSize(24);
    ASSERT_NE(button_->getTitleRenderer(), nullptr);
    EXPECT_EQ(button_->getTitleText(), "Play");
    EXPECT_EQ(button_->getTitleRenderer()->getPosition(), Vec2(50, 25));
    EXPECT_EQ(button_->getTitleRenderer()->getFontSize(), 24);
}

TEST_F(ButtonTest, MissingImagesLeaveTheButtonWithTheSizeItIsGiven) {
    RefPtr<Button> button = Button::create("absent.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getCurrentTexture(), nullptr);
    // With no texture to take a size from, this size makes the touch area: x 560..640 and y
    // 380..420 around the position below.
    button->setContentSize({80, 40});
    button->setPosition(600, 400);
    scene_->addChild(button);
    EXPECT_TRUE(Finger({600, 400}).down());
}

}  // namespace
}  // namespace engine::test
