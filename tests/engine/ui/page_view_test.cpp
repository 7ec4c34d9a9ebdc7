/*
 * Checks how a paged view turns, settles and reports its pages, and how the scroll view keeps its
 * content in place. The fixture builds three pages of 400 x 300, so page n is shown when the inner
 * container is at x = -400 n. Tests move it by finger or by call, advance the clock until the move
 * has settled, then compare the position with the current index. Turns told by the callback are
 * collected in turns_.
 */
#include "engine/ui/page_view.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/touch_script.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

class PageViewTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        RefPtr<PageView> view = PageView::create();
        view_ = view.get();
        view_->setContentSize({400, 300});
        view_->setPosition(100, 100);
        for (int i = 0; i < 3; ++i) {
            RefPtr<Node> page = Node::create();
            page->setName("page" + std::to_string(i));
            view_->addPage(page);
        }
        view_->setPageTurnCallback([this](PageView* view) { turns_.push_back(view->getCurrentPageIndex()); });
        // The local RefPtr holds the view until the scene takes it over here; view_ itself owns
        // nothing.
        scene_->addChild(view_);
    }

    // A drag across the view's middle by dx, then the settling move.
    void drag(float dx) {
        Finger finger({300, 250});
        ASSERT_TRUE(finger.down());
        finger.dragTo({300 + dx, 250});
        finger.up();
        // The extra 0.05 s makes sure that the settling move has ended before a test looks at the
        // position.
        advance(PageView::kPageTurnSeconds + 0.05);
    }
    float shownX() const { return view_->getInnerContainerPosition().x; }

    PageView* view_ = nullptr;
    std::vector<int> turns_;
};

TEST_F(PageViewTest, PagesLieSideBySideAndAreFoundByName) {
    ASSERT_EQ(view_->getPages().size(), 3u);
    EXPECT_EQ(view_->getPages()[2]->getPosition(), Vec2(800, 0));
    EXPECT_EQ(view_->getInnerContainerSize(), Size(1200, 300));
    EXPECT_EQ(view_->getChildByName("page1"), view_->getPages()[1]);
    EXPECT_EQ(view_->findByPath("page1"), view_->getPages()[1]);
    EXPECT_EQ(view_->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, ADragPastHalfAPageTurnsIt) {
    // The cases build on each other, each starting from the page the last one left. Half a page is
    // 200, so -150 springs back and -250 turns. The fourth case finds no page after the last and
    // stays on 2, and 210 goes back to 1.
    const std::pair<float, int> cases[] = {{-150, 0}, {-250, 1}, {-250, 2}, {-250, 2}, {150, 2}, {210, 1}};
    for (auto [dx, page] : cases) {
        drag(dx);
        EXPECT_EQ(view_->getCurrentPageIndex(), page) << dx;
        EXPECT_FLOAT_EQ(shownX(), -400.0f * page) << dx;
    }
}

TEST_F(PageViewTest, ACustomThresholdTurnsThePageSooner) {
    view_->setCustomScrollThreshold(100);
    drag(-90);
    EXPECT_EQ(view_->getCurrentPageIndex(), 0);
    drag(-110);
    EXPECT_EQ(view_->getCurrentPageIndex(), 1);
    drag(110);
    EXPECT_EQ(view_->getCurrentPageIndex(), 0);
    // A threshold of 0 means the default again, 200 here, so the drag of 110 that has just turned
    // a page no longer does.
    view_->setCustomScrollThreshold(0);
    drag(-110);
    EXPECT_EQ(view_->getCurrentPageIndex(), 0) << "back to half a page";
}

TEST_F(PageViewTest, TheContentFollowsTheFingerWithinThePages) {
    Finger finger({300, 250});
    finger.down();
    finger.dragTo({240, 280});
    EXPECT_FLOAT_EQ(shownX(), -60);
    EXPECT_FLOAT_EQ(view_->getInnerContainerPosition().y, 0) << "pages only move sideways";
    // From x 300 to 400 the finger asks for +100, but the position stops at 0.
    finger.dragTo({400, 280});
    EXPECT_FLOAT_EQ(shownX(), 0) << "nothing before the first page";
    finger.up();
}

TEST_F(PageViewTest, ScrollingToAPageMovesThereShortlyAndThenTellsTheTurn) {
    view_->scrollToPage(2);
    EXPECT_EQ(view_->getCurrentPageIndex(), 2) << "the index changes as the move starts";
    advance(PageView::kPageTurnSeconds / 2);
    EXPECT_LT(shownX(), 0);
    EXPECT_GT(shownX(), -800);
    // The callback waits for the move to arrive, although the index has already changed.
    EXPECT_TRUE(turns_.empty());
    advance(PageView::kPageTurnSeconds / 2 + 0.02);
    EXPECT_FLOAT_EQ(shownX(), -800);
    // With braces this is a list holding the one number 2, not two elements.
    EXPECT_EQ(turns_, std::vector{2});

    // There is no page 7, so the call changes nothing.
    view_->scrollToPage(7);
    EXPECT_EQ(view_->getCurrentPageIndex(), 2);
    // Unlike scrollToPage(), this takes effect at once, without any time passing.
    view_->setCurrentPageIndex(1);
    EXPECT_FLOAT_EQ(shownX(), -400);
}

TEST_F(PageViewTest, AFingerStopsARunningTurn) {
    view_->scrollToPage(1);
    advance(0.1);
    Finger finger({300, 250});
    finger.down();
    float held = shownX();
    advance(0.5);
    EXPECT_FLOAT_EQ(shownX(), held);
    finger.up();
    advance(PageView::kPageTurnSeconds + 0.05);
    EXPECT_FLOAT_EQ(shownX(), -400) << "the lift settles on the page the move was going to";
}

TEST(ScrollViewTest, TheInnerContainerIsKeptCoveringTheView) {
    RefPtr<ScrollView> view = ScrollView::create();
    view->setContentSize({200, 100});
    view->setInnerContainerSize({150, 400});
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 400)) << "at least the view";
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300)) << "the top is shown first";
    // The container may lie between (0, -300) and (0, 0): it is as wide as the view, and 100 - 400
    // = -300. Positions outside are moved to the nearest allowed one, each axis by itself.
    const std::pair<Vec2, Vec2> cases[] = {
        {{0, -100}, {0, -100}}, {{0, 50}, {0, 0}}, {{0, -500}, {0, -300}}, {{-20, -10}, {0, -10}}};
    for (auto [asked, kept] : cases) {
        view->setInnerContainerPosition(asked);
        EXPECT_EQ(view->getInnerContainerPosition(), kept) << asked.x << ", " << asked.y;
    }
}

}  // namespace
}  // namespace engine::test
