#pragma once
// The daily bonus's decisions: which day of the streak is due and when a streak starts again, the
// window the panel opens, collecting its day once, and the video that doubles it (before
// collecting) or pays it once more (after), each paid into the goods model. The controller works on
// the record the profile keeps; its caller runs an operation and stores what it changed in the
// record in one transaction (map/daily_bonus.h), so a kill in between neither loses a collected day
// nor pays one twice.

#include <cstdint>
#include <optional>

#include "goods/goods.h"
#include "map/control/daily_rules.h"

namespace daily {

// What the profile keeps of the daily bonus.
struct DailyRecord {
    int count = 0;                // "daily_count": the streak day last collected, 0 as a streak starts
    std::optional<std::int64_t> lastCollected;  // "daily_time": when it was collected; none before the first
    bool collectedToday = false;  // "bDailyCollected": as the panel shows it, until the next window
    bool videoWatched = false;    // "dailyWatched": this window's video was used
    int videoDay = 1;             // "FreeCoinsDay": the day this window's video pays
    // "dailyVideoRequested": the video was asked for and not paid yet. Kept in the profile, so that a
    // video the host reports after a restart still pays it.
    bool videoRequested = false;
    bool operator==(const DailyRecord&) const = default;
};

inline constexpr int kDaySeconds = 86400;

// The day (1..7) due at `now`, or -1 when none is: a streak goes on the day after a collection and
// starts again after a longer break (or before the first one). A clock set back behind the last
// collection has nothing due. Any two moments compare without overflow.
struct DueDay {
    int day = -1;
    bool streakStarts = false;  // stored as day 0 collected
};
DueDay dueDay(int count, std::optional<std::int64_t> lastCollected, std::int64_t now);

class DailyController {
  public:
    // The day due and the streak now, the panel's flags left as they are (the map's first look).
    void refresh(DailyRecord& record, std::int64_t now);
    // The same as the panel opens: a day due starts a new window, whose reward and video are unused.
    void open(DailyRecord& record, std::int64_t now);

    int day() const { return day_; }
    int count() const { return count_; }
    bool canCollect() const { return day_ >= 1; }

    // Collects and pays the day due when the panel was last looked at, at `now`; nothing when none
    // was.
    std::optional<DailyReward> collect(DailyRecord& record, std::int64_t now, goods::Goods& goods);

    // The video button answers while the host has a video and this window's video is unused.
    static bool videoOffered(const DailyRecord& record, bool videoReady);
    static void requestVideo(DailyRecord& record) { record.videoRequested = true; }
    // A watched video pays only while one was asked for and not paid yet.
    static bool waitingForVideo(const DailyRecord& record) { return record.videoRequested; }
    // The video asked for was watched: it pays, and collects the day when that was still open. It
    // ends the request, so the same video never pays twice; nothing without a request.
    std::optional<DailyReward> videoWatched(DailyRecord& record, std::int64_t now, goods::Goods& goods);

  private:
    // Coins count up on the counters; lives show at once.
    static void pay(const DailyReward& reward, std::int64_t now, goods::Goods& goods);
    // Stores the day due as collected at `now` and looks again at what is due.
    void storeCollection(DailyRecord& record, std::int64_t now);

    int day_ = -1;
    int count_ = 0;
};

}  // namespace daily
