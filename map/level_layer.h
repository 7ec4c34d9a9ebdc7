#pragma once
// The home scene: eleven pages of level buttons (21 each, three rows of seven) dragged sideways, the
// status bar with stars, lives and coins, the page points, the row of meta-game buttons and the
// target panel that starts a level. Every level returns here through the result dialog.

#include <string>

#include "common/ui/scene_windows.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/page_view.h"
#include "map/map_rules.h"

class TargetLayer;

class LevelLayer : public engine::Node {
  public:
    static constexpr const char* kSceneFile = "scene_level.csb";
    static constexpr float kFadeSeconds = 1.0f;

    // (0, true, false) after loading; (L, false, false) to replay L after Retry ("retry_back" set);
    // (L + 1, false, false) after Next; (0, false, true) on closing a won level; (0, false, false)
    // on closing a lost one.
    static engine::RefPtr<engine::Scene> createScene(int entryLevel, bool fromStartup, bool afterWinClose);
    static engine::RefPtr<LevelLayer> create(int entryLevel, bool fromStartup, bool afterWinClose);
    bool init(int entryLevel, bool fromStartup, bool afterWinClose);
    ~LevelLayer() override;

    // The map on screen, if one is.
    static LevelLayer* current();

    int currentLevel() const { return currentLevel_; }
    int currentPage() const;
    // The level whose target panel was opened last; 0 before any.
    int targetLevel() const { return targetLevel_; }
    // "Full", or the time to the next life as "mm : ss".
    std::string livesText() const;
    bool isWindowOpen() const { return windows_.isWindowOpen(); }
    // The windowName() of the dialog over the map; empty when none is.
    std::string shownDialogName() const { return windows_.shownWindowName(); }

    void showTargetNode(int level);
    void hideTargetNode();
    // Puts the marker on page point k (1..11); any other k is ignored.
    void changePagePoint(int k);

    void update(float dt) override;

  private:
    bool buildScene();
    void buildStatusBar();
    void wireMenuButtons();
    void buildPages();
    void addLevelItem(engine::Node* page, int level, engine::Vec2 cell);
    void showItemState(engine::Node* item, int level);
    void buildPagePoints();
    void buildTargetPanel();

    // The map's own texts (map/level_layer_text.cpp): loaded with the scene and on "languageChange";
    // the dialogs on the map load theirs themselves.
    void watchLanguage();
    void loadText();

    void onBtnLevelTouch(engine::Node* button, int level, bool began);
    void onBtnPlayTouch();
    void onKeyReleased();
    void nottouch();

    void updatePagePoint();
    void showLives();
    void showGold();
    void easeShowGold();
    void updateEaseShowGold();

    engine::Node* find(const std::string& path) const;
    engine::Node* statusBar(const std::string& path) const;

    int entryLevel_ = 0;
    bool fromStartup_ = false;
    bool afterWinClose_ = false;
    int currentLevel_ = 1;
    int targetLevel_ = 0;
    int storedPage_ = 0;

    engine::Node* scene_ = nullptr;
    engine::PageView* pages_ = nullptr;
    engine::Vec2 touchedButtonAt_;
    TargetLayer* target_ = nullptr;
    ui::SceneWindows windows_;

    int shownGold_ = 0;
    int targetGold_ = 0;
    bool countingGold_ = false;

    static LevelLayer* current_;
};
