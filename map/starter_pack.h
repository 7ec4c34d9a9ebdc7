#pragma once
// The starter pack: 1000 coins and 2 jokers without ads, offered for 32 hours from the first map
// entry (and again once a day in the first week, or when the store hands over). Its countdown runs
// down to the second from the window's start; buying asks the host for product 7.

#include "common/base/offer_rules.h"
#include "shop/offer_layer.h"

class StarterPack : public OfferLayer {
  public:
    static constexpr int kProduct = 7;

    static engine::RefPtr<StarterPack> create();
    bool init() override;

    // Opens the panel counting down the window that started at `windowStart` ("lastPackTime").
    void showWindow(std::int64_t windowStart);
    void show() override;
    void hide() override;

  private:
    void packUpdate(float dt);

    std::int64_t windowStart_ = 0;
    offers::Hundredths hundredths_;
};
