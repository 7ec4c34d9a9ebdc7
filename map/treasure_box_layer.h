#pragma once
// The star chest. Before it is full it tells how it fills (20 stars from levels); once full it drops
// in, and three taps reveal its rewards one by one: coins, a booster, coins. The map pays them when
// the dialog has closed (events::ChestRewardsShown); the continue button of the information hands the map
// back its target panel (events::ChestInformationClosed). Each map builds its own.

#include <array>
#include <string>

#include "common/ui/dialog.h"
#include "engine/core/math.h"
#include "map/map_rules.h"

class GameTreasureBoxLayer : public ui::Dialog {
  public:
    enum Mode { kInformation = 0, kOpen = 1, kOpening = 2 };

    // Null when its scene file cannot be built.
    static engine::RefPtr<GameTreasureBoxLayer> create();
    bool init() override;

    // kInformation or kOpen; the rewards shown are those of the next chest ("box_open_times").
    void show(int mode);
    int mode() const { return mode_; }
    int tapsLeft() const { return tapsLeft_; }

    std::string windowName() const override { return "treasure_box"; }
    void loadText() override { updateLanguage(); }
    void updateLanguage();

  private:
    void onBtnOpenTouch();
    void onBtnCollectTouch();
    void onBtnOffTouch();
    void closeGameLayerAni();
    void showToolAni(engine::Node* tool, float delay);
    void showToolLastPos();
    void showToolLastPosAni(engine::Node* tool, engine::Vec2 at, float delay);

    void resetRewardIcons();
    void showChest(const char* name, const char* animation, bool loop);
    void showInformationTexts(bool visible);
    engine::Node* tool(int type) const;
    engine::Node* at(const std::string& name) const;

    int mode_ = kInformation;
    int tapsLeft_ = 0;
    bool firstTap_ = true;
    std::array<levelmap::Reward, levelmap::kChestTaps> rewards_{};
    std::array<bool, levelmap::kChestTaps> revealed_{};
    bool lockedOpen_ = false;  // the chest takes no tap while a reward comes out
};
