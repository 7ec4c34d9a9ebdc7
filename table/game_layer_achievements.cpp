// The level's achievements dialog, opened from the settings bar, and the achievements a level earns
// while it is played, as the matches happen; the ones a level's result decides are settled with the
// result.

#include "common/achievements.h"
#include "common/profile.h"
#include "meta/achievement_layer.h"
#include "table/game_layer.h"
#include "table/rules/achievement_counts.h"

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

void GameLayer::countMatchForAchievements(int title) {
    if (title == rules::kNoMatch) return;
    if (matchBurst_.match()) common::reachAchievementIfNone(rules::kBurstAchievement);
    if (!rules::isColourMatch(title)) return;
    const int matches = common::getDefaultInt(common::key::kColorMatches) + 1;
    common::setDefaultInt(common::key::kColorMatches, matches);
    for (int achievement : rules::colourMatchAchievements(matches))
        common::reachAchievementIfNone(achievement);
}
