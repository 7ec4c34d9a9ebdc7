#pragma once
// The star chest on the map: how many stars its button shows while a win's stars fly in (they are
// the chest's already, credited by the level's result: the flight only shows them), when it can be
// opened, and opening it. The map's view flies the stars and plays the chest's dialog.

#include <functional>

#include "goods/goods.h"

namespace levelmap {

class ChestController {
  public:
    explicit ChestController(goods::Goods& goods) : goods_(goods) {}

    int stars() const { return goods_.chest().stars(); }
    // Opens with goods::kStarsPerChest stars.
    bool full() const { return goods_.chest().full(); }

    // The stars the button shows: the chest's count, or, while stars fly in, the count without those
    // still on their way.
    int shownStars() const { return shown_; }
    void showCount() { shown_ = stars(); }
    // `flying` stars of a win start their flight into the chest.
    void beginFlight(int flying);
    // One of them has landed: the button counts it.
    void starLanded() { ++shown_; }
    // The full chest's dialog opens: the button shows what is left once its stars are spent (they
    // are spent only with the rewards, so a chest closed any other way keeps them).
    void showOpening() { shown_ = stars() - goods::kStarsPerChest; }

    // Opens a full chest: its stars are spent, one more chest counts as opened and
    // `payRewards(openedBefore)` credits what it held, all in one transaction. False, with nothing
    // changed, while the chest is not full.
    bool open(const std::function<void(int openedBefore)>& payRewards);

  private:
    goods::Goods& goods_;
    int shown_ = 0;
};

}  // namespace levelmap
