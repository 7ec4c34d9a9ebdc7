#include "map/daily_bonus.h"

#include "common/base/clock.h"
#include "common/events.h"
#include "common/lives.h"
#include "common/profile.h"
#include "common/reward_profile.h"
#include "engine/core/event_channel.h"
#include "shop/shop_layer.h"

namespace daily {

void DailyBonus::refresh() {
    day_ = common::getDailyDay();
    count_ = common::getDailyCount();
}

void DailyBonus::open() {
    common::commitTogether([this] {
        refresh();
        const bool dayDue = canCollect();
        common::setDefaultBool(common::key::kDailyCollected, !dayDue);
        if (dayDue) {
            common::setDefaultBool(common::key::kDailyWatched, false);
            common::setDefaultInt(common::key::kFreeCoinsDay, day_);
        }
    });
}

bool DailyBonus::collectedToday() {
    return common::getDefaultBool(common::key::kDailyCollected);
}

std::optional<DailyReward> DailyBonus::collect() {
    std::optional<DailyReward> reward = rewardOfDay(day_);
    if (!reward) return std::nullopt;
    common::commitTogether([&] {
        pay(*reward);
        storeCollection();
    });
    if (reward->kind == DailyReward::Kind::kLives) engine::postEvent(events::LivesChanged{});
    return reward;
}

bool DailyBonus::videoOffered(bool videoReady) {
    return videoReady && !common::getDefaultBool(common::key::kDailyWatched);
}

std::optional<DailyReward> DailyBonus::videoWatched() {
    waitingForVideo_ = false;
    std::optional<DailyReward> reward;
    common::commitTogether([&] {
        common::setDefaultBool(common::key::kDailyWatched, true);
        const bool collected = collectedToday();
        reward = videoReward(common::getDefaultInt(common::key::kFreeCoinsDay), collected);
        if (reward) pay(*reward);
        // Only a day that was due is stored: a panel with nothing due must not write a streak of -1.
        if (!collected && canCollect()) storeCollection();
    });
    if (reward && reward->kind == DailyReward::Kind::kLives) engine::postEvent(events::LivesChanged{});
    return reward;
}

void DailyBonus::pay(const DailyReward& reward) {
    if (reward.kind == DailyReward::Kind::kCoins) {
        ShopLayer::getgold(reward.amount);
    } else {
        common::gainLives(reward.amount, common::getTimeSec());  // events::LivesChanged follows the commit
    }
}

void DailyBonus::storeCollection() {
    common::setDailyCount(day_);
    common::setLastDaiyTime(common::getTimeSec());
    refresh();
    if (!canCollect()) common::setDefaultBool(common::key::kDailyCollected, true);
}

}  // namespace daily
