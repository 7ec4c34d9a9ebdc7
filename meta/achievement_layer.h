#pragma once
// The achievements dialog: the 25 achievements as rows of a scrolled list, each waiting, ready to be
// collected or collected, and the coin counter the collected rewards fly into. The map and the table
// each hold one; what reaches an achievement is decided where it happens (the level result, the
// table's matches, the store), through common::reachAchievementIfNone, which posts nothing: the
// badges follow the next time a dialog counts the rewards waiting.

#include <array>
#include <string>

#include "common/ui/dialog.h"

class AchievementLayer : public ui::Dialog {
  public:
    static constexpr int kCount = 25;
    // The coins each achievement pays, by achievement 1..25.
    static constexpr std::array<int, kCount> kRewards{5,   25,  37, 62,  100, 150, 225, 37, 12,
                                                      25,  50,  75, 100, 150, 200, 37,  20, 75,
                                                      100, 150, 50, 75,  100, 50,  62};

    static engine::RefPtr<AchievementLayer> create();
    bool init();

    // Achievements reached whose reward waits; recounted whenever the dialog is built or refreshed.
    int unclaimedRewards() const { return unclaimedRewards_; }

    void show();
    void hide();
    // Shows every row in its state, the collected count, and tells the badges what waits.
    void flushStatus();

    void showGold();
    void easeShowGold();
    void updateEaseShowGold(float dt);
    void update(float dt) override { updateEaseShowGold(dt); }

    std::string windowName() const override { return "achievements"; }
    void loadText() override;

  private:
    void onBtnColseTouch();
    void onBtnGoldAddTouch();
    void onBtnReceiveTouch(int i);
    void flyCoin(engine::Node* receiveButton);
    // The counts and every row, as the stored states have them.
    void showStatus();
    void showRow(int i);
    void showShownGold();

    int completedNum_ = 0;
    int unclaimedRewards_ = 0;
    int shownGold_ = 0;
    int targetGold_ = 0;
    bool countingGold_ = false;
};
