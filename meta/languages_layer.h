#pragma once
// The language dialog: the twelve languages of the text table, the one shown now checked. A pick
// takes effect at once: every dialog reloads its texts while this one stays open.

#include <string>

#include "common/ui/dialog.h"

class LanguagesLayer : public ui::Dialog {
  public:
    static engine::RefPtr<LanguagesLayer> create();
    bool init();

    void show();
    void hide();
    std::string windowName() const override { return "languages"; }
    void loadText() override;

  private:
    void onBtnLanguageTouch(int language);
    void showCheck();
};
