#pragma once
// The small dialog that sells one more stock turnover or a second pile slot for coins. It shows one
// panel of "layer_buy_booster.csb" (the booster store's dialog shares the file) and keeps touches off
// the table while open; what a purchase does is the table's business, told through the two callbacks.

#include <functional>

#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/studio/action_timeline.h"
#include "engine/ui/button.h"

class AddReserveDialog : public engine::Node {
  public:
    enum Mode { kTurnover = 1, kReserveSlot = 2 };

    static engine::RefPtr<AddReserveDialog> create(std::function<void()> onBuy,
                                                   std::function<void()> onClose);
    bool init(std::function<void()> onBuy, std::function<void()> onClose);

    void show(int mode, int price);
    void hide();
    bool isOpen() const { return open_; }
    int mode() const { return mode_; }

  private:
    void wireButton(const char* path, std::function<void()> action);
    void showPanel(const char* name, bool visible);

    engine::Node* scene_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> blocker_;
    bool open_ = false;
    int mode_ = kTurnover;
};
