#include "table/control/level_result.h"

#include <algorithm>
#include <iterator>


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

// Where a result is settled.
struct Books {
    TableRecords& records;
    goods::Goods& goods;
};

void reachForLevel(TableRecords& records, const LevelAchievement (&table)[7], int level) {
    auto hit = std::ranges::find(table, level, &LevelAchievement::level);
    if (hit != std::end(table)) records.reachAchievement(hit->achievement);
}

// The win's bookkeeping, in the order the achievements are tested.
void settleWin(TableRecords& records, const LevelOutcome& outcome, const LevelResult& result) {
    if (result.previousStars == 0) {
        const int streak = records.firstWinStreak();
        records.setFirstWinStreak(streak + 1);
        if (streak > kStreakBeforeTenthWin) records.reachAchievement(kTenFirstWinsInARow);
    }
    if (!outcome.deckTouched) records.reachAchievement(kNoTouchOfTheDeck);
    if (records.raiseLevelStars(outcome.level, result.stars)) {
        records.reachAchievement(starTotalAchievement(records.totalLevelStars()));
    }
    if (result.stars == 3) reachForLevel(records, kLevelsWonWithThreeStars, outcome.level);
    reachForLevel(records, kLevelsWon, outcome.level);
}

// A win that takes the player past the chest's mark ("Next beyond the level whose stars flew last")
// gives the chest the stars of the level now behind the player, and moves the mark to the level
// ahead; a win below the mark gives nothing. The map's flight shows them when it opens.
void collectChestStars(const Books& books, const LevelOutcome& outcome, LevelResult& result) {
    goods::Chest& chest = books.goods.chest();
    if (outcome.level + 1 <= chest.collectedBelow()) return;
    const int headingFor = books.records.currentLevel();
    result.chestStars = books.records.levelStars(headingFor - 1);
    chest.collect(result.chestStars, headingFor);
}

// Each star above the level's best drops its coins into the bank, up to its capacity; the notices
// of a full and of a buyable bank are each given once until the bank is bought. The result dialog's
// coin flights show the deposits.
void fillPiggyBank(const Books& books, LevelResult& result) {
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
    books.goods.credit(goods::Good::kPiggyBankCoins, bank - result.piggyBankBefore, goods::Shown::kByCaller);
    TableRecords& records = books.records;
    if (!records.piggyNoticeGiven(PiggyNotice::kFull) && uncapped >= goods::kPiggyBankCapacity) {
        records.givePiggyNotice(PiggyNotice::kFull);
        ++result.piggyNotices;
    }
    if (!records.piggyNoticeGiven(PiggyNotice::kBuyable) && bank >= goods::kPiggyBankBuyableFrom) {
        records.givePiggyNotice(PiggyNotice::kBuyable);
        ++result.piggyNotices;
    }
}

// The result and all it stores; the caller commits it as one.
LevelResult settle(const Books& books, const LevelOutcome& outcome, std::int64_t now) {
    LevelResult result;
    result.stars = rules::starCount(outcome.score, outcome.starScores);
    result.previousStars = books.records.levelStars(outcome.level);
    result.won = result.stars >= 1 && outcome.tableCount == 0;
    result.piggyBankOpen = books.records.piggyBankOpen();
    result.piggyBankBefore = books.goods.count(goods::Good::kPiggyBankCoins);
    if (!result.won) {
        // The map reads the lives when it is built.
        books.goods.lives().lose(now, goods::Shown::kByCaller);
        books.records.setFirstWinStreak(0);
        return result;
    }
    settleWin(books.records, outcome, result);
    collectChestStars(books, outcome, result);
    if (result.piggyBankOpen) fillPiggyBank(books, result);
    return result;
}

}  // namespace

LevelResult settleLevelResult(const LevelOutcome& outcome, TableRecords& records, goods::Goods& goods,
                              std::int64_t now) {
    LevelResult result;
    goods.commitTogether([&] { result = settle({records, goods}, outcome, now); });
    return result;
}
