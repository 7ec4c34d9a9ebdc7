#pragma once
// The notice that the fireworks booster is unlocked, shown once at the end of the level that unlocks
// it. Either of its buttons closes it and then asks for the level's result (events::ShowLevelResult).

#include "common/ui/dialog.h"

class BoosterUnlockedLayer : public ui::Dialog {
  public:
    static engine::RefPtr<BoosterUnlockedLayer> create();
    bool init() override;

    void showBoosterUnlockedLayer();
    std::string windowName() const override { return "booster_unlocked"; }

    void onBtnBoosterUnlockedSweetTouch();
    void onBtnBoosterUnlockedCloseTouch();
    void loadText() override;

  private:
    void closeAndShowResult();
};
