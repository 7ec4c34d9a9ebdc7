#pragma once
// The pop-up panel every real-money offer shares: it opens, idles while the player thinks, and
// closes from its close button once fully open, so a tap during the opening cannot dismiss it
// unseen. Each buy button asks the host for its product; the goods arrive only when the host
// reports the product bought, through the store's purchase receiver. An offer is its look: the
// scene, the buttons with their requests and the texts.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/base/offer_rules.h"
#include "common/ui/dialog.h"
#include "host/host_message.h"

class OfferLayer : public ui::Dialog {
  public:
    struct Purchase {
        std::string button;  // path of the buy button from the scene's root
        host::HostMessage request;  // asks the host for the product
    };
    struct Look {
        std::string sceneFile;
        std::string windowName;
        std::vector<Purchase> purchases;
        std::vector<std::pair<std::string, int>> texts;  // path, row of the text table
    };

    static engine::RefPtr<OfferLayer> create(Look look);
    bool init(Look look);

    virtual void show() { open(); }
    // Closes the panel; what follows its closing is the owner's (setOnClosed).
    virtual void hide();
    // Runs a moment after the panel has closed.
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

    // The window's seconds left, with the running hundredths of this panel, in its "tx_time".
    void showCountdown(int secondsLeft, float dt);

    void loadText() override;
    std::string windowName() const override { return look_.windowName; }

    // The moment after the closing animation before the owner goes on.
    static constexpr float kAfterCloseSeconds = 0.3f;

  private:
    void onBtnCloseTouch();

    Look look_;
    std::function<void()> onClosed_;
    offers::Hundredths hundredths_;
};
