#pragma once
// The daily bonus panel: seven day cards, the day due lit, the days of the streak ticked, Collect and
// the video button that doubles the day. It shows what the map tells it and hands the presses back;
// what is due and what is paid is the map's daily bonus (map/daily_bonus.h).

#include <functional>

#include "common/ui/dialog.h"

class DailyLayer : public ui::Dialog {
  public:
    struct Actions {
        std::function<void()> onCollect;
        std::function<void()> onFreeCoins;
        std::function<void()> onClose;
    };
    static engine::RefPtr<DailyLayer> create(Actions actions);
    bool init(Actions actions);

    // Lays the day cards out for `day` due (-1: none) after `count` days of the streak, with Collect
    // answering only while a day is due.
    void showDays(int day, int count);
    void show() { open(); }
    void hide();
    void setFreeCoinsEnabled(bool enabled);

    std::string windowName() const override { return "daily"; }
    void loadText() override;

  private:
    void showSlot(int slot, int day, int count);

    Actions actions_;
};
