#pragma once
// How the screens hear of a change of the goods: the goods model's change notice (wired in
// common::playerGoods) becomes the events the displays listen for (common/events.h).
//
// Coins shown at once post events::ShowCoinBalance (every coin counter jumps to the balance), coins
// counted up events::CountToCoinBalance, any booster events::BoostersChanged (the booster counts are
// read again), the lives events::LivesChanged. A change its caller shows itself (Shown::kByCaller)
// posts nothing; the caller calls showGoodsChange when its flight lands or its panel closes. The
// chest's stars and the piggy bank's coins have no such display: their screens show them.

#include "goods/good.h"

namespace common {

void showGoodsChange(const goods::ChangeNotice& notice);

}  // namespace common
