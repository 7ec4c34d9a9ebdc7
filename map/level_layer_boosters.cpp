// The pre-level boosters on the target panel: chosen from stock (or bought on the spot when none is
// left), refused with a notice while still locked, and handed to the level by Play. A choice is
// stored at once, so it outlives the panel and the map until a level starts with it. What a press
// does is the map's controller's; this side pays, stores and shows it.

#include "common/events.h"
#include "common/goods_store.h"
#include "common/level_stars.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/event_channel.h"
#include "map/boost_tip.h"
#include "map/level_layer.h"
#include "map/target_layer.h"

namespace {

constexpr int kBoostTipOrder = 9;

int stockOf(int k) {
    return common::playerGoods().count(goods::preLevelBooster(k));
}

}  // namespace

void LevelLayer::buildBoosters() {
    boostTip1_ = windows_.attach(this, BoostTip1::create(this), kBoostTipOrder);
    boostTip2_ = windows_.attach(this, BoostTip2::create(), kBoostTipOrder);
    std::array<bool, levelmap::kPreLevelBoosters> chosen{};
    for (int k = 1; k <= levelmap::kPreLevelBoosters; ++k)
        chosen[k - 1] = common::getDefaultBool(common::key::kBoost.at(k));
    map_.loadBoosters(common::levelStars(1) >= 1, chosen);
    engine::EventChannel::getInstance()->listen<events::BoostersChanged>(this, [this] { onPropFlush(); });
}

void LevelLayer::onBtnBoostTouch(int k) {
    const auto storeChoice = [k](bool chosen) { common::setDefaultBool(common::key::kBoost.at(k), chosen); };
    switch (map_.pressBooster(k, common::playerGoods(), storeChoice)) {
        case levelmap::BoosterPress::kIgnored:
        case levelmap::BoosterPress::kIncluded:
            return;
        case levelmap::BoosterPress::kLocked:
            common::playSoundEffect("sound/CantPick");
            if (boostTip2_) boostTip2_->show();
            return;
        case levelmap::BoosterPress::kOutOfStock:
            common::playSoundEffect("sound/Button");
            if (boostTip1_) boostTip1_->show(k);
            return;
        case levelmap::BoosterPress::kPutBack:
            common::playSoundEffect("sound/add_coin");
            break;
        case levelmap::BoosterPress::kChosen:
            break;
    }
    showBoostBtnStatus(k);
}

void LevelLayer::showBoostBtnStatus(int k) {
    if (!target_) return;
    for (int shown = 1; shown <= levelmap::kPreLevelBoosters; ++shown) {
        if (k != 0 && k != shown) continue;
        target_->showBooster(shown, {map_.boosterLit(shown), map_.boostersLocked(), stockOf(shown)});
    }
}

void LevelLayer::onPropFlush() {
    if (!target_) return;
    for (int k = 1; k <= levelmap::kPreLevelBoosters; ++k) target_->showBoosterStock(k, stockOf(k));
}

void LevelLayer::selectBoughtBooster(int k) {
    if (map_.chooseBought(k)) showBoostBtnStatus(k);
}

std::array<bool, 3> LevelLayer::takeSelectedBoosters() {
    const levelmap::BoostersTaken taken = map_.takeBoosters();
    common::commitTogether([&] {
        for (int k = 1; k <= levelmap::kPreLevelBoosters; ++k) {
            if (taken.choiceUsedUp[k - 1]) common::setDefaultBool(common::key::kBoost.at(k), false);
        }
    });
    return taken.used;
}
