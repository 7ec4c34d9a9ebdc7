// The map's timed offers with no engine: what the map's creation starts, and the windows the clock
// closes.

#include "map/control/offers_controller.h"

#include <gtest/gtest.h>

namespace offers {
namespace {

// Feeds the offers controller stored offers and chosen times and checks which windows open, run
// and close. enter() takes over what was stored and reports the offers it has just started; after
// that update() closes a short window and says so once, while the starter pack is asked about its
// time directly. Each call gets the current time as an argument, so no real clock is involved and
// the edges can be tested to the second.
constexpr int kNow = 1'700'000'000;

TEST(MapOffersEntry, GiveUpsAndAnEmptyStockStartTheShortWindows) {
    struct Case {
        const char* what;
        StoredOffers stored;
        bool packOfJokers;
        bool rocketGift;
    };
    // The pack of jokers counts all give-ups, with marks at 5 and, once offered, at 15. The rocket
    // gift has a count of its own in its facts and a second trigger, an empty stock of fireworks,
    // which a stored flag can switch off.
    const Case cases[] = {
        {"nothing given up", {.giveUps = 4}, false, false},
        {"the first mark: 5 give-ups", {.giveUps = 5}, true, false},
        {"the second offer waits for 15", {.giveUps = 14, .packOfJokersOffered = 1}, false, false},
        {"out of fireworks", {.rocketGiftFacts = {.fireworksUnlocked = true}}, false, true},
        {"out of fireworks, that trigger spent",
         {.rocketGiftFacts = {.fireworksUnlocked = true, .stockTriggerOff = true}},
         false,
         false},
        {"21 give-ups since fireworks came", {.rocketGiftFacts = {.giveUps = 21}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffersController controller;
        const EntryStarts starts = controller.enter(c.stored, kNow);
        EXPECT_EQ(starts.packOfJokers, c.packOfJokers);
        EXPECT_EQ(starts.rocketGift, c.rocketGift);
        const ShortWindow& jokers = controller.window(TimedOffer::kPackOfJokers);
        // A start is more than running: the window must begin at the entry time and still owe its
        // pop-up.
        EXPECT_EQ(jokers.running && jokers.popupDue && jokers.start == kNow, c.packOfJokers);
        const ShortWindow& rocket = controller.window(TimedOffer::kRocketGift);
        EXPECT_EQ(rocket.running && rocket.popupDue && rocket.start == kNow, c.rocketGift);
    }
}

TEST(MapOffersWindows, AShortWindowClosesAtItsBoundarySecondOnce) {
    struct Case {
        const char* what;
        // Seconds before kNow; a negative value puts the start in the future, and that window must
        // stay open.
        int startedAgo;
        bool closesAtEntry;
    };
    const Case cases[] = {
        {"a second left", kShortWindow - 1, false},
        {"the boundary second", kShortWindow, true},
        {"ran out while the game was away", kShortWindow + 3600, true},
        {"a clock set back before the start", -600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffersController controller;
        controller.enter({.rocketGift = {true, true, kNow - c.startedAgo}}, kNow);
        // Entering does not report an expired window; the first update() does, even when time ran
        // out long before.
        EXPECT_EQ(controller.update(TimedOffer::kRocketGift, kNow), c.closesAtEntry);
        EXPECT_EQ(controller.window(TimedOffer::kRocketGift).running, !c.closesAtEntry);
        EXPECT_FALSE(controller.update(TimedOffer::kRocketGift, kNow)) << "told once";
        if (!c.closesAtEntry) {
            // Taken from the controller rather than from startedAgo, so the edge is right for
            // whatever start it holds. It closes on the second start + kShortWindow, not one
            // later.
            const int end = controller.window(TimedOffer::kRocketGift).start + kShortWindow;
            EXPECT_FALSE(controller.update(TimedOffer::kRocketGift, end - 1));
            EXPECT_TRUE(controller.update(TimedOffer::kRocketGift, end));
            EXPECT_FALSE(controller.window(TimedOffer::kRocketGift).popupDue) << "no pop-up once it is over";
        }
        EXPECT_FALSE(controller.window(TimedOffer::kPackOfJokers).running)
            << "the other window is left alone";
    }
}

// The starter pack's edge differs from the short windows: it still runs at start +
// kStarterPackWindow and is over one second later. Opening the pop-up restarts the window only
// after that.
TEST(MapOffersStarterPack, TheFirstOfferStartsItsWindowAndThePopupRenewsAnExpiredOne) {
    OffersController controller;
    EXPECT_TRUE(controller.enter({}, kNow).starterPack);
    EXPECT_EQ(controller.starterPack().firstShow, kNow);
    EXPECT_EQ(controller.starterPackSecondsLeft(kNow), kStarterPackWindow);
    EXPECT_TRUE(controller.starterPackRunning(kNow + kStarterPackWindow)) << "its last second shows";
    EXPECT_FALSE(controller.starterPackRunning(kNow + kStarterPackWindow + 1));
    EXPECT_EQ(controller.starterPackSecondsLeft(kNow + kStarterPackWindow + 1), 0);

    EXPECT_FALSE(controller.renewStarterPackForPopup(kNow + 10)) << "a running window is kept";
    EXPECT_EQ(controller.starterPackStart(), kNow);
    const int later = kNow + kStarterPackWindow + 1;
    EXPECT_TRUE(controller.renewStarterPackForPopup(later));
    EXPECT_EQ(controller.starterPackStart(), later);

    // One controller enters twice with the same stored times: an hour later is too soon for a new
    // window, and exactly kStarterPackRenewGap after them is enough.
    OffersController next;
    EXPECT_FALSE(next.enter({.starterPack = {kNow, kNow}}, kNow + 3600).starterPack) << "one window a day";
    EXPECT_TRUE(next.enter({.starterPack = {kNow, kNow}}, kNow + kStarterPackRenewGap).starterPack);
}

}  // namespace
}  // namespace offers
