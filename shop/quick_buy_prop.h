#pragma once
// The quick booster purchase: the card table opens it when the player taps a booster with none left.
// It offers that one booster at once, a shuffle or a joker for coins, the fireworks for real money.
// A coin purchase adds the booster and asks the table, by notification, to use it right away; a
// fireworks request is left to the host, whose report of the purchase the store credits.

#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/studio/action_timeline.h"

class QuickBuyProp : public engine::Node {
  public:
    enum Kind { kShuffle = 1, kJoker = 2, kFireworks = 3 };

    static engine::RefPtr<QuickBuyProp> create();
    bool init();
    ~QuickBuyProp() override;

    // Opens the offer of one kind; other kinds are ignored.
    void show(int kind);
    void hide();
    bool isShown() const { return shown_; }
    int kind() const { return kind_; }

    void onBtnBuyTouch();
    void onBtnCloseTouch();
    // The offers' titles and descriptions in the current language.
    void loadText();

  private:
    void buyForCoins();
    void showOnlyPanel(const char* panel);
    void wireButton(const char* path, void (QuickBuyProp::*handler)());

    engine::Node* scene_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> blocker_;
    bool shown_ = false;
    int kind_ = kShuffle;
};
