#pragma once
// The quit dialog: before a level is given up it shows how far the player got (the score against the
// first star, the cards removed) and the tries that remain, since giving up costs one. What giving up
// does is the table's business; the dialog only hands the choice back.

#include <functional>

#include "common/ui/dialog.h"

// What the dialog shows, as the table holds it when the player asks to quit.
struct QuitSummary {
    int score = 0;
    int oneStarScore = 0;
    int cardsRemoved = 0;
    int tableCards = 0;  // on the table when the level began
    int triesLeft = 0;
};

class EndGameLayer : public ui::Dialog {
  public:
    static engine::RefPtr<EndGameLayer> create(std::function<void()> onGiveUp);
    bool init(std::function<void()> onGiveUp);

    void show(const QuitSummary& summary);
    void hide();
    std::string windowName() const override { return "quit"; }

    void onBtnGiveUpTouch();
    void onBtnPlayTouch();
    void loadText() override;

  private:
    void showMissing(const char* goal, bool missing);

    std::function<void()> onGiveUp_;
};
