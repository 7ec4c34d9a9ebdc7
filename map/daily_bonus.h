#pragma once
// The daily bonus as the map's panel plays it: the daily controller's decisions on the record the
// profile keeps. Every payment is stored together with what the collection changed in the record,
// so a kill in between neither loses a collected day nor pays one twice. The panel shows what this
// answers.

#include <optional>

#include "map/control/daily_controller.h"

namespace daily {

class DailyBonus {
  public:
    // The day due and the streak now, the panel's flags left as they are (the map's first look).
    void refresh();
    // The same as the panel opens: a day due starts a new window, whose reward and video are unused.
    void open();

    int day() const { return controller_.day(); }
    int count() const { return controller_.count(); }
    bool canCollect() const { return controller_.canCollect(); }
    // Stored as the panel shows it: true from the collection until the next window opens.
    static bool collectedToday();

    // Pays the day due and stores the collection now; nothing when no day is due.
    std::optional<DailyReward> collect();

    // The video button answers while the host has a video and this window's video is unused.
    static bool videoOffered(bool videoReady);
    // The request is stored at once: a video the host reports after a restart still pays it.
    void requestVideo();
    static bool waitingForVideo();
    // The video asked for was watched: pays it, and collects the day when that was still open. The
    // payment and the end of the request are stored together, so it pays once; nothing when no
    // video was asked for.
    std::optional<DailyReward> videoWatched();

  private:
    static DailyRecord load();
    // Writes the fields of `now` that differ from `before`.
    static void store(const DailyRecord& before, const DailyRecord& now);
    // Runs `operation` on the stored record and stores what it changed with the reward it answered
    // (none for an operation that pays nothing), all in one transaction.
    template <typename Operation>
    std::optional<DailyReward> payAndStore(Operation operation);

    DailyController controller_;
};

}  // namespace daily
