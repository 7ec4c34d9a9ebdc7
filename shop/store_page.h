#pragma once
// One page of the store, or its success panel: a dialog whose contents and buttons the store fills
// in, since the decisions behind them (prices, goods, what is offered) are the store's.

#include <functional>
#include <string>

#include "common/ui/dialog.h"

class StorePage : public ui::Dialog {
  public:
    // `loadText` fills the page's texts in the current language; it runs when the page is built and
    // on every change of language.
    static engine::RefPtr<StorePage> create(const std::string& sceneFile, const std::string& windowName,
                                            std::function<void(StorePage&)> loadText);
    bool init(const std::string& sceneFile, const std::string& windowName,
              std::function<void(StorePage&)> loadText);

    void show() { open(); }
    void hide() { close(); }
    // Plays a range of the page's timeline that is neither its opening nor its closing (the booster
    // page stepping back under the coin page, and forward again).
    void playFrames(int start, int end);

    std::string windowName() const override { return windowName_; }
    void loadText() override;

    using Dialog::find;
    using Dialog::setRowText;
    using Dialog::setRowTextInBox;
    using Dialog::setText;
    using Dialog::timeline;
    using Dialog::wireButton;

  private:
    std::string windowName_;
    std::function<void(StorePage&)> loadText_;
};
