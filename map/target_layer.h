#pragma once
// The target panel: a level's goal (the first star's score, every card off the table), the stars
// already won there, the three pre-level boosters and Play. A hard level shows in its own warm
// colours. What Play starts and what a booster press does are the map's business; the panel hands
// the presses back and shows the boosters as it is told.

#include <functional>

#include "common/ui/dialog.h"

class TargetLayer : public ui::Dialog {
  public:
    static constexpr int kBoosterCount = 3;

    // How one booster's button looks. A chosen booster (or one the level already includes) is shaded
    // and ticked; otherwise its sign shows, with a lock while boosters are locked, else a plus.
    struct BoosterLook {
        bool selected = false;
        bool locked = false;
        int stock = 0;
    };

    // `onBooster` gets the booster (1..3) whose button was pressed.
    static engine::RefPtr<TargetLayer> create(std::function<void()> onPlay, std::function<void()> onClose,
                                              std::function<void(int)> onBooster);
    bool init(std::function<void()> onPlay, std::function<void()> onClose,
              std::function<void(int)> onBooster);

    void show(int level);
    void hide();
    std::string windowName() const override { return "target"; }
    void loadText() override;

    // Booster k (1..3); any other k is ignored.
    void showBooster(int k, const BoosterLook& look);
    void showBoosterStock(int k, int stock);

  private:
    void showLook(bool hard);
    std::function<void()> onPlay_;
    std::function<void()> onClose_;
    std::function<void(int)> onBooster_;
};
