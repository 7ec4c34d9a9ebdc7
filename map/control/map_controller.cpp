#include "map/control/map_controller.h"

#include <algorithm>
#include <cstdint>

#include "goods/good.h"
#include "level/level_tables.h"

namespace levelmap {
namespace {

constexpr float kRatingDelay = 0.5f;
constexpr float kPopupDelay = 0.3f;
constexpr int kReserve = 2;
constexpr int kJoker = 3;

// The milestone (12, 8 or 2) whose rating prompt is due, 0 for none. A later milestone answers for
// the earlier ones: once "rate8" is set, level 2 asks no more. No prompt greets a player who has
// just started the game.
int dueRatingLevel(const EntryFacts& facts, bool afterLoading) {
    if (facts.rateClicked || afterLoading || facts.rate12) return 0;
    if (facts.level12Passed) return 12;
    if (facts.rate8) return 0;
    if (facts.level8Passed) return 8;
    if (facts.level2Passed && !facts.rate4) return 2;
    return 0;
}

bool piggyBankDue(const EntryFacts& facts) {
    return (facts.level6Passed && !facts.piggyBankOffered) ||
           facts.piggyBankCoins > int64_t{kPiggyBankStep} * facts.piggyBankShowTimes;  // any stored count
}

bool isBooster(int k) {
    return k >= 1 && k <= kPreLevelBoosters;
}

}  // namespace

MapController::MapController(const common::MapEntry& entry, int currentLevel, bool retryBack)
    : entry_(entry), currentLevel_(currentLevel), retryBack_(retryBack) {}

int MapController::startPage(int storedPage) const {
    const bool afterWin = (entry_.level >= 1 || entry_.wonLevelClosed) && !retryBack_;
    if (!afterWin) return std::clamp(storedPage, 0, kPageCount - 1);
    const int headingFor = entry_.wonLevelClosed ? currentLevel_ : entry_.level;
    // The level just won is the one before the level the player heads for.
    return pageOfLevel(headingFor - 1);
}

EntryStart MapController::entryStart(const EntryFacts& facts) const {
    if (entry_.level < 1 && !entry_.wonLevelClosed) return EntryStart::kNothing;
    if (facts.lives == 0 && !entry_.wonLevelClosed) return EntryStart::kBuyLives;
    if (retryBack_) return EntryStart::kPopups;
    // Next or the close after a win that gave the chest its stars: they fly there first.
    return entry_.chestStars > 0 ? EntryStart::kStarFlight : EntryStart::kPopups;
}

std::vector<EntryPopup> MapController::entryPopups(const EntryFacts& facts) const {
    std::vector<EntryPopup> popups;
    const int rating = dueRatingLevel(facts, entry_.afterLoading);
    if (rating > 0) {
        popups.push_back({PopupKind::kRating, kRatingDelay, rating});
        // Closing a won level has no target panel to wait for: the next pop-up may follow.
        if (!entry_.wonLevelClosed) return popups;
    } else if (entry_.level < 1 && !entry_.wonLevelClosed) {
        return popups;
    }
    if (facts.lives == 0 && !entry_.wonLevelClosed) {
        popups.push_back({PopupKind::kBuyLives});
    } else if (piggyBankDue(facts)) {
        popups.push_back(
            {PopupKind::kPiggyBank, kPopupDelay, 0, facts.piggyBankCoins >= goods::kPiggyBankBuyableFrom});
    } else if (facts.packOfJokersDue) {
        popups.push_back({PopupKind::kPackOfJokers});
    } else if (facts.rocketGiftDue) {
        popups.push_back({PopupKind::kRocketGift});
    } else if (!entry_.wonLevelClosed) {
        popups.push_back({PopupKind::kTargetPanel});
    }
    return popups;
}

bool MapController::openTarget(int level) {
    if (level < 1 || level > level::kLevelCount) return false;
    targetLevel_ = level;
    targetOpen_ = true;
    return true;
}

void MapController::loadBoosters(bool level1Won, const std::array<bool, kPreLevelBoosters>& chosen) {
    boostersLocked_ = !level1Won;
    chosen_ = chosen;
}

bool MapController::includedAt(int level, int k) {
    return (level == 2 && k == kReserve) || (level == 3 && (k == kReserve || k == kJoker));
}

bool MapController::boosterLit(int k) const {
    return boosterChosen(k) || includedAt(targetLevel_, k);
}

bool MapController::boosterChosen(int k) const {
    return isBooster(k) && chosen_[k - 1];
}

BoosterPress MapController::pressBooster(int k, goods::Goods& goods,
                                         const std::function<void(bool chosen)>& storeChoice) {
    if (!isBooster(k)) return BoosterPress::kIgnored;
    if (boostersLocked_) return BoosterPress::kLocked;
    if (includedAt(targetLevel_, k)) return BoosterPress::kIncluded;
    const goods::Good booster = goods::preLevelBooster(k);
    bool& chosen = chosen_[k - 1];
    if (!chosen && goods.count(booster) < 1) return BoosterPress::kOutOfStock;
    // The panel shows the stock itself.
    const bool choosing = !chosen;
    const auto store = [&] { storeChoice(choosing); };
    const bool done = choosing ? goods.trySpend(booster, 1, goods::Shown::kByCaller, store)
                               : goods.credit(booster, 1, goods::Shown::kByCaller, store);
    if (done) chosen = choosing;
    return choosing ? BoosterPress::kChosen : BoosterPress::kPutBack;
}

bool MapController::chooseBought(int k) {
    if (!isBooster(k)) return false;
    chosen_[k - 1] = true;
    return true;
}

BoostersTaken MapController::takeBoosters() {
    BoostersTaken taken;
    for (int k = 1; k <= kPreLevelBoosters; ++k) {
        if (includedAt(targetLevel_, k)) continue;
        taken.used[k - 1] = chosen_[k - 1];
        taken.choiceUsedUp[k - 1] = true;
        chosen_[k - 1] = false;
    }
    return taken;
}

}  // namespace levelmap
