#pragma once
// The map's timed offers: the starter pack's window and the short windows of the pack of jokers and
// the rocket gift, started by the map's creation and ended by the clock. The windows' arithmetic is
// common/base/offer_rules.h; this holds the map's copy of them and says which change is to be stored.
// The map's view shows the buttons and panels it answers for.

#include "common/base/offer_rules.h"

namespace offers {

enum class TimedOffer { kPackOfJokers, kRocketGift };

// The offers as the profile holds them when a map is built.
struct StoredOffers {
    StarterPackState starterPack{};  // "first_show", "lastPackTime"
    ShortWindow packOfJokers{};      // "bShowPackOfJoler", "bShowPackOfJolerLayer", "pack_of_joler_old_time"
    ShortWindow rocketGift{};        // "bShowRocketGift", "bShowRocketGiftLayer", "rocket_gift_old_time"
    int giveUps = 0;                 // "failedTimes"
    int packOfJokersOffered = 0;     // "failedTimesIndex": the packs of jokers offered so far
    RocketGiftFacts rocketGiftFacts{};
};

// What the map's creation started, each to be stored with what goes with it.
struct EntryStarts {
    bool starterPack = false;   // a first offer or a daily renewal: the pack's state changed
    bool packOfJokers = false;  // the give-ups reached the next mark: one more offer counted
    bool rocketGift = false;    // its give-ups start counting again, the stock trigger is spent
};

class OffersController {
  public:
    // The map's creation at `now`: the stored windows, and those the give-ups or the stock start.
    EntryStarts enter(const StoredOffers& stored, std::int64_t now);

    // --- the starter pack ---
    std::int64_t starterPackStart() const { return starterPack_.lastPackTime; }
    const StarterPackState& starterPack() const { return starterPack_; }
    bool starterPackRunning(std::int64_t now) const;
    // The seconds its window has left, 0 once it is over.
    int starterPackSecondsLeft(std::int64_t now) const;
    // The store's pop-up: an expired window starts again now. True when it did (to be stored).
    bool renewStarterPackForPopup(std::int64_t now);

    // --- the short windows ---
    const ShortWindow& window(TimedOffer offer) const;
    int secondsLeft(TimedOffer offer, std::int64_t now) const;
    // The window as the clock finds it. True when it ended just now: it is over in the profile too.
    bool update(TimedOffer offer, std::int64_t now);

  private:
    ShortWindow& windowOf(TimedOffer offer);

    StarterPackState starterPack_;
    ShortWindow packOfJokers_;
    ShortWindow rocketGift_;
};

}  // namespace offers
