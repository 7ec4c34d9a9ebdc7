/*
 * Decides which streak day is due from the seconds since the last collection, and pays it directly
 * or through a video. refresh or open must run first, since collect and videoWatched act on the
 * day they left in day_. The record is changed in place, and storing it is up to the caller.
 */
#include "map/control/daily_controller.h"

#include "common/base/clock.h"

namespace daily {

DueDay dueDay(int count, std::optional<std::int64_t> lastCollected, std::int64_t now) {
    const DueDay restart{1, true};
    if (!lastCollected) return restart;
    if (now <= *lastCollected) return {};  // the clock went back behind the last collection
    const std::int64_t sinceLast = common::secondsSince(*lastCollected, now);
    // Days are spans of seconds, not calendar dates. With count 3, 90,000 seconds give day 4,
    // exactly 86,400 give nothing and 172,801 start again at day 1.
    if (sinceLast > kDaySeconds && sinceLast < 2 * kDaySeconds) {
        // The streak stays on the last day once it gets there, rather than wrapping to day 1.
        if (count >= kDays - 1) return {kDays};
        if (count == 0) return restart;
        return {count + 1};
    }
    if (sinceLast <= 2 * kDaySeconds) return {};  // collected today, or exactly two days ago
    return restart;
}

void DailyController::refresh(DailyRecord& record, std::int64_t now) {
    const DueDay due = dueDay(record.count, record.lastCollected, now);
    if (due.streakStarts) record.count = 0;
    day_ = due.day;
    count_ = record.count;
}

void DailyController::open(DailyRecord& record, std::int64_t now) {
    refresh(record, now);
    const bool dayDue = canCollect();
    record.collectedToday = !dayDue;
    if (dayDue) {
        record.videoWatched = false;
        // Kept in the record because day_ falls to -1 once the day is collected, while the video
        // may still pay for it.
        record.videoDay = day_;
    }
}

std::optional<DailyReward> DailyController::collect(DailyRecord& record, std::int64_t now,
                                                    goods::Goods& goods) {
    std::optional<DailyReward> reward = rewardOfDay(day_);
    if (!reward) return std::nullopt;
    pay(*reward, now, goods);
    storeCollection(record, now);
    return reward;
}

bool DailyController::videoOffered(const DailyRecord& record, bool videoReady) {
    return videoReady && !record.videoWatched;
}

std::optional<DailyReward> DailyController::videoWatched(DailyRecord& record, std::int64_t now,
                                                         goods::Goods& goods) {
    if (!record.videoRequested) return std::nullopt;
    record.videoRequested = false;
    record.videoWatched = true;
    // Read before storeCollection, which sets this flag.
    const bool collected = record.collectedToday;
    std::optional<DailyReward> reward = videoReward(record.videoDay, collected);
    if (reward) pay(*reward, now, goods);
    // Only a day that was due is stored: a panel with nothing due must not write a streak of -1.
    if (!collected && canCollect()) storeCollection(record, now);
    return reward;
}

void DailyController::pay(const DailyReward& reward, std::int64_t now, goods::Goods& goods) {
    if (reward.kind == DailyReward::Kind::kCoins) {
        goods.credit(goods::Good::kCoins, reward.amount, goods::Shown::kCountingUp);
    } else {
        goods.lives().gain(reward.amount, now, goods::Shown::kAtOnce);
    }
}

void DailyController::storeCollection(DailyRecord& record, std::int64_t now) {
    record.count = day_;
    record.lastCollected = now;
    // `now` equals lastCollected here, so nothing is due any more and a second collect finds day
    // -1.
    refresh(record, now);
    if (!canCollect()) record.collectedToday = true;
}

}  // namespace daily
