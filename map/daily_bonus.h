#pragma once
// The daily bonus as the map's panel plays it: the day due and the streak when the panel was last
// laid out, collecting that day, and the video that doubles it (before collecting) or pays it once
// more (after). Every payment and its bookkeeping are stored together, so a kill in between neither
// loses a collected day nor pays one twice. The panel shows what this answers.

#include <optional>

#include "map/daily_rules.h"

namespace daily {

class DailyBonus {
  public:
    // The day due and the streak now, the panel's flags left as they are (the map's first look).
    void refresh();
    // The same as the panel opens: a day due starts a new window, whose reward and video are unused.
    void open();

    int day() const { return day_; }
    int count() const { return count_; }
    bool canCollect() const { return day_ >= 1; }
    // Stored as the panel shows it: true from the collection until the next window opens.
    static bool collectedToday();

    // Pays the day due and stores the collection now; nothing when no day is due.
    std::optional<DailyReward> collect();

    // The video button answers while the host has a video and this window's video is unused.
    static bool videoOffered(bool videoReady);
    void requestVideo() { waitingForVideo_ = true; }
    bool waitingForVideo() const { return waitingForVideo_; }
    // The video asked for was watched: pays it, and collects the day when that was still open.
    std::optional<DailyReward> videoWatched();

  private:
    void pay(const DailyReward& reward);
    // Stores the day due as collected now and looks again at what is due.
    void storeCollection();

    int day_ = -1;
    int count_ = 0;
    bool waitingForVideo_ = false;
};

}  // namespace daily
