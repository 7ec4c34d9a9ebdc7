#pragma once
// A plain overlay for whoever plays the desktop game by hand. It stands in for the host
// application's own screens, so that every reward path can be reached without a phone: make a video
// ready or not, have one watched, buy any of the 23 products. It is no part of the game's look: a
// list of lines over whichever scene runs, each line one entry, a click on a line chooses it. The
// entries report what a host would (DesktopHost), the same calls the scenario runner's `host`
// commands make.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace engine {
class Text;
}

namespace host {

class DeveloperPanel : public engine::Node {
  public:
    struct Entry {
        std::function<std::string()> label;  // read again after every choice
        std::function<void()> choose;
    };

    // The one panel, made on first use.
    static DeveloperPanel* getInstance();
    // Opens the panel over the running scene, or closes it.
    static void toggle();

    bool init() override;
    ~DeveloperPanel() override;
    bool isOpen() const { return isVisible(); }
    const std::vector<Entry>& entries() const { return entries_; }
    // Runs entry `index` (as a click on its line does); any other index is ignored.
    void choose(size_t index);
    // The line of entry `index` on screen.
    engine::Text* line(size_t index) const;

  private:
    void buildEntries();
    void buildLines();
    void listenToClicks();
    void refreshLines();
    // A scene change leaves the panel with the old scene; an open panel follows to the new one.
    void followRunningScene();

    std::vector<Entry> entries_;
    std::vector<engine::Text*> lines_;
};

}  // namespace host
