#pragma once
// Where the map's optional buttons go. The bottom row closes up around the buttons that are there:
// on the right the store, achievements and settings move left by one slot for each of the piggy bank
// and the daily bonus that shows (the piggy bank keeps the last slot, the daily bonus takes the one
// before it); on the left the new-game promotion, the starter pack and the free gift fill the slots
// from the left in that order. No scene is needed to decide it.

#include <optional>

#include "engine/core/math.h"

namespace levelmap {

struct RightBottomLayout {
    float ratingX;
    float storeX;
    float achievementsX;
    float settingsX;
    std::optional<float> dailyX;  // none while the daily bonus is not shown
};

// `extras`: how many of the piggy bank and the daily bonus are shown (0..2; more counts as 2).
RightBottomLayout rightBottomLayout(int extras);

struct LeftButtons {
    bool promotion = false;
    bool starterPack = false;
    bool gift = false;
};

// Where each shown left button goes; a hidden one keeps its place (nullopt).
struct LeftLayout {
    std::optional<engine::Vec2> promotion;
    std::optional<float> starterPackX;
    std::optional<float> giftX;
};

LeftLayout leftLayout(const LeftButtons& shown);

// The buttons that can wear the rotating light, in this order.
enum class LitButton { StarterPack, Gift, Rating, Daily, Piggy };
inline constexpr int kLitButtonCount = 5;

// The button of the shown ones whose light turns: `draw` is a uniform pick below its argument (the
// game's random source). None when no such button is shown.
template <class Draw>
std::optional<LitButton> pickRotatingLight(const bool (&shown)[kLitButtonCount], Draw&& draw) {
    LitButton candidates[kLitButtonCount];
    int count = 0;
    for (int i = 0; i < kLitButtonCount; ++i) {
        if (shown[i]) candidates[count++] = static_cast<LitButton>(i);
    }
    if (count == 0) return std::nullopt;
    return candidates[draw(count)];
}

// Turns of the mouse wheel into page steps: a notch (or a touchpad's fractions adding up to one) turns
// one page, towards the player to the next, away to the previous. A turn the other way starts afresh.
class WheelPager {
  public:
    // -1, 0 or +1 pages for a turn of `dy` notches (positive away from the player).
    int turn(float dy);

  private:
    float travel_ = 0;
};

}  // namespace levelmap
