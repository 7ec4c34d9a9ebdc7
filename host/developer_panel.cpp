/*
 * Shows a column of clickable lines at the left edge of the screen, each pairing a label with an
 * action that reports something as the host would. A click becomes an index into the entries, runs
 * that action and refreshes the labels. While open, the panel is moved by a frame hook into
 * whichever scene is running.
 */
#include "host/developer_panel.h"

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/text.h"
#include "host/desktop_host.h"
#include "host/host_bridge.h"

namespace host {

namespace {

constexpr int kProducts = 23;
// Above everything any scene shows.
constexpr int kPanelOrder = 100000;
constexpr float kWidth = 300;
constexpr float kLineHeight = 26;
// The centre of the first line. With 25 entries the last one sits at 690 - 24 * 26 = 66, still on
// the screen.
constexpr float kTopLine = 690;
constexpr float kLeftMargin = 14;
constexpr int kFontSize = 18;

// The director's frame hook holds the panel, so that it goes with the director that shows it.
DeveloperPanel* panel = nullptr;

}  // namespace

DeveloperPanel* DeveloperPanel::getInstance() {
    if (!panel) {
        engine::RefPtr<DeveloperPanel> made = engine::makeRef<DeveloperPanel>();
        panel = made.get();
        engine::Director::getInstance()->addFrameHook([made] { made->followRunningScene(); });
    }
    return panel;
}

// Lets the next getInstance build a new panel instead of returning a dead one.
DeveloperPanel::~DeveloperPanel() {
    if (panel == this) panel = nullptr;
}

void DeveloperPanel::toggle() {
    DeveloperPanel* self = getInstance();
    self->setVisible(!self->isOpen());
    // Labels may have gone stale while the panel was hidden.
    self->refreshLines();
    self->followRunningScene();
}

bool DeveloperPanel::init() {
    setVisible(false);
    // Entries come first, because buildLines makes one text for each of them.
    buildEntries();
    buildLines();
    listenToClicks();
    return true;
}

void DeveloperPanel::buildEntries() {
    // The label is a function, so each refresh reads the current state.
    entries_.push_back({[] { return std::string("video ready: ") + (isVideoReady() ? "yes" : "no"); },
                        [] { DesktopHost::reportVideoReady(!isVideoReady()); }});
    entries_.push_back(
        {[] { return std::string("watch video"); }, [] { DesktopHost::reportVideoWatched(); }});
    for (int product = 1; product <= kProducts; ++product) {
        entries_.push_back({[product] { return "buy product " + std::to_string(product); },
                            [product] { DesktopHost::reportBought(product); }});
    }
}

void DeveloperPanel::buildLines() {
    addChild(engine::LayerColor::create({10, 10, 20, 215}, {kWidth, engine::Director::kDesignSize.height}));
    for (size_t index = 0; index < entries_.size(); ++index) {
        engine::RefPtr<engine::Text> text = engine::Text::create("", "", kFontSize);
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(kLeftMargin, kTopLine - kLineHeight * float(index));
        text->setTextColor({235, 235, 170, 255});
        lines_.push_back(text.get());
        addChild(text);
    }
    refreshLines();
}

void DeveloperPanel::refreshLines() {
    for (size_t index = 0; index < entries_.size(); ++index)
        lines_[index]->setString(entries_[index].label());
}

void DeveloperPanel::listenToClicks() {
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Every click on the panel is the panel's, so the game beneath it never sees one.
    listener->onTouchBegan = [this](const engine::Touch& touch) {
        return isOpen() && touch.getLocation().x < kWidth;
    };
    listener->onTouchEnded = [this](const engine::Touch& touch) {
        // Measured from the top edge of the first line, 703: a release at y = 660 gives 43, and 43
        // / 26 picks index 1.
        const float fromTop = kTopLine + kLineHeight / 2 - touch.getLocation().y;
        // A release above the first line is negative, which must not be cast to size_t.
        if (fromTop >= 0) choose(size_t(fromTop / kLineHeight));
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener.get(), this);
}

void DeveloperPanel::choose(size_t index) {
    // A click below the last line lands here and does nothing.
    if (index >= entries_.size()) return;
    entries_[index].choose();
    refreshLines();
}

engine::Text* DeveloperPanel::line(size_t index) const {
    return index < lines_.size() ? lines_[index] : nullptr;
}

void DeveloperPanel::followRunningScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Runs every frame, so it stops early when closed or already in the right scene.
    if (!isOpen() || !scene || getParent() == scene) return;
    // Keeps a reference across the move, when the old parent has let go and the new scene has not
    // yet taken the panel.
    engine::RefPtr<DeveloperPanel> keep(this);
    removeFromParentAndCleanup(false);
    scene->addChild(this, kPanelOrder);
}

}  // namespace host
