// What the map does once entered, which pop-up follows in which order, the timing of the stars that
// fly into the chest, and what each chest holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "goods/chest.h"
#include "map/map_rules.h"

namespace levelmap {
namespace {

std::string kindName(PopupKind kind) {
    switch (kind) {
        case PopupKind::kRating:
            return "rating";
        case PopupKind::kBuyLives:
            return "buy_lives";
        case PopupKind::kPiggyBank:
            return "piggy";
        case PopupKind::kPackOfJokers:
            return "pack_of_jokers";
        case PopupKind::kRocketGift:
            return "rocket_gift";
        case PopupKind::kTargetPanel:
            return "target";
    }
    return "?";
}

// The pop-ups as "name@delay", rating ones with their milestone: "rating12@0.5".
std::vector<std::string> describe(const std::vector<EntryPopup>& popups) {
    std::vector<std::string> names;
    for (const EntryPopup& popup : popups) {
        std::string name = kindName(popup.kind);
        if (popup.kind == PopupKind::kRating) name += std::to_string(popup.ratingLevel);
        if (popup.kind == PopupKind::kPiggyBank && popup.piggyBankFull) name += "_full";
        char delay[16];
        std::snprintf(delay, sizeof delay, "@%.1f", popup.delay);
        names.push_back(name + delay);
    }
    return names;
}

// Heading for level 5 after Next, nothing due: the facts each case changes.
EntryFacts nextTo5() {
    return {.entryLevel = 5, .level2Passed = true};
}

TEST(MapEntryPopups, FollowTheOrderOfTheirChecks) {
    struct Case {
        const char* what;
        EntryFacts facts;
        std::vector<std::string> popups;
    };
    auto with = [](auto change) {
        EntryFacts facts = nextTo5();
        facts.rate4 = true;  // the prompt after level 2 has been asked: nothing else is due
        change(facts);
        return facts;
    };
    const Case cases[] = {
        {"nothing due: the entry level's panel", with([](EntryFacts&) {}), {"target@0.0"}},
        {"level 2 passed, not asked yet", with([](EntryFacts& f) { f.rate4 = false; }), {"rating2@0.5"}},
        {"level 2 not passed: no prompt",
         with([](EntryFacts& f) { f.rate4 = false, f.level2Passed = false; }),
         {"target@0.0"}},
        {"level 8 passed asks though level 2's was asked",
         with([](EntryFacts& f) { f.level8Passed = true; }),
         {"rating8@0.5"}},
        {"level 8's asked: level 2's is not asked again",
         with([](EntryFacts& f) { f.rate4 = false, f.rate8 = true; }),
         {"target@0.0"}},
        {"level 12 passed asks whatever 8 and 2 hold",
         with([](EntryFacts& f) { f.rate8 = true, f.level8Passed = true, f.level12Passed = true; }),
         {"rating12@0.5"}},
        {"level 12's asked: nothing more",
         with([](EntryFacts& f) { f.rate12 = true, f.level8Passed = true, f.level12Passed = true; }),
         {"target@0.0"}},
        {"rated once: never again",
         with([](EntryFacts& f) { f.rateClicked = true, f.level12Passed = true; }),
         {"target@0.0"}},
        {"from start-up: no prompt, and no panel either",
         with([](EntryFacts& f) { f.entryLevel = 0, f.fromStartup = true, f.level12Passed = true; }),
         {}},
        {"closing a loss: no panel", with([](EntryFacts& f) { f.entryLevel = 0; }), {}},
        {"no life left", with([](EntryFacts& f) { f.lives = 0; }), {"buy_lives@0.0"}},
        {"no life left, after the prompt is due: the prompt only",
         with([](EntryFacts& f) { f.lives = 0, f.rate4 = false; }),
         {"rating2@0.5"}},
        {"level 6 passed: the piggy bank is offered once",
         with([](EntryFacts& f) { f.level6Passed = true; }),
         {"piggy@0.3"}},
        {"offered before: not again",
         with([](EntryFacts& f) { f.level6Passed = true, f.piggyBankOffered = true; }),
         {"target@0.0"}},
        {"its coins past 300 times the offers made",
         with([](EntryFacts& f) {
             f.piggyBankOffered = true, f.piggyBankCoins = 601, f.piggyBankShowTimes = 2;
         }),
         {"piggy_full@0.3"}},
        {"600 coins after two offers are not past the mark",
         with([](EntryFacts& f) {
             f.piggyBankOffered = true, f.piggyBankCoins = 600, f.piggyBankShowTimes = 2;
         }),
         {"target@0.0"}},
        {"piggy before the pack of jokers",
         with([](EntryFacts& f) { f.level6Passed = true, f.packOfJokersDue = true; }),
         {"piggy@0.3"}},
        {"pack of jokers before the rocket gift",
         with([](EntryFacts& f) { f.packOfJokersDue = true, f.rocketGiftDue = true; }),
         {"pack_of_jokers@0.0"}},
        {"rocket gift", with([](EntryFacts& f) { f.rocketGiftDue = true; }), {"rocket_gift@0.0"}},
        {"closing a win: no panel",
         with([](EntryFacts& f) { f.entryLevel = 0, f.afterWinClose = true; }),
         {}},
        {"closing a win: the prompt, then the next pop-up",
         with([](EntryFacts& f) {
             f.entryLevel = 0, f.afterWinClose = true, f.rate4 = false, f.level6Passed = true;
         }),
         {"rating2@0.5", "piggy@0.3"}},
        {"closing a win with no life: no buy-lives dialog",
         with([](EntryFacts& f) {
             f.entryLevel = 0, f.afterWinClose = true, f.lives = 0, f.rocketGiftDue = true;
         }),
         {"rocket_gift@0.0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(entryPopups(c.facts)), c.popups) << c.what;
}

TEST(MapEntryStart, StarsFlyAfterAWinThatHasNotSentThemYet) {
    struct Case {
        const char* what;
        EntryFacts facts;
        EntryStart start;
    };
    const Case cases[] = {
        {"start-up", {.entryLevel = 0, .fromStartup = true}, EntryStart::kNothing},
        {"closing a loss", {.entryLevel = 0}, EntryStart::kNothing},
        {"Next after a win that gave the chest stars",
         {.entryLevel = 6, .chestStars = 2},
         EntryStart::kStarFlight},
        {"Next after a win that gave the chest nothing", {.entryLevel = 5}, EntryStart::kPopups},
        {"closing a win that gave the chest stars",
         {.entryLevel = 0, .afterWinClose = true, .chestStars = 1},
         EntryStart::kStarFlight},
        {"closing a win that gave the chest nothing",
         {.entryLevel = 0, .afterWinClose = true},
         EntryStart::kPopups},
        {"Retry: the stars are in the chest already",
         {.entryLevel = 6, .retryBack = true, .chestStars = 3},
         EntryStart::kPopups},
        {"no life for the next level", {.entryLevel = 6, .lives = 0}, EntryStart::kBuyLives},
        {"no life, closing a win",
         {.entryLevel = 0, .afterWinClose = true, .lives = 0, .chestStars = 2},
         EntryStart::kStarFlight},
    };
    for (const Case& c : cases) EXPECT_EQ(entryStart(c.facts), c.start) << c.what;
}

TEST(MapStarFlights, TheLastStarPopsFirstAndTheCopiesFollowInTurn) {
    struct Case {
        int stars;
        std::vector<StarFlight> flights;
    };
    const Case cases[] = {
        {1, {{1, 1.0f, 1, 1.6f}}},
        {2, {{2, 1.0f, 1, 1.9f}, {1, 1.3f, 2, 2.2f}}},
        {3, {{3, 1.0f, 1, 2.2f}, {2, 1.3f, 2, 2.5f}, {1, 1.6f, 3, 2.8f}}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        const std::vector<StarFlight> flights = starFlights(c.stars);
        ASSERT_EQ(flights.size(), c.flights.size());
        for (size_t i = 0; i < flights.size(); ++i) {
            EXPECT_EQ(flights[i].star, c.flights[i].star);
            EXPECT_FLOAT_EQ(flights[i].popDelay, c.flights[i].popDelay);
            EXPECT_EQ(flights[i].chestIndex, c.flights[i].chestIndex);
            EXPECT_FLOAT_EQ(flights[i].chestDelay, c.flights[i].chestDelay);
        }
    }
}

TEST(MapChestRewards, CoinsABoosterAndCoinsFromTheRowOfTheChestsOpened) {
    struct Case {
        int openedBefore;
        std::array<Reward, 3> rewards;
    };
    const Case cases[] = {
        {0, {{{gifts::kCoins, 60}, {gifts::kJokers, 1}, {gifts::kCoins, 70}}}},
        {1, {{{gifts::kCoins, 60}, {gifts::kShuffles, 1}, {gifts::kCoins, 40}}}},
        {4, {{{gifts::kCoins, 70}, {gifts::kBooster3, 1}, {gifts::kCoins, 25}}}},
        {38, {{{gifts::kCoins, 17}, {gifts::kBooster1, 1}, {gifts::kCoins, 8}}}},
        {42, {{{gifts::kCoins, 20}, {gifts::kBooster3, 1}, {gifts::kCoins, 15}}}},
        {43, {{{gifts::kNoReward, 0}, {gifts::kNoReward, 0}, {gifts::kNoReward, 0}}}},
        {-1, {{{gifts::kNoReward, 0}, {gifts::kNoReward, 0}, {gifts::kNoReward, 0}}}},
    };
    for (const Case& c : cases) {
        const std::array<Reward, 3> rewards = chestRewards(c.openedBefore);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rewards[i].type, c.rewards[i].type) << c.openedBefore << " reward " << i;
            EXPECT_EQ(rewards[i].amount, c.rewards[i].amount) << c.openedBefore << " reward " << i;
        }
    }
}

// Every row holds one of each kind of booster somewhere, and the list lasts longer than the stars do.
TEST(MapChestRewards, EveryChestThatCanBeOpenedHasARowWithABooster) {
    constexpr int kMostChests = 220 * 3 / goods::kStarsPerChest;
    static_assert(kMostChests <= kChestRewardRows);
    for (int row = 0; row < kChestRewardRows; ++row) {
        const std::array<Reward, 3> rewards = chestRewards(row);
        EXPECT_EQ(rewards[0].type, gifts::kCoins) << row;
        EXPECT_GE(rewards[1].type, gifts::kJokers) << row;
        EXPECT_LE(rewards[1].type, gifts::kBooster3) << row;
        EXPECT_EQ(rewards[1].amount, 1) << row;
        EXPECT_EQ(rewards[2].type, gifts::kCoins) << row;
        EXPECT_GT(rewards[0].amount + rewards[2].amount, 0) << row;
    }
}

}  // namespace
}  // namespace levelmap
