#pragma once
// The two notices a pre-level booster press can open over the target panel: the offer of one booster
// for coins when none is in stock (BoostTip1), and the notice that boosters are still locked
// (BoostTip2).

#include <string>

#include "common/ui/dialog.h"

class LevelLayer;

class BoostTip1 : public ui::Dialog {
  public:
    static constexpr int kPrice = 50;

    static engine::RefPtr<BoostTip1> create(LevelLayer* map);
    bool init(LevelLayer* map);

    // Offers booster k (1 turnover, 2 reserve, 3 joker); any other k is ignored.
    void show(int k);
    void hide();
    // The booster on offer, 0 while none is.
    int booster() const { return booster_; }
    std::string windowName() const override { return "boost_tip1"; }
    void loadText() override;

    void onBtnBuyTouch();
    void onBtnCloseTouch();

  private:
    void showOnlyPanel(int k);

    LevelLayer* map_ = nullptr;
    int booster_ = 0;
};

class BoostTip2 : public ui::Dialog {
  public:
    static engine::RefPtr<BoostTip2> create();
    bool init() override;

    void show();
    void hide();
    std::string windowName() const override { return "boost_tip2"; }
    void loadText() override;

    void onBtnOKTouch();
};
