/*
 * Runs the controller's decisions on a record loaded from the profile and writes back only the
 * fields that changed. Payments, opening and video requests go through payAndStore, which puts
 * load, decision and store into one transaction; refresh does the same steps without one. The
 * static queries read the stored record afresh on each call.
 */
#include "map/daily_bonus.h"

#include "common/base/clock.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "common/reward_profile.h"
#include "engine/core/event_channel.h"

namespace daily {

DailyRecord DailyBonus::load() {
    using namespace common;
    // Values reach DailyRecord by position, so this order must follow its members: two swapped
    // flags would still compile.
    return {getDailyCount(),
            getDailyCollectedTime(),
            getDefaultBool(key::kDailyCollected),
            getDefaultBool(key::kDailyWatched),
            getDefaultInt(key::kFreeCoinsDay),
            getDefaultBool(key::kDailyVideoRequested)};
}

void DailyBonus::store(const DailyRecord& before, const DailyRecord& now) {
    using namespace common;
    if (now.count != before.count) setDailyCount(now.count);
    // An empty time is never written, so the stored one stays when the record has none.
    if (now.lastCollected && now.lastCollected != before.lastCollected)
        setDailyCollectedTime(*now.lastCollected);
    if (now.collectedToday != before.collectedToday) setDefaultBool(key::kDailyCollected, now.collectedToday);
    if (now.videoWatched != before.videoWatched) setDefaultBool(key::kDailyWatched, now.videoWatched);
    if (now.videoDay != before.videoDay) setDefaultInt(key::kFreeCoinsDay, now.videoDay);
    if (now.videoRequested != before.videoRequested)
        setDefaultBool(key::kDailyVideoRequested, now.videoRequested);
}

void DailyBonus::refresh() {
    const DailyRecord before = load();
    DailyRecord record = before;
    controller_.refresh(record, common::getTimeSec());
    store(before, record);
}

void DailyBonus::open() {
    payAndStore([this](DailyRecord& record, std::int64_t now) {
        // Opening pays nothing, but the helper expects an optional reward from each operation,
        // hence the empty one.
        controller_.open(record, now);
        return std::optional<DailyReward>{};
    });
}

bool DailyBonus::collectedToday() {
    return load().collectedToday;
}

// The body stands in this source file, so callers elsewhere could not instantiate it.
template <typename Operation>
std::optional<DailyReward> DailyBonus::payAndStore(Operation operation) {
    std::optional<DailyReward> reward;
    common::commitTogether([&] {
        // Two copies are needed: the operation changes `record`, while `before` stays as the
        // reference for store().
        const DailyRecord before = load();
        DailyRecord record = before;
        reward = operation(record, common::getTimeSec());
        store(before, record);
    });
    return reward;
}

std::optional<DailyReward> DailyBonus::collect() {
    // Checked first, so a press with no day due opens no transaction.
    if (!canCollect()) return std::nullopt;
    return payAndStore([this](DailyRecord& record, std::int64_t now) {
        return controller_.collect(record, now, common::playerGoods());
    });
}

void DailyBonus::requestVideo() {
    payAndStore([](DailyRecord& record, std::int64_t) {
        DailyController::requestVideo(record);
        return std::optional<DailyReward>{};
    });
}

bool DailyBonus::waitingForVideo() {
    return DailyController::waitingForVideo(load());
}

bool DailyBonus::videoOffered(bool videoReady) {
    return DailyController::videoOffered(load(), videoReady);
}

std::optional<DailyReward> DailyBonus::videoWatched() {
    // No canCollect() test here, unlike collect(): a watched video can still pay after the day was
    // collected.
    return payAndStore([this](DailyRecord& record, std::int64_t now) {
        return controller_.videoWatched(record, now, common::playerGoods());
    });
}

}  // namespace daily
