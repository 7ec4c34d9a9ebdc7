#pragma once
// The quick booster purchase: the card table opens it when the player taps a booster with none left.
// It offers that one booster at once, a shuffle or a joker for coins, the fireworks for real money.
// A coin purchase adds the booster and asks the table, by an event, to use it right away; a
// fireworks request is left to the host, whose report of the purchase the store credits.

#include "common/ui/dialog.h"

class QuickBuyProp : public ui::Dialog {
  public:
    enum Kind { kShuffle = 1, kJoker = 2, kFireworks = 3 };

    static engine::RefPtr<QuickBuyProp> create();
    bool init() override;

    // Opens the offer of one kind; other kinds are ignored.
    void show(int kind);
    void hide();
    int kind() const { return kind_; }
    std::string windowName() const override { return "quick_buy"; }

    void onBtnBuyTouch();
    void onBtnCloseTouch();
    // The offers' titles and descriptions in the current language.
    void loadText() override;

  private:
    void buyForCoins();
    void showOnlyPanel(const char* panel);

    int kind_ = kShuffle;
};
