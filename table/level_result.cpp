#include "table/level_result.h"

#include <algorithm>
#include <iterator>

#include "common/achievements.h"
#include "common/goods_store.h"
#include "common/level_stars.h"
#include "common/profile.h"

namespace {

constexpr int kStarCoins[] = {10, 20, 40};
// The first-win streak that reaches the achievement for ten first wins in a row.
constexpr int kStreakBeforeTenthWin = 8;

struct LevelAchievement {
    int level;
    int achievement;
};
// Winning these levels, with any stars.
constexpr LevelAchievement kLevelsWon[] = {{1, 1}, {9, 2}, {20, 3}, {39, 4}, {65, 5}, {99, 6}, {128, 7}};
// Winning these levels with three stars.
constexpr LevelAchievement kLevelsWonWithThreeStars[] = {{3, 9},   {10, 10},  {30, 11}, {50, 12},
                                                         {80, 13}, {110, 14}, {135, 15}};
constexpr int kNoTouchOfTheDeck = 24;
constexpr int kTenFirstWinsInARow = 25;

// Only the highest star total reached is reported.
int starTotalAchievement(int total) {
    if (total >= 300) return 23;
    if (total > 199) return 22;
    if (total > 99) return 21;
    return 0;
}

void reachForLevel(const LevelAchievement (&table)[7], int level) {
    auto hit = std::ranges::find(table, level, &LevelAchievement::level);
    if (hit != std::end(table)) common::reachAchievementIfNone(hit->achievement);
}

// The win's bookkeeping, in the order the achievements are tested.
void settleWin(const LevelOutcome& outcome, const LevelResult& result) {
    if (result.previousStars == 0) {
        const int streak = common::getDefaultInt(common::key::kSwinTimes);
        common::setDefaultInt(common::key::kSwinTimes, streak + 1);
        if (streak > kStreakBeforeTenthWin) common::reachAchievementIfNone(kTenFirstWinsInARow);
    }
    if (!outcome.deckTouched) common::reachAchievementIfNone(kNoTouchOfTheDeck);
    if (common::raiseLevelStars(outcome.level, result.stars)) {
        common::reachAchievementIfNone(starTotalAchievement(common::totalLevelStars()));
    }
    if (result.stars == 3) reachForLevel(kLevelsWonWithThreeStars, outcome.level);
    reachForLevel(kLevelsWon, outcome.level);
}

// A win that takes the player past the chest's mark ("Next beyond the level whose stars flew last")
// gives the chest the stars of the level now behind the player, and moves the mark to the level
// ahead; a win below the mark gives nothing. The map's flight shows them when it opens.
void collectChestStars(const LevelOutcome& outcome, LevelResult& result) {
    goods::Chest& chest = common::playerGoods().chest();
    if (outcome.level + 1 <= chest.collectedBelow()) return;
    const int headingFor = common::currentLevel();
    result.chestStars = common::levelStars(headingFor - 1);
    chest.collect(result.chestStars, headingFor);
}

// Each star above the level's best drops its coins into the bank, up to its capacity; the notices
// of a full and of a buyable bank are each given once until the bank is bought. The result dialog's
// coin flights show the deposits.
void fillPiggyBank(LevelResult& result) {
    int bank = result.piggyBankBefore;
    int uncapped = bank;
    for (int star = result.previousStars + 1; star <= result.stars; ++star) {
        const int amount = kStarCoins[star - 1];
        uncapped = bank + amount;
        const int after = std::min(uncapped, goods::kPiggyBankCapacity);
        result.deposits.push_back({star, amount, bank, after});
        bank = after;
    }
    if (result.deposits.empty()) return;
    common::playerGoods().credit(goods::Good::kPiggyBankCoins, bank - result.piggyBankBefore,
                                 goods::Shown::kByCaller);
    if (!common::getDefaultBool(common::key::kPiggyBankFullShowen) && uncapped >= goods::kPiggyBankCapacity) {
        common::setDefaultBool(common::key::kPiggyBankFullShowen, true);
        ++result.piggyNotices;
    }
    if (!common::getDefaultBool(common::key::kPiggyBankFullFirst) && bank >= goods::kPiggyBankBuyableFrom) {
        common::setDefaultBool(common::key::kPiggyBankFullFirst, true);
        ++result.piggyNotices;
    }
}

// The result and all it stores; the caller commits it as one.
LevelResult settle(const LevelOutcome& outcome, int now) {
    LevelResult result;
    result.stars = rules::starCount(outcome.score, outcome.starScores);
    result.previousStars = common::levelStars(outcome.level);
    result.won = result.stars >= 1 && outcome.tableCount == 0;
    result.piggyBankOpen = common::getDefaultBool(common::key::kBiggyBankOpen);
    result.piggyBankBefore = common::playerGoods().count(goods::Good::kPiggyBankCoins);
    if (!result.won) {
        // The map reads the lives when it is built.
        common::playerGoods().lives().lose(now, goods::Shown::kByCaller);
        common::setDefaultInt(common::key::kSwinTimes, 0);
        return result;
    }
    settleWin(outcome, result);
    collectChestStars(outcome, result);
    if (result.piggyBankOpen) fillPiggyBank(result);
    return result;
}

}  // namespace

LevelResult settleLevelResult(const LevelOutcome& outcome, int now) {
    LevelResult result;
    common::commitTogether([&] { result = settle(outcome, now); });
    return result;
}
