#pragma once
// What the table counts towards the achievements that no single level result decides: a quick run of
// matches within one level, and the same-colour matches made over the whole profile.

#include <array>
#include <vector>

namespace rules {

// The quick-run achievement: this many matches...
inline constexpr int kBurstMatches = 5;
// ...from the first to the last within this many seconds of table time.
inline constexpr double kBurstSeconds = 5.0;
inline constexpr int kBurstAchievement = 16;

// Counts the player's matches against the table's own time. Any match counts (a pair, a lone king,
// a joker with its partner): the description speaks of pairs removed, whatever their colours.
class MatchBurst {
  public:
    void elapse(double seconds) { now_ += seconds; }
    // Notes a match now; true when it ends a run of kBurstMatches within kBurstSeconds.
    bool match();

  private:
    double now_ = 0;
    std::array<double, kBurstMatches> recent_{};  // ring of the last match times
    int count_ = 0;                               // matches noted, up to kBurstMatches
    int next_ = 0;                                // where the next time goes in the ring
};

// A match of one colour: two black or two red cards (a same-suit pair too), and a lone king, which
// the game scores as a pair of its own colour. A joker has no colour of its own, so its matches do
// not count; nor does a suit card taking a plain card.
bool isColourMatch(int title);

struct ColourMatchGoal {
    int matches;
    int achievement;
};
inline constexpr std::array<ColourMatchGoal, 4> kColourMatchGoals{{{20, 17}, {50, 18}, {100, 19}, {500, 20}}};

// The colour-match achievements a profile total of `matches` has earned, lowest first. All of them,
// not only the newest, so that reaching one stays idempotent and a goal is never skipped.
std::vector<int> colourMatchAchievements(int matches);

}  // namespace rules
