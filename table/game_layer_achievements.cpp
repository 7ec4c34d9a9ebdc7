// The level's achievements dialog, opened from the settings bar. The achievements a level earns while
// it is played are the controller's (TableController::select); the ones a level's result decides
// are settled with the result.

#include "meta/achievement_layer.h"
#include "table/game_layer.h"

namespace {

// Over the display and its settings bar, below the result.
constexpr int kAchievementDialogOrder = 5;

}  // namespace

void GameLayer::addAchievementDialog() {
    achievementLayer_ = windows_.attach(this, AchievementLayer::create(), kAchievementDialogOrder);
}

void GameLayer::achievementsPressed() {
    if (achievementLayer_) achievementLayer_->show();
}
