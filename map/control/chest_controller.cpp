/*
 * Keeps the star count on the chest's button in step with the chest.
 */
#include "map/control/chest_controller.h"

#include <algorithm>

namespace levelmap {

void ChestController::beginFlight(int flying) {
    // With 3 stars held and 5 flying, this gives 0 rather than -2.
    shown_ = std::max(0, stars() - flying);
}

bool ChestController::open(const std::function<void(int openedBefore)>& payRewards) {
    if (!goods_.chest().open(payRewards)) return false;
    showCount();
    return true;
}

}  // namespace levelmap
