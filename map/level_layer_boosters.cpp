// The pre-level boosters on the target panel: chosen from stock (or bought on the spot when none is
// left), refused with a notice while still locked, and handed to the level by Play. A choice is
// stored at once, so it outlives the panel and the map until a level starts with it.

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
constexpr int kReserve = 2;
constexpr int kJoker = 3;

// Level 2 deals with two reserve piles, level 3 also with its two jokers: there those boosters come
// with the level and cannot be chosen.
bool isIncludedAt(int level, int k) {
    return (level == 2 && k == kReserve) || (level == 3 && (k == kReserve || k == kJoker));
}

int stockOf(int k) {
    return common::playerGoods().count(goods::preLevelBooster(k));
}

}  // namespace

void LevelLayer::buildBoosters() {
    boostTip1_ = windows_.attach(this, BoostTip1::create(this), kBoostTipOrder);
    boostTip2_ = windows_.attach(this, BoostTip2::create(), kBoostTipOrder);
    // Boosters open once the first level has been won.
    boostersLocked_ = common::levelStars(1) < 1;
    for (int k = 1; k <= TargetLayer::kBoosterCount; ++k)
        boostSelected_[k - 1] = common::getDefaultBool(common::key::kBoost.at(k));
    engine::EventChannel::getInstance()->listen<events::BoostersChanged>(this, [this] { onPropFlush(); });
}

void LevelLayer::onBtnBoostTouch(int k) {
    if (k < 1 || k > TargetLayer::kBoosterCount) return;
    if (boostersLocked_) {
        common::playSoundEffect("sound/CantPick");
        if (boostTip2_) boostTip2_->show();
        return;
    }
    if (isIncludedAt(targetLevel_, k)) return;
    bool& selected = boostSelected_[k - 1];
    if (!selected && stockOf(k) < 1) {
        common::playSoundEffect("sound/Button");
        if (boostTip1_) boostTip1_->show(k);
        return;
    }
    // Choosing takes the booster from stock; unchoosing puts it back. The panel shows the stock.
    if (selected) common::playSoundEffect("sound/add_coin");
    selected = !selected;
    goods::Goods& goods = common::playerGoods();
    const goods::Good booster = goods::preLevelBooster(k);
    const auto arm = [&] { common::setDefaultBool(common::key::kBoost.at(k), selected); };
    if (selected) {
        goods.trySpend(booster, 1, goods::Shown::kByCaller, arm);
    } else {
        goods.credit(booster, 1, goods::Shown::kByCaller, arm);
    }
    showBoostBtnStatus(k);
}

void LevelLayer::showBoostBtnStatus(int k) {
    if (!target_) return;
    for (int shown = 1; shown <= TargetLayer::kBoosterCount; ++shown) {
        if (k != 0 && k != shown) continue;
        const bool included = isIncludedAt(targetLevel_, shown);
        target_->showBooster(shown, {boostSelected_[shown - 1] || included, boostersLocked_, stockOf(shown)});
    }
}

void LevelLayer::onPropFlush() {
    if (!target_) return;
    for (int k = 1; k <= TargetLayer::kBoosterCount; ++k) target_->showBoosterStock(k, stockOf(k));
}

void LevelLayer::selectBoughtBooster(int k) {
    if (k < 1 || k > TargetLayer::kBoosterCount) return;
    boostSelected_[k - 1] = true;
    showBoostBtnStatus(k);
}

// A booster chosen earlier and also included by the level about to start stays chosen for a later
// level: it was paid for, and this level gives it anyway.
std::array<bool, 3> LevelLayer::takeSelectedBoosters() {
    std::array<bool, 3> used{};
    common::commitTogether([&] {
        for (int k = 1; k <= TargetLayer::kBoosterCount; ++k) {
            if (isIncludedAt(targetLevel_, k)) continue;
            used[k - 1] = boostSelected_[k - 1];
            common::setDefaultBool(common::key::kBoost.at(k), false);
        }
    });
    return used;
}
