#include "map/map_rules.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "goods/good.h"

namespace levelmap {

int startPage(const MapEntry& entry) {
    const bool afterWin = (entry.entryLevel >= 1 || entry.afterWinClose) && !entry.retryBack;
    if (!afterWin) return std::clamp(entry.storedPage, 0, kPageCount - 1);
    const int headingFor = entry.afterWinClose ? entry.currentLevel : entry.entryLevel;
    // The level just won is the one before the level the player heads for.
    return pageOfLevel(headingFor - 1);
}

bool wasDragged(engine::Vec2 began, engine::Vec2 ended) {
    return std::hypot(ended.x - began.x, ended.y - began.y) > kTapSlop;
}

EntryStart entryStart(const EntryFacts& facts) {
    if (facts.entryLevel < 1 && !facts.afterWinClose) return EntryStart::kNothing;
    if (facts.lives == 0 && !facts.afterWinClose) return EntryStart::kBuyLives;
    if (facts.retryBack) return EntryStart::kPopups;
    // Next or the close after a win that gave the chest its stars: they fly there first.
    return facts.chestStars > 0 ? EntryStart::kStarFlight : EntryStart::kPopups;
}

namespace {

constexpr float kRatingDelay = 0.5f;
constexpr float kPopupDelay = 0.3f;

// The milestone (12, 8 or 2) whose rating prompt is due, 0 for none. A later milestone answers for
// the earlier ones: once "rate8" is set, level 2 asks no more.
int dueRatingLevel(const EntryFacts& facts) {
    if (facts.rateClicked || facts.fromStartup || facts.rate12) return 0;
    if (facts.level12Passed) return 12;
    if (facts.rate8) return 0;
    if (facts.level8Passed) return 8;
    if (facts.level2Passed && !facts.rate4) return 2;
    return 0;
}

bool piggyBankDue(const EntryFacts& facts) {
    return (facts.level6Passed && !facts.piggyBankOffered) ||
           facts.piggyBankCoins > kPiggyBankStep * facts.piggyBankShowTimes;
}

}  // namespace

std::vector<EntryPopup> entryPopups(const EntryFacts& facts) {
    std::vector<EntryPopup> popups;
    const int rating = dueRatingLevel(facts);
    if (rating > 0) {
        popups.push_back({PopupKind::kRating, kRatingDelay, rating});
        // Closing a won level has no target panel to wait for: the next pop-up may follow.
        if (!facts.afterWinClose) return popups;
    } else if (facts.entryLevel < 1 && !facts.afterWinClose) {
        return popups;
    }
    if (facts.lives == 0 && !facts.afterWinClose) {
        popups.push_back({PopupKind::kBuyLives});
    } else if (piggyBankDue(facts)) {
        popups.push_back(
            {PopupKind::kPiggyBank, kPopupDelay, 0, facts.piggyBankCoins >= goods::kPiggyBankBuyableFrom});
    } else if (facts.packOfJokersDue) {
        popups.push_back({PopupKind::kPackOfJokers});
    } else if (facts.rocketGiftDue) {
        popups.push_back({PopupKind::kRocketGift});
    } else if (!facts.afterWinClose) {
        popups.push_back({PopupKind::kTargetPanel});
    }
    return popups;
}

std::vector<StarFlight> starFlights(int stars) {
    constexpr float kFirstPop = 1.0f;
    constexpr float kStep = 0.3f;
    // The first copy leaves for the chest a little after the last star has popped.
    constexpr float kPopToChest = 0.6f;
    std::vector<StarFlight> flights;
    const int count = std::clamp(stars, 0, 3);
    for (int i = 1; i <= count; ++i) {
        const int star = count - i + 1;
        const float popDelay = kFirstPop + kStep * static_cast<float>(i - 1);
        const float chestDelay = kFirstPop + kStep * static_cast<float>(count - 1) + kPopToChest +
                                 kStep * static_cast<float>(i - 1);
        flights.push_back({star, popDelay, i, chestDelay});
    }
    return flights;
}

namespace {

// Row r: the booster, then the first and the last coins; every chest holds one booster.
struct ChestRow {
    int booster;
    int firstCoins;
    int lastCoins;
};

constexpr ChestRow kChestRows[kChestRewardRows] = {
    {2, 60, 70}, {3, 60, 40}, {4, 40, 50}, {5, 30, 55}, {6, 70, 25}, {4, 30, 25}, {5, 20, 15}, {2, 30, 25},
    {3, 15, 20}, {5, 25, 15}, {4, 15, 23}, {6, 15, 18}, {2, 30, 15}, {3, 10, 15}, {5, 17, 13}, {4, 15, 12},
    {6, 15, 18}, {4, 15, 20}, {3, 20, 13}, {2, 10, 30}, {4, 20, 19}, {5, 20, 16}, {6, 10, 21}, {2, 10, 22},
    {3, 10, 19}, {4, 15, 22}, {6, 10, 31}, {5, 20, 10}, {3, 10, 20}, {2, 20, 13}, {5, 10, 15}, {4, 15, 14},
    {6, 15, 17}, {3, 15, 18}, {2, 15, 20}, {6, 10, 21}, {5, 15, 20}, {4, 20, 13}, {4, 17, 8},  {3, 20, 9},
    {2, 13, 18}, {5, 10, 17}, {6, 20, 15},
};

}  // namespace

std::array<Reward, kChestTaps> chestRewards(int openedBefore) {
    if (openedBefore < 0 || openedBefore >= kChestRewardRows) {
        return {Reward{gifts::kNoReward, 0}, Reward{gifts::kNoReward, 0}, Reward{gifts::kNoReward, 0}};
    }
    const ChestRow& row = kChestRows[openedBefore];
    return {Reward{gifts::kCoins, row.firstCoins}, Reward{row.booster, 1},
            Reward{gifts::kCoins, row.lastCoins}};
}

}  // namespace levelmap
