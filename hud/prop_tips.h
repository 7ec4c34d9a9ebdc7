#pragma once
// The picture of the booster pack just bought. It plays once and closes by itself; the player may
// close it sooner with a tap, but only once the pack has fully appeared, so the tap that bought it
// cannot dismiss it unseen. While shown it swallows every touch.

#include "common/ui/dialog.h"

class PropTips : public ui::Dialog {
  public:
    // The packs of the booster store, by its item tags.
    enum Pack { kJokers3 = 1, kReshuffles3, kUndo3, kJokers10, kReshuffles10, kUndo10 };

    static engine::RefPtr<PropTips> create();
    bool init() override;

    // Shows the picture and multiplier of `pack`; any other value shows an empty tip.
    void show(int pack);
    void hide();

    // A tap now closes the tip.
    bool isClosable() const { return closable_; }
    std::string windowName() const override { return "prop_tips"; }

  private:
    void onFrameEvent(const std::string& event);

    bool closable_ = false;
};
