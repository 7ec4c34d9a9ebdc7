// The map's pages of level buttons and the page points under them.

#include <algorithm>
#include <string>

#include "common/base/clock.h"
#include "common/button_feedback.h"
#include "common/goods_store.h"
#include "common/level_stars.h"
#include "common/load_skeleton.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/log.h"
#include "engine/studio/cs_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/skeleton_animation.h"
#include "hud/display_text.h"
#include "level/hard_levels.h"
#include "map/level_layer.h"

namespace {

constexpr engine::Vec2 kPagesPosition{0, 100};
constexpr engine::Size kPageSize{1280, 540};
// A page turns once the finger has carried it this far; a shorter drag springs back.
constexpr float kPageTurnDistance = 100;
constexpr int kItemOrder = 2;

// The hard test comes first, so a hard level takes the one hard file whatever its digits. Other
// levels go by digit count: 7 uses the _0 file, 42 the _1 file and 100 the _2 file.
const char* itemFile(int level) {
    if (level::isHardLevel(level)) return "node_level_item_hard.csb";
    if (level < 10) return "node_level_item_0.csb";
    if (level < 100) return "node_level_item_1.csb";
    return "node_level_item_2.csb";
}

// Three digits take the room of two.
float numberScale(int level) {
    if (level < 10) return 1.0f;
    if (level < 100) return 0.8f;
    return 0.6f;
}

// The light that shows the player where to go on, behind the current level's button.
void addLevelLight(engine::Node* item, engine::Node* button) {
    // The light is an extra: with no skeleton data or no animation the item simply goes without
    // it.
    auto data = common::LoadSkeleton::getInstance()->GetSkeletonData(
        "skeleton/", "skeleton_level_light2.json", "skeleton_level_light2.atlas");
    if (!data) return;
    auto light = engine::SkeletonAnimation::createWithData(data);
    if (!light) return;
    light->setName("level_light");
    // Light and button are both children of the item, so the button's position can be copied as it
    // is.
    light->setPosition(button->getPosition());
    light->setAnimation(0, "level_light", true);
    item->addChild(light, -1);
}

}  // namespace

// Measures the grid from sample nodes placed in the scene, then walks all levels once, filling
// pages row by row. If one of the four nodes is missing, no pages are built. The page points, the
// arrow keys and currentPage() work through pages_, so this has to come before them.
void LevelLayer::buildPages() {
    engine::Node* container = find("node_pages");
    engine::Node* first = find("node_item1");
    engine::Node* second = find("node_item2");
    engine::Node* below = find("node_item3");
    if (!container || !first || !second || !below) return;
    auto view = engine::PageView::create();
    pages_ = view.get();
    view->setName("page_view");
    view->setContentSize(kPageSize);
    view->setPosition(kPagesPosition);
    view->setCustomScrollThreshold(kPageTurnDistance);
    container->addChild(view);

    const engine::Vec2 origin = first->getWorldPosition();
    // Only the steps between cells are taken: dx from the first sample to the second, dy from the
    // first down to the third. World y grows upwards, so dy is positive and is subtracted for the
    // next row.
    const float dx = second->getWorldPosition().x - origin.x;
    const float dy = origin.y - below->getWorldPosition().y;
    engine::Node* page = nullptr;
    engine::Vec2 pageOffset;
    engine::Vec2 cell = origin;
    for (int level = 1; level <= common::kLevelCount; ++level) {
        // Levels count from 1, so the remainder is 1 at the first level of each page. Level 1
        // therefore makes a page before the first item needs one.
        if (level % levelmap::kLevelsPerPage == 1) {
            auto made = engine::Node::create();
            made->setContentSize(kPageSize);
            // The name takes the number of pages before this one is added, so names start at
            // page_0.
            made->setName("page_" + std::to_string(pages_->getPages().size()));
            page = made.get();
            // The page joins the view before its position is read and points are converted into
            // its space. For instance, a cell 300 from the view's left edge converts to -980 on a
            // page standing at 1280; adding the page's position gives 300 again, the same spot as
            // on the first page.
            pages_->addPage(page);
            // Pages lie side by side; each holds its grid where the first page does.
            pageOffset = page->getPosition();
            cell = origin;
        }
        // The grid is drawn in the scene's space; every page sits where the view shows it.
        addLevelItem(page, level, page->convertToNodeSpace(cell) + pageOffset);
        cell.x += dx;
        // After the last level of a row the cell returns to the left and drops one row. A drop
        // after a page's last level does no harm, since the next page starts again at the origin.
        if (level % levelmap::kLevelsPerRow == 0) {
            cell.x = origin.x;
            cell.y -= dy;
        }
    }
}

// An item whose file does not load leaves its slot empty; buildPages steps on to the next cell
// regardless.
void LevelLayer::addLevelItem(engine::Node* page, int level, engine::Vec2 cell) {
    engine::RefPtr<engine::Node> item = engine::CSLoader::createNode(itemFile(level));
    if (!item) return;
    item->setName("level_" + std::to_string(level));
    item->setPosition(cell);
    page->addChild(item, kItemOrder);
    showItemState(item.get(), level);
}

// Sets up an item from the player's progress: light, stars, lock, number and, for an open level,
// the touch handler. Child nodes are optional except the button, without which nothing is done.
// The light is added on each call for the current level, not looked up first.
void LevelLayer::showItemState(engine::Node* item, int level) {
    auto* button = dynamic_cast<engine::Button*>(item->getChildByName("btn_level"));
    if (!button) return;
    button->setTag(level);
    // The page view must still hear the finger that drags a page by its buttons.
    button->setSwallowTouches(false);
    if (level == map_.currentLevel()) addLevelLight(item, button);

    // The current level itself is open: with 12 as the current level, 12 can be played and 13
    // shows its lock. A locked level counts as having no stars.
    const bool open = level <= map_.currentLevel();
    const int stars = open ? common::levelStars(level) : 0;
    const char* kStars[] = {"game_level_star", "game_level_star1", "game_level_star2"};
    for (int k = 0; k < 3; ++k) {
        // With two stars, k = 0 and k = 1 pass and the third star stays hidden.
        if (engine::Node* star = button->getChildByName(kStars[k])) star->setVisible(stars > k);
    }
    if (engine::Node* lock = button->getChildByName("sprite_lock")) lock->setVisible(!open);
    engine::Node* number = button->getChildByName("num");
    if (number) {
        number->setVisible(open);
        number->setScale(numberScale(level));
        setDisplayText(number, std::to_string(level));
    }
    // A locked level gets no listener, so pressing it does nothing. What it shows has to be set
    // above this line.
    if (!open) return;
    // The press tints the button, and both ways a touch can finish restore its colour. Only Ended
    // goes on to choose the level; a cancelled touch must not open anything.
    button->addTouchEventListener([this, button, level](engine::Ref*, engine::TouchEventType type) {
        switch (type) {
            case engine::TouchEventType::Began:
                button->setColor({213, 213, 213});
                onBtnLevelTouch(button, level, true);
                break;
            case engine::TouchEventType::Ended:
                button->setColor(engine::kWhite);
                onBtnLevelTouch(button, level, false);
                break;
            case engine::TouchEventType::Cancelled:
                button->setColor(engine::kWhite);
                break;
            case engine::TouchEventType::Moved:
                break;
        }
    });
}

// A button that travelled with its page was dragged, not chosen.
void LevelLayer::onBtnLevelTouch(engine::Node* button, int level, bool began) {
    // The world position is kept because a drag moves the page, while the button's place within
    // its item stays the same.
    if (began) {
        touchedButtonAt_ = button->getWorldPosition();
        return;
    }
    // A drag only turns the page, with or without lives.
    if (levelmap::wasDragged(touchedButtonAt_, button->getWorldPosition())) return;
    // From here the press counts as a tap, so the click sounds both for the offer of lives and for
    // the target panel.
    common::playSoundEffect("sound/Button");
    if (common::playerGoods().lives().current(common::getTimeSec()) == 0) {
        showBuyLives();
        return;
    }
    showTargetNode(level);
}

// Node names count from 1 and the view's pages from 0: btn_page_index1 scrolls to page 0. A point
// missing from the scene is skipped without shifting the others.
void LevelLayer::buildPagePoints() {
    for (int k = 1; k <= levelmap::kPageCount; ++k) {
        const int page = k - 1;
        engine::Node* point = find("btn_page_index" + std::to_string(k));
        if (!point) continue;
        point->setTag(page);
        onButtonTapped(point, [this, page] {
            common::playSoundEffect("sound/Button");
            pages_->scrollToPage(page);
        });
    }
    for (const char* hidden : {"btn_page_current_start", "btn_page_current_end"}) {
        if (engine::Node* node = find(hidden)) node->setVisible(false);
    }
}

int LevelLayer::currentPage() const {
    return pages_->getCurrentPageIndex();
}

// The page is saved only when it differs from storedPage_, which spares a write on each call. The
// marker is placed either way, so it is right even when the stored page is already the current
// one.
void LevelLayer::updatePagePoint() {
    const int page = currentPage();
    if (page != storedPage_) {
        storedPage_ = page;
        common::setDefaultInt(common::key::kCurPage, page);
    }
    changePagePoint(page + 1);
}

// Takes the point's number, counted from 1. A number out of range or a missing node leaves the
// marker where it was.
void LevelLayer::changePagePoint(int k) {
    if (k < 1 || k > levelmap::kPageCount) return;
    engine::Node* marker = find("btn_page_current");
    engine::Node* point = find("btn_page_index" + std::to_string(k));
    if (!marker || !point) return;
    // Copying the position is right only while the marker and the points share a parent.
    marker->setPosition(point->getPosition());
    marker->setVisible(true);
    for (const char* always : {"btn_page_index1", "btn_page_index11"}) {
        if (engine::Node* node = find(always)) node->setVisible(true);
    }
}

// On the desktop the pages also turn on the arrow keys and the mouse wheel, as a press on a page point
// turns them: not while a window is open over the map.
void LevelLayer::listenToPageTurns() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Left) turnPage(-1);
        if (key == engine::KeyCode::Right) turnPage(1);
    };
    events->addEventListenerWithSceneGraphPriority(keys.get(), this);
    auto wheel = engine::EventListenerMouse::create();
    // The pager gives 0 until the turns add up to a notch, and turnPage ignores 0. The pager is
    // fed even while a window is open; only the page step is dropped.
    wheel->onMouseScroll = [this](float dy) { turnPage(wheelPager_.turn(dy)); };
    events->addEventListenerWithSceneGraphPriority(wheel.get(), this);
}

// Clamping keeps the target on an existing page. On page 0 a step of -1 clamps back to 0, which
// equals the current page, so no scroll starts.
void LevelLayer::turnPage(int step) {
    if (step == 0 || isWindowOpen()) return;
    const int page = std::clamp(currentPage() + step, 0, levelmap::kPageCount - 1);
    if (page != currentPage()) pages_->scrollToPage(page);
}
