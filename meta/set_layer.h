#pragma once
// The settings dialog of the map: the sound and music switches, sharing, the language dialog (its
// own child), the host's more-games list and the way out of the game.

#include <string>

#include "common/ui/dialog.h"

class LanguagesLayer;

class SetLayer : public ui::Dialog {
  public:
    static engine::RefPtr<SetLayer> create();
    bool init();

    void show();
    void hide();
    // The language dialog, while it is open over this one, is the window in front.
    std::string windowName() const override;
    void loadText() override;

    // Asks the host to leave the game.
    void onBtnExitTouch();

  private:
    void onBtnShareTouch();
    void onBtnSoundTouch();
    void onBtnMusicTouch();
    void onBtnMoreGameTouch();
    void onBtnLanguageTouch();

    void showSwitch(const std::string& button, bool on);
    void showLanguage();

    LanguagesLayer* languages_ = nullptr;
};
