/*
 * Fills and opens the star chest through Goods, whose credit and spend handle bounds, transaction
 * and notice. The chest's own counters are written in their callbacks, so they are stored together
 * with the star change or not at all.
 */
#include "goods/chest.h"

#include <algorithm>
#include <limits>

#include "goods/goods.h"
#include "goods/keys.h"

namespace goods {

int Chest::stars() const {
    return goods_.count(Good::kChestStars);
}

int Chest::opened() const {
    return std::max(0, goods_.read(keys::kChestsOpened.name, keys::kChestsOpened.defaultValue));
}

int Chest::collectedBelow() const {
    return goods_.read(keys::kStarsCollectedBelow.name, keys::kStarsCollectedBelow.defaultValue);
}

bool Chest::collect(int stars, int collectedBelow, const Writes& alsoWrites) {
    // The mark moves even when the ceiling cuts the stars: 9,998 plus 3 stores 9,999.
    return goods_.credit(Good::kChestStars, stars, Shown::kByCaller, [&] {
        goods_.write(keys::kStarsCollectedBelow.name, collectedBelow);
        if (alsoWrites) alsoWrites();
    });
}

bool Chest::open(const std::function<void(int openedBefore)>& payRewards) {
    const int openedBefore = opened();
    // The count only picks the next chest's rewards; it stops short of wrapping.
    const int openedAfter = openedBefore < std::numeric_limits<int>::max() ? openedBefore + 1 : openedBefore;
    // Stars beyond the price stay: 45 leave 25, enough to open again.
    return goods_.trySpend(Good::kChestStars, kStarsPerChest, Shown::kAtOnce, [&] {
        goods_.write(keys::kChestsOpened.name, openedAfter);
        if (payRewards) payRewards(openedBefore);
    });
}

}  // namespace goods
