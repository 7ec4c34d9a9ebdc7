#pragma once
// The target panel: a level's goal (the first star's score, every card off the table) and the stars
// already won there, with Play. A hard level shows in its own warm colours. What Play starts is the
// map's business; the panel hands the press back.

#include <functional>

#include "common/ui/dialog.h"

class TargetLayer : public ui::Dialog {
  public:
    static engine::RefPtr<TargetLayer> create(std::function<void()> onPlay, std::function<void()> onClose);
    bool init(std::function<void()> onPlay, std::function<void()> onClose);

    void show(int level);
    void hide();
    std::string windowName() const override { return "target"; }
    void loadText() override;

  private:
    void showLook(bool hard);
    // The title and the first goal are words beside a number; a right-to-left language reads them
    // from the right, so they change sides. The scene's places come back with the next language.
    void placeForReadingDirection();

    std::function<void()> onPlay_;
    std::function<void()> onClose_;
    bool mirrored_ = false;
};
