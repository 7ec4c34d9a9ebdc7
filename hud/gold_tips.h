#pragma once
// "You have got" a number of coins or lives: the short confirmation a reward or a coin purchase
// ends with. It opens, stays two seconds and closes by itself; while shown it swallows every touch,
// so a tap meant for the screen beneath waits until the reward has been seen.

#include "common/ui/dialog.h"

class GoldTips : public ui::Dialog {
  public:
    static engine::RefPtr<GoldTips> create();
    bool init() override;

    // Shows `amount` with the life icon when `lives`, else the coin icon. A second call while shown
    // replaces the number and the icon and starts the two seconds again.
    void show(int amount, bool lives);
    void hide();

    void loadText() override;
    std::string windowName() const override { return "gold_tips"; }

    // How long the tip stays before it closes by itself.
    static constexpr float kShownSeconds = 2;
};
