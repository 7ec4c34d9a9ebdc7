#pragma once
// The star chest: won levels fill it with their stars, and every 20 stars open one chest of rewards.
// Its stars are the good Good::kChestStars; beside them it keeps the chests opened (the next one's
// rewards follow from that count) and the mark of the levels that have given their stars.

#include "goods/good.h"

namespace goods {

class Goods;

inline constexpr int kStarsPerChest = 20;

class Chest {
  public:
    explicit Chest(Goods& goods) : goods_(goods) {}

    int stars() const;
    bool full() const { return stars() >= kStarsPerChest; }
    // "box_open_times": the chests opened so far.
    int opened() const;
    // "collectedStarIndex": the level the player headed for when a won level last gave the chest its
    // stars; the levels below it have given theirs.
    int collectedBelow() const;

    // A won level's stars go into the chest and the mark moves to `collectedBelow`, in one
    // transaction with `alsoWrites` (the level's own result). The map's flight shows them.
    bool collect(int stars, int collectedBelow, const Writes& alsoWrites = {});
    // Opens a full chest: 20 stars are spent, one more chest counts as opened and
    // `payRewards(openedBefore)` credits what it held, all in one transaction. False, with nothing
    // changed and nothing paid, while the chest holds fewer than 20 stars.
    bool open(const std::function<void(int openedBefore)>& payRewards);

  private:
    Goods& goods_;
};

}  // namespace goods
