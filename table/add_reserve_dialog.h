#pragma once
// The small dialog that sells one more stock turnover or a second pile slot for coins. It shows one
// panel of "layer_buy_booster.csb" (the booster store's dialog shares the file); what a purchase does
// is the table's business, told through the two callbacks, and so is whether it is offered at all.

#include <functional>

#include "common/ui/dialog.h"

class AddReserveDialog : public ui::Dialog {
  public:
    enum Mode { kTurnover = 1, kReserveSlot = 2 };

    static engine::RefPtr<AddReserveDialog> create(std::function<void()> onBuy,
                                                   std::function<void()> onClose);
    bool init(std::function<void()> onBuy, std::function<void()> onClose);

    void show(int mode, int price);
    void hide() { close(); }
    int mode() const { return mode_; }
    std::string windowName() const override { return "add_reserve"; }
    void loadText() override;

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using ui::Dialog::init;

    void showPanel(const char* name, bool visible);

    int mode_ = kTurnover;
};
