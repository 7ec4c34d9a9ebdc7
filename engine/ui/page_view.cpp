/*
 * Lays pages side by side in the scroll view's inner container and moves that container to show
 * one. A drag is measured from where the container stood at the touch; its end picks a page, and
 * scrollToPage starts the move.
 */
#include "engine/ui/page_view.h"

#include <algorithm>

namespace engine {

RefPtr<PageView> PageView::create() {
    return makeRef<PageView>();
}

bool PageView::init() {
    ScrollView::init();
    setDirection(Direction::Horizontal);
    return true;
}

void PageView::addPage(Node* page) {
    if (!page) return;
    getInnerContainer()->addChild(page);
    pages_.push_back(page);
    if (currentPage_ < 0) currentPage_ = 0;
    layOutPages();
}

void PageView::layOutPages() {
    Size view = getContentSize();
    // pageX is the container's offset, so a page sits at its negative. At width 400, page 2 lies
    // at 800 and shows when the container is at -800.
    for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->setPosition(-pageX(static_cast<int>(i)), 0);
    setInnerContainerSize({view.width * static_cast<float>(pages_.size()), view.height});
    if (currentPage_ >= 0) setInnerContainerPosition({pageX(currentPage_), 0});
}

void PageView::onContentSizeChanged() {
    ScrollView::onContentSizeChanged();
    // The size can change before the container exists.
    if (getInnerContainer()) layOutPages();
}

int PageView::clampedPage(int index) const {
    return pages_.empty() ? -1 : std::clamp(index, 0, static_cast<int>(pages_.size()) - 1);
}

void PageView::setCurrentPageIndex(int index) {
    currentPage_ = clampedPage(index);
    if (currentPage_ >= 0) setInnerContainerPosition({pageX(currentPage_), 0});
}

void PageView::scrollToPage(int index) {
    currentPage_ = clampedPage(index);
    if (currentPage_ >= 0) scrollTo({pageX(currentPage_), 0}, kPageTurnSeconds);
}

void PageView::onTouchBegan(const Touch& touch) {
    ScrollView::onTouchBegan(touch);
    dragStartX_ = getInnerContainerPosition().x;
}

void PageView::onDragEnded() {
    float dragged = dragStartX_ - getInnerContainerPosition().x;  // > 0: towards the next page
    float threshold = isUsingCustomScrollThreshold() ? customThreshold_ : getContentSize().width / 2;
    int page = currentPage_;
    // At width 400 without a custom threshold, a drag of 201 turns the page and one of exactly 200
    // does not. Beyond either end, scrollToPage clamps the index.
    if (dragged > threshold) ++page;
    if (dragged < -threshold) --page;
    scrollToPage(page);
}

void PageView::onScrollEnded() {
    if (pageTurned_) {
        PageTurnCallback callback = pageTurned_;  // the callback may replace itself
        callback(this);
    }
}

}  // namespace engine
