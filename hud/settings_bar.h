#pragma once
// The fold-out settings bar of the head-up display: a gear that opens a column of buttons (store,
// achievements, language, sound, music, more games, quit). While it is open it takes every touch; a
// touch outside its panel closes it. The sound and music switches are the player's own settings and
// act at once; every other press is handed to the owner, which decides what follows.

#include <functional>

#include "common/profile_keys.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/studio/action_timeline.h"

class SettingsBar : public engine::Node {
  public:
    struct Presses {
        std::function<void()> open;   // the gear of the closed bar
        std::function<void()> close;  // its closing gear, or a touch outside the open bar
        std::function<void()> achievements;
        std::function<void()> quit;
    };

    static engine::RefPtr<SettingsBar> create(Presses presses);
    bool init(Presses presses);

    bool isOpen() const { return open_; }
    void open();
    void close();

    // The count on a button's badge ("btn_setting", "btn_setting_achievements", "btn_more_game"),
    // hidden below 1.
    void showBadge(const char* button, int count);

    void onBtnSoundTouch();
    void onBtnMusicTouch();
    void onBtnMoreTouch();

  private:
    using engine::Node::init;

    engine::Node* find(const char* path) const;
    void wire(const char* path, std::function<void()> action);
    void listenToTouchesOutside();
    void showSwitch(const char* button, bool on);

    engine::Node* scene_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> outsideListener_;
    Presses presses_;
    bool open_ = false;
};
