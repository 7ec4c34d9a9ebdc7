/*
 * Keeps working copies of three offer windows, which enter() fills and the later calls read or
 * advance by the time the caller passes. Call enter() first, as the copies hold only default
 * states until then. Nothing is written to the profile here: the returned flags tell the caller
 * what to store.
 */
#include "map/control/offers_controller.h"

namespace offers {

EntryStarts OffersController::enter(const StoredOffers& stored, std::int64_t now) {
    EntryStarts starts;
    starterPack_ = starterPackOnMapEntry(stored.starterPack, now);
    // A change is found by comparing with the stored state, so the flag is set when either field
    // differs.
    starts.starterPack = starterPack_.firstShow != stored.starterPack.firstShow ||
                         starterPack_.lastPackTime != stored.starterPack.lastPackTime;
    starts.packOfJokers = stored.giveUps >= packOfJokersThreshold(stored.packOfJokersOffered);
    starts.rocketGift = rocketGiftStarts(stored.rocketGiftFacts);
    // A new start replaces the stored window, even one still running.
    packOfJokers_ = starts.packOfJokers ? startWindow(now) : stored.packOfJokers;
    rocketGift_ = starts.rocketGift ? startWindow(now) : stored.rocketGift;
    return starts;
}

bool OffersController::starterPackRunning(std::int64_t now) const {
    return offers::starterPackRunning(starterPack_.lastPackTime, now);
}

int OffersController::starterPackSecondsLeft(std::int64_t now) const {
    return starterPackRunning(now) ? offers::secondsLeft(starterPack_.lastPackTime, kStarterPackWindow, now)
                                   : 0;
}

bool OffersController::renewStarterPackForPopup(std::int64_t now) {
    const std::int64_t start = starterPackWindowForPopup(starterPack_.lastPackTime, now);
    // An unchanged start means that there is nothing to renew or store.
    if (start == starterPack_.lastPackTime) return false;
    starterPack_.lastPackTime = start;
    return true;
}

const ShortWindow& OffersController::window(TimedOffer offer) const {
    return offer == TimedOffer::kPackOfJokers ? packOfJokers_ : rocketGift_;
}

ShortWindow& OffersController::windowOf(TimedOffer offer) {
    return offer == TimedOffer::kPackOfJokers ? packOfJokers_ : rocketGift_;
}

int OffersController::secondsLeft(TimedOffer offer, std::int64_t now) const {
    return offers::secondsLeft(window(offer).start, kShortWindow, now);
}

bool OffersController::update(TimedOffer offer, std::int64_t now) {
    ShortWindow& window = windowOf(offer);
    // Read before the reference is overwritten below: only the call that sees running turn false
    // answers true, later ones answer false.
    const bool wasRunning = window.running;
    window = windowAt(window, now);
    return wasRunning && !window.running;
}

}  // namespace offers
