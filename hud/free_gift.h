#pragma once
// Gifts for watching a video, on the map and on the card table alike. Three panels: the free gift
// (a video for 5 coins), the watch gift (a video for a bundle of coins and boosters) and the collect
// panel that shows what a watched video brought. The request is kept in the profile from the moment
// the player asks for the video, so a video the host reports after a restart still pays it; the
// reward is credited when the player collects it, and declining keeps the request for the next video.

#include <string>

#include "common/ui/dialog.h"
#include "common/ui/scene_windows.h"
#include "engine/core/node.h"

class FreeGift : public engine::Node {
  public:
    static engine::RefPtr<FreeGift> create();
    bool init() override;
    ~FreeGift() override;

    // Puts the three panels under this node, counted as windows of the scene that holds it.
    void attachPanels(ui::SceneWindows& windows);

    void showGift();
    void hideGift();
    void showWatchGiftLayer();
    void showCollect();
    void hideCollect();
    // Every frame: a video the host reports watched opens the collect panel.
    void checkVideoIsWatched(float dt);
    // Credits one reward of a bundle to the player's goods; the coin counters count up to it.
    void updateGetBoxValue(int type, int amount);

    // The bundle row the collect panel shows, -1 before one was drawn.
    int chosenRow() const { return row_; }

    // The collect panel waits this long after the panel before it has closed.
    static constexpr float kPanelSwapSeconds = 0.333f;

  private:
    class Panel;

    engine::RefPtr<Panel> makePanel(const std::string& sceneFile, const std::string& name);
    void onBtnWatchTouch();
    void onBtnCloseTouch();
    void onBtnCollectTouch();
    void onBtnCCloseTouch();
    void onBtnWatchGiftWatchTouch();
    void onBtnWatchGiftCloseTouch();
    void showBundle(int row);
    void collectLater();
    void addGiftAnimation();

    engine::RefPtr<Panel> freeGift_;
    engine::RefPtr<Panel> watchGift_;
    engine::RefPtr<Panel> collect_;
    // The free-gift panel steps aside while a collect panel shows and comes back after it.
    bool freeGiftOpen_ = false;
    int row_ = -1;
};
