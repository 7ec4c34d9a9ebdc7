#pragma once
// The rating prompt: asks the player to rate the game. An answer either way is kept ("rateclick")
// so that the prompt never comes again; closing it only puts it off. When the prompt is due is the
// map's decision; closing tells the map to go on with its pop-ups (events::PopUpClosed).

#include <string>

#include "common/ui/dialog.h"

class EvaluateLayer : public ui::Dialog {
  public:
    static constexpr float kEndNoticeDelay = 0.25f;

    static engine::RefPtr<EvaluateLayer> create();
    bool init();

    void show();
    void hide();
    std::string windowName() const override { return "rating"; }
    void loadText() override;

  private:
    void onBtnNoRateTouch();
    void onBtnRateTouch();
    void onBtnCloseTouch();
};
