/*
 * Turns the set of shown buttons into fixed coordinates, and wheel movement into page steps. The
 * two layout functions depend on their arguments alone; only WheelPager carries something over,
 * the travel summed since its last step or change of direction.
 */
#include "map/map_layout.h"

#include <algorithm>
#include <cmath>

namespace levelmap {

RightBottomLayout rightBottomLayout(int extras) {
    switch (std::clamp(extras, 0, 2)) {
        case 0:
            return {895, 1000, 1109.38f, 1216.83f, std::nullopt};
        case 1:
            return {775, 880, 989.38f, 1096.83f, 1207.11f};
        default:
            return {670, 775, 884.38f, 991.83f, 1102.11f};
    }
}

namespace {

constexpr float kLeftSlots[] = {217.76f, 346.27f, 477.85f};
constexpr float kPromotionY = 60;
// With all three shown the promotion sits a little higher, clear of its neighbours' labels.
constexpr float kPromotionYBesideTwo = 65;

}  // namespace

LeftLayout leftLayout(const LeftButtons& shown) {
    LeftLayout layout;
    const int count = int{shown.promotion} + int{shown.starterPack} + int{shown.gift};
    if (count == 0) return layout;
    if (count == 3) {
        layout.promotion = engine::Vec2{kLeftSlots[0], kPromotionYBesideTwo};
        layout.starterPackX = kLeftSlots[1];
        layout.giftX = kLeftSlots[2];
        return layout;
    }
    // Only a shown button uses up a slot: starter pack and gift without the promotion get 217.76
    // and 346.27.
    int slot = 0;
    if (shown.promotion) layout.promotion = engine::Vec2{kLeftSlots[slot++], kPromotionY};
    if (shown.starterPack) layout.starterPackX = kLeftSlots[slot++];
    if (shown.gift) layout.giftX = kLeftSlots[slot++];
    return layout;
}

int WheelPager::turn(float dy) {
    if (dy == 0 || !std::isfinite(dy)) return 0;
    if ((dy > 0) != (travel_ > 0)) travel_ = 0;
    travel_ += dy;
    if (std::abs(travel_) < 1) return 0;
    const int step = travel_ > 0 ? -1 : 1;
    // The whole sum is dropped, so a single turn of 3 notches gives one step, just as two turns of
    // 0.5 do.
    travel_ = 0;
    return step;
}

}  // namespace levelmap
