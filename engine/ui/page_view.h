#pragma once
// Horizontal pages of the view's size side by side, dragged with the finger. When the finger lifts,
// the view settles on a page: the next (previous) one when the drag went farther than the scroll
// threshold to the left (right), else the page it started on. The threshold is half a page unless a
// custom one is set. The current page index changes when a move towards a page starts; the
// page-turn callback runs when the move has arrived.

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine {

class PageView : public ScrollView {
  public:
    using PageTurnCallback = std::function<void(PageView* view)>;
    static constexpr float kPageTurnSeconds = 0.3f;

    static RefPtr<PageView> create();
    bool init() override;

    // The page goes after the others, at its place in the container.
    void addPage(Node* page);
    const std::vector<Node*>& getPages() const { return pages_; }
    // The page the view shows or is moving to; -1 without pages.
    int getCurrentPageIndex() const { return currentPage_; }
    // Jumps to the page (kept within the pages there are).
    void setCurrentPageIndex(int index);
    // Moves to the page in kPageTurnSeconds.
    void scrollToPage(int index);

    // A distance of 0 or less goes back to half a page.
    void setCustomScrollThreshold(float distance) { customThreshold_ = distance; }
    float getCustomScrollThreshold() const { return customThreshold_; }
    bool isUsingCustomScrollThreshold() const { return customThreshold_ > 0; }

    void setPageTurnCallback(PageTurnCallback callback) { pageTurned_ = std::move(callback); }

  protected:
    void onTouchBegan(const Touch& touch) override;
    void onContentSizeChanged() override;
    void onDragEnded() override;
    void onScrollEnded() override;

  private:
    int clampedPage(int index) const;
    float pageX(int index) const { return -static_cast<float>(index) * getContentSize().width; }
    // Lays the pages out again after the view's size or the page list changed.
    void layOutPages();

    std::vector<Node*> pages_;  // children of the container, in page order
    int currentPage_ = -1;
    float dragStartX_ = 0;
    float customThreshold_ = 0;
    PageTurnCallback pageTurned_;
};

}  // namespace engine
