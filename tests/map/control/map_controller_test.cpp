// The map's own controller, with no engine: the page it opens on, what an entry does and which
// pop-up follows, the target panel and the pre-level boosters chosen on it.

#include "map/control/map_controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/goods/memory_storage.h"

namespace levelmap {
namespace {

// Drives the map controller without a running map: tables of entries and profile facts go in, and
// a start page, a list of pop-ups or a first action comes out. Those answers need only the
// constructor's entry, current level and Retry flag, plus the facts passed in. The booster tests
// build up state instead: loadBoosters() brings the earlier choices and openTarget() the level,
// and both come before a press or Play, since the level decides which boosters it deals. Stock
// stays in the goods store while the controller holds the choices, and a callback passes each
// change of choice on to be stored.
TEST(MapStartPage, OpensOnTheLevelJustWonOrWhereThePlayerLeftIt) {
    using common::MapEntry;
    struct Case {
        const char* what;
        MapEntry entry;
        // Retry outranks the entry's level: forLevel(23) alone opens page 1, but with this flag
        // the stored page 3 stays.
        bool retryBack;
        int storedPage;
        int currentLevel;
        int page;
    };
    // An entry for level n looks at level n - 1, the one just won, so 22 and 23 fall on either
    // side of the first page border. Start-up, Retry and a closed loss use the stored page
    // instead, which is cut to the last page when too large: 40 gives kPageCount - 1. Level 221
    // lies past the last level, 220, and must still open page 10.
    const Case cases[] = {
        {"start-up keeps curpage", MapEntry::fromLoading(), false, 4, 90, 4},
        {"a stored page out of range", MapEntry::fromLoading(), false, 40, 1, kPageCount - 1},
        {"Next to 22: level 21 is on page 0", MapEntry::forLevel(22), false, 5, 22, 0},
        {"Next to 23: level 22 is on page 1", MapEntry::forLevel(23), false, 0, 23, 1},
        {"Next to 221: level 220 is on the last page", MapEntry::forLevel(221), false, 0, 221, 10},
        {"Retry keeps curpage", MapEntry::forLevel(23), true, 3, 40, 3},
        {"closing a win follows the current level", MapEntry::closingWonLevel(), false, 0, 44, 2},
        {"closing a loss keeps curpage", MapEntry::closingLostLevel(), false, 6, 44, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapController(c.entry, c.currentLevel, c.retryBack).startPage(c.storedPage), c.page)
            << c.what;
    }
}

std::string kindName(PopupKind kind) {
    // There is no default, so a compiler that warns about unhandled enum values can point out a
    // new kind. Until it gets a case here it reads as "?", which matches no expected list.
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
        // Full is a separate flag from being offered: the bank can be due for a pop-up with no
        // coins in it, and then the name has no suffix.
        if (popup.kind == PopupKind::kPiggyBank && popup.piggyBankFull) name += "_full";
        char delay[16];
        // One decimal turns the delay into text that compares exactly, so a float 0.3 needs no
        // tolerance. "@0.3" takes five bytes with its terminator, well within the buffer.
        std::snprintf(delay, sizeof delay, "@%.1f", popup.delay);
        names.push_back(name + delay);
    }
    return names;
}

// How the map was entered and what the profile tells.
struct Situation {
    // The tables below fill these members by position, as in {entry, facts, retryBack}, and leave
    // out the trailing ones, so the order here and the empty defaults both matter.
    common::MapEntry entry{};
    EntryFacts facts{};
    bool retryBack = false;

    // The current level is fixed at 1 because the pop-up and start tables do not vary it; the
    // start page test passes its own.
    MapController controller() const { return MapController(entry, 1, retryBack); }
};

// Heading for level 5 after Next, nothing due: the facts each case changes.
Situation nextTo5() {
    // Lives are not set, so the cases rely on the default of EntryFacts being above zero. With
    // none left, the target panel would give way to the buy-lives dialog.
    return {.entry = common::MapEntry::forLevel(5), .facts = {.level2Passed = true}};
}

// Pins both which checks pass and which one wins. After Next the first pop-up due stands alone, in
// the order rating, buy lives, piggy bank, pack of jokers, rocket gift, with the target panel when
// nothing else is due. Closing a win differs: the rating prompt is followed by the next pop-up
// due, and neither the buy-lives dialog nor the panel is used.
TEST(MapEntryPopups, FollowTheOrderOfTheirChecks) {
    struct Case {
        const char* what;
        Situation situation;
        std::vector<std::string> popups;
    };
    // Each case starts from a new copy of the quiet situation and changes only the facts it is
    // about, so nothing carries over from one row to the next.
    auto with = [](auto change) {
        Situation situation = nextTo5();
        situation.facts.rate4 = true;  // the prompt after level 2 has been asked: nothing else is due
        change(situation);
        return situation;
    };
    const Case cases[] = {
        {"nothing due: the entry level's panel", with([](Situation&) {}), {"target@0.0"}},
        {"level 2 passed, not asked yet", with([](Situation& s) { s.facts.rate4 = false; }), {"rating2@0.5"}},
        {"level 2 not passed: no prompt",
         with([](Situation& s) { s.facts.rate4 = false, s.facts.level2Passed = false; }),
         {"target@0.0"}},
        {"level 8 passed asks though level 2's was asked",
         with([](Situation& s) { s.facts.level8Passed = true; }),
         {"rating8@0.5"}},
        {"level 8's asked: level 2's is not asked again",
         with([](Situation& s) { s.facts.rate4 = false, s.facts.rate8 = true; }),
         {"target@0.0"}},
        {"level 12 passed asks whatever 8 and 2 hold",
         with([](Situation& s) {
             // The highest milestone is looked at first: with 12 passed and its prompt not yet
             // asked, the answers for 8 and 2 no longer matter.
             s.facts.rate8 = true, s.facts.level8Passed = true, s.facts.level12Passed = true;
         }),
         {"rating12@0.5"}},
        {"level 12's asked: nothing more",
         with([](Situation& s) {
             // Once 12 has been asked, the lower milestones are closed as well, even though level
             // 8 is passed and rate8 was never set.
             s.facts.rate12 = true, s.facts.level8Passed = true, s.facts.level12Passed = true;
         }),
         {"target@0.0"}},
        {"rated once: never again",
         with([](Situation& s) { s.facts.rateClicked = true, s.facts.level12Passed = true; }),
         {"target@0.0"}},
        {"from start-up: no prompt, and no panel either",
         with([](Situation& s) {
             // The level has to be cleared too, because nextTo5() heads for level 5 and start-up
             // heads for none.
             s.entry.level = 0, s.entry.afterLoading = true, s.facts.level12Passed = true;
         }),
         {}},
        {"closing a loss: no panel", with([](Situation& s) { s.entry.level = 0; }), {}},
        {"no life left", with([](Situation& s) { s.facts.lives = 0; }), {"buy_lives@0.0"}},
        {"no life left, after the prompt is due: the prompt only",
         with([](Situation& s) { s.facts.lives = 0, s.facts.rate4 = false; }),
         {"rating2@0.5"}},
        {"level 6 passed: the piggy bank is offered once",
         with([](Situation& s) { s.facts.level6Passed = true; }),
         {"piggy@0.3"}},
        {"offered before: not again",
         with([](Situation& s) { s.facts.level6Passed = true, s.facts.piggyBankOffered = true; }),
         {"target@0.0"}},
        {"its coins past 300 times the offers made",
         with([](Situation& s) {
             // Two offers put the mark at 2 * 300 = 600, and 601 coins are past it.
             s.facts.piggyBankOffered = true, s.facts.piggyBankCoins = 601, s.facts.piggyBankShowTimes = 2;
         }),
         {"piggy_full@0.3"}},
        {"600 coins after two offers are not past the mark",
         with([](Situation& s) {
             // The comparison is strict: 600 coins equal the mark, so the panel opens as usual.
             s.facts.piggyBankOffered = true, s.facts.piggyBankCoins = 600, s.facts.piggyBankShowTimes = 2;
         }),
         {"target@0.0"}},
        {"a store's largest show count: never past the mark",
         with([](Situation& s) {
             // The mark must be worked out in a type wider than int. INT_MAX * 300 wrapped to 32
             // bits would be -300, any number of coins would be past that, and the piggy bank
             // would be offered here.
             s.facts.piggyBankOffered = true, s.facts.piggyBankCoins = INT_MAX,
             s.facts.piggyBankShowTimes = INT_MAX;
         }),
         {"target@0.0"}},
        {"a store's smallest show count: past the mark at once",
         with([](Situation& s) {
             // The same at the other end: the true mark is far below zero, so even 0 coins are
             // past it. Wrapped to 32 bits the product would be 0, and 0 coins would not be more
             // than that.
             s.facts.piggyBankOffered = true, s.facts.piggyBankCoins = 0,
             s.facts.piggyBankShowTimes = INT_MIN;
         }),
         {"piggy@0.3"}},
        {"piggy before the pack of jokers",
         with([](Situation& s) { s.facts.level6Passed = true, s.facts.packOfJokersDue = true; }),
         {"piggy@0.3"}},
        {"pack of jokers before the rocket gift",
         with([](Situation& s) { s.facts.packOfJokersDue = true, s.facts.rocketGiftDue = true; }),
         {"pack_of_jokers@0.0"}},
        {"rocket gift", with([](Situation& s) { s.facts.rocketGiftDue = true; }), {"rocket_gift@0.0"}},
        {"closing a win: no panel",
         with([](Situation& s) { s.entry.level = 0, s.entry.wonLevelClosed = true; }),
         {}},
        {"closing a win: the prompt, then the next pop-up",
         with([](Situation& s) {
             // Both are due here. After Next the prompt would stand alone, but a closed win lists
             // the piggy bank behind it.
             s.entry.level = 0, s.entry.wonLevelClosed = true, s.facts.rate4 = false,
             s.facts.level6Passed = true;
         }),
         {"rating2@0.5", "piggy@0.3"}},
        {"closing a win with no life: no buy-lives dialog",
         with([](Situation& s) {
             // The missing life is passed over and the checks go on, so the rocket gift is still
             // found.
             s.entry.level = 0, s.entry.wonLevelClosed = true, s.facts.lives = 0,
             s.facts.rocketGiftDue = true;
         }),
         {"rocket_gift@0.0"}},
    };
    for (const Case& c : cases) {
        // Whole lists are compared, so a pop-up too many, a changed order or a different delay
        // fails the case too.
        EXPECT_EQ(describe(c.situation.controller().entryPopups(c.situation.facts)), c.popups) << c.what;
    }
}

// Covers what the map does first, before its pop-ups. Stars fly after a win that gave the chest
// some, whether Next or closing led here, unless Retry brought the player back. Start-up and a
// closed loss start nothing, and a missing life brings up the buy-lives dialog only when a level
// is being entered.
TEST(MapEntryStart, StarsFlyAfterAWinThatHasNotSentThemYet) {
    using common::MapEntry;
    struct Case {
        const char* what;
        Situation situation;
        EntryStart start;
    };
    // Built by hand because forLevel() carries no chest stars, as the case that goes straight to
    // the pop-ups shows.
    const MapEntry nextWithStars{.level = 6, .chestStars = 2};
    const Case cases[] = {
        {"start-up", {MapEntry::fromLoading()}, EntryStart::kNothing},
        {"closing a loss", {MapEntry::closingLostLevel()}, EntryStart::kNothing},
        {"Next after a win that gave the chest stars", {nextWithStars}, EntryStart::kStarFlight},
        {"Next after a win that gave the chest nothing", {MapEntry::forLevel(5)}, EntryStart::kPopups},
        {"closing a win that gave the chest stars",
         {{.wonLevelClosed = true, .chestStars = 1}},
         EntryStart::kStarFlight},
        {"closing a win that gave the chest nothing", {MapEntry::closingWonLevel()}, EntryStart::kPopups},
        {"Retry: the stars are in the chest already",
         {{.level = 6, .chestStars = 3}, {}, true},
         EntryStart::kPopups},
        {"no life for the next level", {MapEntry::forLevel(6), {.lives = 0}}, EntryStart::kBuyLives},
        {"no life, closing a win",
         {{.wonLevelClosed = true, .chestStars = 2}, {.lives = 0}},
         EntryStart::kStarFlight},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.situation.controller().entryStart(c.situation.facts), c.start) << c.what;
    }
}

// Levels 1 to 220 have a panel. A refused level returns false and leaves the target as it was,
// while closing the panel keeps the level and only ends the open state.
TEST(MapTargetPanel, OpensForTheLevelsOfTheMapOnly) {
    MapController map(common::MapEntry::forLevel(7), 7, false);
    // The entry's level is known before any panel opens; asking for it opens nothing, as the
    // checks below confirm.
    EXPECT_EQ(map.entryTargetLevel(), 7);
    EXPECT_FALSE(map.openTarget(0));
    EXPECT_FALSE(map.openTarget(221));
    EXPECT_EQ(map.targetLevel(), 0);
    EXPECT_FALSE(map.targetOpen());
    EXPECT_TRUE(map.openTarget(220));
    EXPECT_EQ(map.targetLevel(), 220);
    EXPECT_TRUE(map.targetOpen());
    map.closeTarget();
    EXPECT_FALSE(map.targetOpen());
    EXPECT_EQ(map.targetLevel(), 220);  // the last one opened
    // A closed win heads for no level, even though the current level is 7.
    EXPECT_EQ(MapController(common::MapEntry::closingWonLevel(), 7, false).entryTargetLevel(), 0);
}

using goods::testing::GoodsTest;

// Presses on the target panel of `level`, each with the stock it finds, and what they did.
TEST_F(GoodsTest, APressChoosesABoosterFromStockOrPutsItBack) {
    struct Press {
        int k;
        BoosterPress did;
        // Not compared for ignored presses, because numbers 0 and 4 have no stock to count.
        int stockAfter;
    };
    struct Case {
        const char* what;
        // Passed to loadBoosters(); while it is false every press is refused, even with three in
        // stock.
        bool level1Won;
        int level;
        std::array<int, 3> stock;
        std::vector<Press> presses;
        // Counts the player's own choices only. A booster dealt by the level answers kIncluded,
        // keeps its stock and stays false here.
        std::array<bool, 3> chosenAfter;
    };
    using P = BoosterPress;
    const Case cases[] = {
        {"locked before level 1 is won", false, 5, {3, 3, 3}, {{1, P::kLocked, 3}}, {}},
        {"no such booster", true, 5, {3, 3, 3}, {{0, P::kIgnored, 0}, {4, P::kIgnored, 0}}, {}},
        {"chosen from stock, then put back",
         true,
         5,
         {2, 0, 0},
         {{1, P::kChosen, 1}, {1, P::kPutBack, 2}},
         {}},
        {"none in stock: the quick purchase", true, 5, {0, 0, 0}, {{2, P::kOutOfStock, 0}}, {}},
        {"the last one chosen can be put back",
         true,
         5,
         {0, 0, 1},
         {{3, P::kChosen, 0}, {3, P::kPutBack, 1}},
         {}},
        {"level 2 deals the reserve",
         true,
         2,
         {5, 5, 5},
         {{2, P::kIncluded, 5}, {3, P::kChosen, 4}},
         {false, false, true}},
        {"level 3 deals the reserve and the jokers",
         true,
         3,
         {5, 5, 5},
         {{2, P::kIncluded, 5}, {3, P::kIncluded, 5}, {1, P::kChosen, 4}},
         {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Boosters are numbered from 1 but their storage keys from 0, so booster 1 is
        // booster_num_0. All three are written for each case, which removes what the previous one
        // left.
        for (int k = 1; k <= 3; ++k)
            storage_.writeInt("booster_num_" + std::to_string(k - 1), c.stock[k - 1]);
        // Stands in for the stored choices and starts all false, matching the empty set given to
        // loadBoosters(), so a booster nobody pressed compares equal as well.
        std::array<bool, 3> stored{};
        MapController map(common::MapEntry::forLevel(c.level), c.level, false);
        map.loadBoosters(c.level1Won, {});
        map.openTarget(c.level);
        for (const Press& press : c.presses) {
            // Must not run for an ignored press: number 0 or 4 would index outside the three
            // flags.
            const auto store = [&](bool chosen) { stored[press.k - 1] = chosen; };
            EXPECT_EQ(map.pressBooster(press.k, goods_, store), press.did) << press.k;
            if (press.did != P::kIgnored) {
                EXPECT_EQ(goods_.count(goods::preLevelBooster(press.k)), press.stockAfter) << press.k;
            }
        }
        for (int k = 1; k <= 3; ++k) {
            // The controller's choice and the stored one are checked separately, since a press has
            // to change both.
            EXPECT_EQ(map.boosterChosen(k), c.chosenAfter[k - 1]) << k;
            EXPECT_EQ(stored[k - 1], c.chosenAfter[k - 1]) << k;
        }
    }
}

// The stock and the stored choice change together or not at all.
TEST_F(GoodsTest, AChoiceRolledBackLeavesTheBoosterUnchosen) {
    storage_.writeInt("booster_num_0", 1);
    MapController map(common::MapEntry::forLevel(5), 5, false);
    map.loadBoosters(true, {});
    map.openTarget(5);
    // Armed right before the press, after the stock is written, so the failure falls on the
    // press's own change.
    storage_.failNextCommit();
    bool stored = false;
    // The flag set by the callback is not checked afterwards: rolling back the storage cannot undo
    // a local variable. What counts is that the choice is off and the stock is back at 1.
    map.pressBooster(1, goods_, [&](bool chosen) { stored = chosen; });
    EXPECT_FALSE(map.boosterChosen(1));
    EXPECT_EQ(goods_.count(goods::Good::kPreLevelBooster1), 1);
}

// A booster is lit when it is chosen or dealt by the level, but Play spends only the choices the
// level does not deal. Of the chosen 1 and 2, level 3 deals 2, so just 1 is reported as used and
// cleared.
TEST(MapPreLevelBoosters, PlayUsesUpTheChoicesTheLevelDoesNotDeal) {
    MapController map(common::MapEntry::forLevel(3), 3, false);
    map.loadBoosters(true, {true, true, false});  // chosen earlier, for another level
    map.openTarget(3);
    EXPECT_TRUE(map.boosterLit(2));
    EXPECT_TRUE(map.boosterLit(3));  // dealt by level 3, though not chosen
    const BoostersTaken taken = map.takeBoosters();
    EXPECT_EQ(taken.used, (std::array<bool, 3>{true, false, false}));
    // Booster 2 was paid for and level 3 deals it anyway: it stays chosen for a later level.
    EXPECT_EQ(taken.choiceUsedUp, (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(map.boosterChosen(1));
    EXPECT_TRUE(map.boosterChosen(2));
}

// A purchase turns straight into a choice: chooseBought() is given no goods store, and no panel
// has to be open. Numbers outside 1 to 3 are refused.
TEST(MapPreLevelBoosters, OneBoughtOnTheSpotIsChosen) {
    MapController map(common::MapEntry::forLevel(5), 5, false);
    map.loadBoosters(true, {});
    EXPECT_FALSE(map.chooseBought(4));
    EXPECT_TRUE(map.chooseBought(2));
    EXPECT_TRUE(map.boosterChosen(2));
}

}  // namespace
}  // namespace levelmap
