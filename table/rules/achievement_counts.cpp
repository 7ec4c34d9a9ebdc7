#include "table/rules/achievement_counts.h"

#include "table/rules/card.h"

namespace rules {

bool MatchBurst::match() {
    recent_[next_] = now_;
    next_ = (next_ + 1) % kBurstMatches;
    if (count_ < kBurstMatches) ++count_;
    if (count_ < kBurstMatches) return false;
    // The ring is full: next_ now points at the oldest of the last kBurstMatches.
    return now_ - recent_[next_] <= kBurstSeconds;
}

bool isColourMatch(int title) {
    return title == kBlackPair || title == kRedPair || isPerfectTitle(title);
}

std::vector<int> colourMatchAchievements(int matches) {
    std::vector<int> earned;
    for (const ColourMatchGoal& goal : kColourMatchGoals) {
        if (matches >= goal.matches) earned.push_back(goal.achievement);
    }
    return earned;
}

}  // namespace rules
