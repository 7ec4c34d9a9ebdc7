#pragma once
// The daily bonus's decisions: which day of the streak is due and when a streak starts again, the
// window the panel opens, collecting its day once, and the video that doubles it (before
// collecting) or pays it once more (after), each paid into the goods model. The controller works on
// the record the profile keeps; its caller runs an operation and stores what it changed in the
// record in one transaction (map/daily_bonus.h), so a kill in between neither loses a collected day
// nor pays one twice.

#include <optional>

#include "goods/goods.h"
#include "map/control/daily_rules.h"

namespace daily {

// What the profile keeps of the daily bonus.
struct DailyRecord {
    int count = 0;                // "daily_count": the streak day last collected, 0 as a streak starts
    int lastCollected = 0;        // "daily_time": when it was collected, 0 before the first one
    bool collectedToday = false;  // "bDailyCollected": as the panel shows it, until the next window
    bool videoWatched = false;    // "dailyWatched": this window's video was used
    int videoDay = 1;             // "FreeCoinsDay": the day this window's video pays
    bool operator==(const DailyRecord&) const = default;
};

inline constexpr int kDaySeconds = 86400;

// The day (1..7) due at `now`, or -1 when none is: a streak goes on the day after a collection and
// starts again after a longer break (or before the first one). A clock set back behind the last
// collection has nothing due.
struct DueDay {
    int day = -1;
    bool streakStarts = false;  // stored as day 0 collected
};
DueDay dueDay(int count, int lastCollected, int now);

class DailyController {
  public:
    // The day due and the streak now, the panel's flags left as they are (the map's first look).
    void refresh(DailyRecord& record, int now);
    // The same as the panel opens: a day due starts a new window, whose reward and video are unused.
    void open(DailyRecord& record, int now);

    int day() const { return day_; }
    int count() const { return count_; }
    bool canCollect() const { return day_ >= 1; }

    // Collects and pays the day due when the panel was last looked at, at `now`; nothing when none
    // was.
    std::optional<DailyReward> collect(DailyRecord& record, int now, goods::Goods& goods);

    // The video button answers while the host has a video and this window's video is unused.
    static bool videoOffered(const DailyRecord& record, bool videoReady);
    void requestVideo() { waitingForVideo_ = true; }
    bool waitingForVideo() const { return waitingForVideo_; }
    // The video asked for was watched: it pays, and collects the day when that was still open.
    std::optional<DailyReward> videoWatched(DailyRecord& record, int now, goods::Goods& goods);

  private:
    // Coins count up on the counters; lives show at once.
    static void pay(const DailyReward& reward, int now, goods::Goods& goods);
    // Stores the day due as collected at `now` and looks again at what is due.
    void storeCollection(DailyRecord& record, int now);

    int day_ = -1;
    int count_ = 0;
    bool waitingForVideo_ = false;
};

}  // namespace daily
