// Every feature that keeps a moment, with the clock moved after its state was set: a year, a day, an
// hour and a second back, not at all, and a second, an hour, a day and a year on. Whatever the move,
// nothing shown is negative or beyond its period, and no reward is paid twice. A clock set back
// counts as no time passed (goods/lives.h, common/base/offer_rules.h, map/control/daily_controller.h).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/base/clock.h"
#include "common/base/offer_rules.h"
#include "common/goods_store.h"
#include "common/profile.h"
#include "common/reward_profile.h"
#include "map/control/daily_controller.h"
#include "map/control/lives_controller.h"
#include "map/control/map_controller.h"
#include "map/control/offers_controller.h"
#include "map/daily_bonus.h"
#include "tests/goods/memory_storage.h"
#include "tests/map/reward_map_fixture.h"

namespace {

using goods::Shown;

constexpr std::int64_t kSet = 1'700'000'000;  // when each feature's state was set
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kYear = 365 * kDay;

// The moves of the clock, in the order of the expectations in every table below.
constexpr std::int64_t kMoves[] = {-kYear, -kDay, -kHour, -1, 0, 1, kHour, kDay, kYear};
constexpr int kMoveCount = std::size(kMoves);

std::string moveName(std::int64_t move) {
    return (move >= 0 ? "+" : "") + std::to_string(move) + " s";
}

// A model of the goods over memory of its own, fresh for each move.
struct FreshGoods {
    goods::testing::MemoryStorage storage;
    goods::Goods goods{storage};
};

// No countdown shows a time below 0 or above its period, and its text carries no minus sign.
void expectCountdownWithin(int seconds, int period) {
    EXPECT_GE(seconds, 0);
    EXPECT_LE(seconds, period);
    EXPECT_EQ(offers::hoursMinutesSeconds(seconds).find('-'), std::string::npos);
}

// --- the lives ------------------------------------------------------------------------------------

TEST(ClockEdges, TheLivesRefillOneEveryFifteenMinutesAndNeverRunBackwards) {
    struct Expected {
        int count;
        int secondsToNext;
    };
    // A life lost at kSet, four left: a clock set back waits at 15:00 with the count as it was.
    const Expected expected[kMoveCount] = {{4, 900}, {4, 900}, {4, 900}, {4, 900}, {4, 900},
                                           {4, 899}, {5, 0},   {5, 0},   {5, 0}};
    for (int i = 0; i < kMoveCount; ++i) {
        SCOPED_TRACE(moveName(kMoves[i]));
        FreshGoods fresh;
        fresh.goods.lives().lose(kSet, Shown::kAtOnce);
        const levelmap::LivesController lives(fresh.goods);
        const levelmap::LivesLook look = lives.look(kSet + kMoves[i]);
        EXPECT_EQ(look.count, expected[i].count);
        EXPECT_EQ(look.secondsToNext, expected[i].secondsToNext);
        expectCountdownWithin(look.secondsToNext, goods::kSecondsPerLife);
    }
}

TEST(ClockEdges, TheUnlimitedPeriodLastsTwoHoursAndASetBackClockKeepsIt) {
    // Granted at kSet: it runs until kSet + 2 h, and a clock set back before kSet keeps it.
    const bool unlimited[kMoveCount] = {true, true, true, true, true, true, true, false, false};
    for (int i = 0; i < kMoveCount; ++i) {
        SCOPED_TRACE(moveName(kMoves[i]));
        FreshGoods fresh;
        fresh.goods.lives().grantUnlimited(kSet, Shown::kAtOnce);
        const std::int64_t now = kSet + kMoves[i];
        const levelmap::LivesController lives(fresh.goods);
        EXPECT_EQ(lives.look(now).unlimited, unlimited[i]);
        EXPECT_EQ(lives.look(now).secondsToNext, 0);
        fresh.goods.lives().lose(now, Shown::kAtOnce);
        EXPECT_EQ(fresh.goods.lives().current(now), unlimited[i] ? 5 : 4)
            << "a loss costs a life only after it";
    }
}

// --- the daily bonus --------------------------------------------------------------------------------

TEST(ClockEdges, TheDailyBonusPaysADayOnceAndNothingBehindItsCollection) {
    // Day 1 collected at kSet: the next day opens after one day and a second, and a year on the
    // streak starts again. A clock set back has nothing due.
    const int dayDue[kMoveCount] = {-1, -1, -1, -1, -1, -1, -1, -1, 1};
    for (int i = 0; i < kMoveCount; ++i) {
        SCOPED_TRACE(moveName(kMoves[i]));
        FreshGoods fresh;
        daily::DailyRecord record;
        daily::DailyController daily;
        daily.open(record, kSet);
        ASSERT_TRUE(daily.collect(record, kSet, fresh.goods));
        const std::int64_t now = kSet + kMoves[i];
        daily.open(record, now);
        EXPECT_EQ(daily.day(), dayDue[i]);
        EXPECT_GE(daily.count(), 0);
        EXPECT_LE(daily.count(), daily::kDays);
        daily.collect(record, now, fresh.goods);
        daily.collect(record, now, fresh.goods);
        EXPECT_EQ(fresh.goods.count(goods::Good::kCoins), dayDue[i] >= 1 ? 14 : 7) << "each day pays once";
    }
}

TEST(ClockEdges, TheDailyVideoPaysOnceWheneverItIsReported) {
    for (const std::int64_t move : kMoves) {
        SCOPED_TRACE(moveName(move));
        FreshGoods fresh;
        daily::DailyRecord record;
        daily::DailyController daily;
        daily.open(record, kSet);
        daily.collect(record, kSet, fresh.goods);
        daily::DailyController::requestVideo(record);
        const std::int64_t now = kSet + move;
        daily.refresh(record, now);
        EXPECT_EQ(daily.videoWatched(record, now, fresh.goods),
                  (daily::DailyReward{daily::DailyReward::Kind::kCoins, 7}));
        EXPECT_EQ(daily.videoWatched(record, now, fresh.goods), std::nullopt);
        EXPECT_EQ(fresh.goods.count(goods::Good::kCoins), 14) << "the day, then its video once";
    }
}

// --- the offers --------------------------------------------------------------------------------------

TEST(ClockEdges, TheStarterPackCountsDownItsWindowOnlyForwards) {
    // First offered at kSet: 32 hours, in full while the clock is behind the start; a map entered
    // after the move renews it only within the first week and a day after the last window.
    const int secondsLeft[kMoveCount] = {115200, 115200, 115200, 115200, 115200, 115199, 111600, 28800, 0};
    for (int i = 0; i < kMoveCount; ++i) {
        SCOPED_TRACE(moveName(kMoves[i]));
        const std::int64_t now = kSet + kMoves[i];
        offers::OffersController first;
        first.enter({}, kSet);
        EXPECT_EQ(first.starterPackSecondsLeft(now), secondsLeft[i]);
        EXPECT_EQ(first.starterPackRunning(now), secondsLeft[i] > 0);
        offers::OffersController later;
        later.enter({.starterPack = first.starterPack()}, now);
        EXPECT_EQ(later.starterPack().firstShow, kSet) << "the first offer is made once";
        expectCountdownWithin(later.starterPackSecondsLeft(now), offers::kStarterPackWindow);
    }
}

TEST(ClockEdges, TheShortWindowsLastTwentyMinutesFromTheirStart) {
    // The pack of jokers and the rocket gift on the map, and the store's extra coins, all share the
    // short window: 20 minutes from kSet, in full while the clock is behind it.
    const int secondsLeft[kMoveCount] = {1200, 1200, 1200, 1200, 1200, 1199, 0, 0, 0};
    const offers::StoredOffers stored{.giveUps = 5,
                                      .rocketGiftFacts = {.giveUps = offers::kRocketGiftGiveUps}};
    for (int i = 0; i < kMoveCount; ++i) {
        SCOPED_TRACE(moveName(kMoves[i]));
        const std::int64_t now = kSet + kMoves[i];
        offers::OffersController map;
        const offers::EntryStarts starts = map.enter(stored, kSet);
        ASSERT_TRUE(starts.packOfJokers && starts.rocketGift);
        for (const offers::TimedOffer offer :
             {offers::TimedOffer::kPackOfJokers, offers::TimedOffer::kRocketGift}) {
            EXPECT_EQ(map.secondsLeft(offer, now), secondsLeft[i]);
            EXPECT_EQ(map.update(offer, now), secondsLeft[i] == 0) << "over at its boundary second";
            EXPECT_EQ(map.window(offer).running, secondsLeft[i] > 0);
            expectCountdownWithin(map.secondsLeft(offer, now), offers::kShortWindow);
        }
        const offers::ShortWindow extraCoins = offers::windowAt(offers::startWindow(kSet), now);
        EXPECT_EQ(offers::secondsLeft(extraCoins.start, offers::kShortWindow, now), secondsLeft[i]);
        EXPECT_EQ(extraCoins.running, secondsLeft[i] > 0);
    }
}

// --- the rating prompt ------------------------------------------------------------------------------

// The prompt keeps no moment: it is asked once per milestone whatever the clock, and the lives that
// decide the buy-lives pop-up after it are never negative.
TEST(ClockEdges, TheRatingPromptIsAskedOncePerMilestoneWhateverTheClock) {
    for (const std::int64_t move : kMoves) {
        SCOPED_TRACE(moveName(move));
        FreshGoods fresh;
        fresh.goods.lives().lose(kSet, Shown::kAtOnce);
        levelmap::EntryFacts facts{.lives = fresh.goods.lives().current(kSet + move), .level2Passed = true};
        EXPECT_GE(facts.lives, 1);
        const levelmap::MapController map(common::MapEntry::closingWonLevel(), 3, false);
        const std::vector<levelmap::EntryPopup> first = map.entryPopups(facts);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first.front().kind, levelmap::PopupKind::kRating);
        facts.rate4 = true;  // the view marks the milestone asked
        for (const levelmap::EntryPopup& popup : map.entryPopups(facts))
            EXPECT_NE(popup.kind, levelmap::PopupKind::kRating) << "asked once";
    }
}

// --- with the profile: the daily bonus at clock 0 and the video gifts --------------------------------

class ClockEdgesMapTest : public rewards::testing::RewardMapTest {
  protected:
    // A profile of its own for each move: a new player's, with its moments unset.
    void freshProfile() {
        dir_ = std::make_unique<engine::testing::TempDir>();
        engine::SettingsStore::setInstance(nullptr);
        engine::SettingsStore::setInstance(engine::SettingsStore::open(dir_->file("settings.sqlite")));
        ASSERT_NE(store(), nullptr);
    }

  private:
    std::unique_ptr<engine::testing::TempDir> dir_;
};

// "daily_time" 0 was both "never collected" and "collected at 0": at clock 0 every opening paid.
// A collection stores its day with it, so a collection at 0 is told apart from "never".
TEST_F(ClockEdgesMapTest, AtClockZeroTheDailyBonusPaysOnce) {
    for (const std::int64_t clock : {std::int64_t{0}, std::int64_t{1}, kDay}) {
        SCOPED_TRACE(clock);
        freshProfile();
        common::setClock(clock);
        daily::DailyBonus bonus;
        bonus.open();
        EXPECT_EQ(bonus.day(), 1) << "never collected: day 1 is due";
        ASSERT_TRUE(bonus.collect());
        daily::DailyBonus reopened;  // the next opening, as at the next run
        reopened.open();
        EXPECT_FALSE(reopened.canCollect());
        EXPECT_EQ(reopened.collect(), std::nullopt);
        EXPECT_EQ(gold(), 7);
    }
}

// An older build's profile holding the smallest 32-bit moment (or a damaged one holding the smallest
// 64-bit one) in every time key: the map starts (the sanitized build used to stop on an overflow
// here) and shows the lives and the starter pack's countdown within their ranges.
TEST_F(ClockEdgesMapTest, TheMapStartsOnTheSmallestStoredMoments) {
    const char* timeKeys[] = {"lastHeartTime",
                              "unlimit",
                              "first_show",
                              "lastPackTime",
                              "pack_of_joler_old_time",
                              "rocket_gift_old_time",
                              "extra_coins_old_time",
                              "daily_time"};
    for (const std::int64_t moment : {std::int64_t{INT32_MIN}, std::int64_t{INT64_MIN}}) {
        SCOPED_TRACE(moment);
        freshProfile();
        passLevels(10);
        common::setDefaultInt(common::key::kLastHeart, 2);
        common::setDefaultBool(common::key::kPackOfJokersRunning, true);
        for (const char* key : timeKeys) store()->setInt64(key, moment);
        ASSERT_NE(showMap(), nullptr);
        driver_.advance(2);
        const levelmap::LivesLook look = levelmap::LivesController(common::playerGoods()).look(kSet);
        EXPECT_EQ(look.count, 5) << "the lives refilled long ago";
        EXPECT_FALSE(look.unlimited) << "the period ended long ago";
        EXPECT_EQ(common::getDefaultBool(common::key::kPackOfJokersRunning), false) << "its window is over";
    }
}

// The free gift keeps no moment either: its request, made at kSet, is paid once whatever the clock
// says when the video comes back.
TEST_F(ClockEdgesMapTest, TheFreeGiftPaysItsVideoOnceWhateverTheClock) {
    for (const std::int64_t move : kMoves) {
        SCOPED_TRACE(moveName(move));
        freshProfile();
        common::setDefaultBool(common::key::kWatchFreeGift, true);  // asked for at kSet
        common::setClock(kSet + move);
        ASSERT_NE(showMap(), nullptr);
        host_.reportVideoWatched();
        driver_.advance(2);
        tap("*/layer_free_gift_collect/*/btn_watch");
        tap("*/layer_free_gift_collect/*/btn_watch");
        driver_.advance(3);
        EXPECT_EQ(gold(), 5);
        EXPECT_FALSE(common::getDefaultBool(common::key::kWatchFreeGift));
    }
}

}  // namespace
