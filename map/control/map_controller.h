#pragma once
// The level map's own decisions: the page a map opens on, what it does on being entered and which
// pop-up follows, the level whose target panel is open, and the pre-level boosters chosen on it. The
// map's view (LevelLayer) gathers the stored facts, asks, and shows the answer.

#include <array>
#include <functional>
#include <vector>

#include "common/base/map_entry.h"
#include "goods/goods.h"

namespace levelmap {

inline constexpr int kPageCount = 11;
inline constexpr int kLevelsPerPage = 21;
inline constexpr int kLevelsPerRow = 7;
inline constexpr int kPreLevelBoosters = 3;

// The page (0..10) that holds the level.
constexpr int pageOfLevel(int level) {
    if (level < 1) return 0;
    const int page = (level - 1) / kLevelsPerPage;
    return page < kPageCount ? page : kPageCount - 1;
}

// What the profile tells, once the map is built, about what may pop up over it.
struct EntryFacts {
    int lives = 5;
    bool rateClicked = false;  // "rateclick": the player answered the rating prompt
    bool rate4 = false;        // asked after level 2 ("rate4"), 8 ("rate8"), 12 ("rate12")
    bool rate8 = false;
    bool rate12 = false;
    bool level2Passed = false;
    bool level6Passed = false;
    bool level8Passed = false;
    bool level12Passed = false;
    int piggyBankShowTimes = 1;     // "showBiggyBankTimes"
    bool piggyBankOffered = false;  // "bBiggyBankOpen"
    int piggyBankCoins = 0;
    bool packOfJokersDue = false;  // "bShowPackOfJolerLayer"
    bool rocketGiftDue = false;    // "bShowRocketGiftLayer"
};

// The first thing a freshly built map does.
enum class EntryStart {
    kNothing,
    kBuyLives,    // heading for a level without a life: the buy-lives dialog
    kStarFlight,  // a win gave the chest stars: they fly into it, then the pop-ups
    kPopups,      // straight to the pop-ups (after Retry, or a win that gave the chest nothing)
};

enum class PopupKind { kRating, kBuyLives, kPiggyBank, kPackOfJokers, kRocketGift, kTargetPanel };

struct EntryPopup {
    PopupKind kind;
    float delay = 0;             // seconds after the decision
    int ratingLevel = 0;         // kRating: the milestone (2, 8 or 12) it marks as asked
    bool piggyBankFull = false;  // kPiggyBank: its coins can be bought
};

// The piggy bank pops up once level 6 is passed, and again each time its coins pass the next 300;
// it pops up full once its coins can be bought (goods::kPiggyBankBuyableFrom).
inline constexpr int kPiggyBankStep = 300;

// What a press on pre-level booster k did.
enum class BoosterPress {
    kIgnored,     // no such booster
    kLocked,      // boosters open once level 1 is won: the notice says so
    kIncluded,    // the level deals it anyway: nothing to choose
    kOutOfStock,  // none left to choose: the quick purchase is offered
    kChosen,      // taken from stock
    kPutBack,     // returned to stock
};

// The boosters a level starts with, and the choices that start used up (a booster the level
// includes stays chosen for a later level: it was paid for, and this level gives it anyway).
struct BoostersTaken {
    std::array<bool, kPreLevelBoosters> used{};
    std::array<bool, kPreLevelBoosters> choiceUsedUp{};
};

class MapController {
  public:
    MapController() = default;
    // `retryBack`: "retry_back", the player came back through Retry.
    MapController(const common::MapEntry& entry, int currentLevel, bool retryBack);

    const common::MapEntry& entry() const { return entry_; }
    int currentLevel() const { return currentLevel_; }
    bool retryBack() const { return retryBack_; }

    // After a win (Next, or the close) the map opens where the level just won lies, so that its
    // stars can be seen flying; otherwise, and after Retry, the player finds the page they last
    // looked at ("curpage").
    int startPage(int storedPage) const;

    EntryStart entryStart(const EntryFacts& facts) const;
    // The pop-ups that follow an entry, in the order they are scheduled: at most one, except that on
    // closing a won level the rating prompt may come before another. Each of them hands back to the
    // entry level's target panel when it closes.
    std::vector<EntryPopup> entryPopups(const EntryFacts& facts) const;

    // --- the target panel ---
    // The level whose panel the entry opens at its end, 0 for none.
    int entryTargetLevel() const { return entry_.level > 0 ? entry_.level : 0; }
    // Opens the panel of a level 1..220; false (nothing changes) for any other.
    bool openTarget(int level);
    void closeTarget() { targetOpen_ = false; }
    // While the target panel is open or stars fly, the map underneath takes no touch.
    bool targetOpen() const { return targetOpen_; }
    void holdTouches(bool held) { targetOpen_ = held; }
    // The level whose target panel was opened last; 0 before any.
    int targetLevel() const { return targetLevel_; }

    // --- the pre-level boosters of the target panel ---
    // `level1Won`: boosters open once the first level is won; `chosen`: the stored choices ("boost<k>").
    void loadBoosters(bool level1Won, const std::array<bool, kPreLevelBoosters>& chosen);
    bool boostersLocked() const { return boostersLocked_; }
    // Level 2 deals with two reserve piles, level 3 also with its two jokers: there those boosters
    // come with the level and cannot be chosen.
    static bool includedAt(int level, int k);
    // Chosen or included at the target level: the panel shows it lit.
    bool boosterLit(int k) const;
    bool boosterChosen(int k) const;
    // A press on booster k (1..3): a choice takes one from stock, another press puts it back, each
    // in one transaction with `storeChoice(chosen)`, the choice's own stored flag. A transaction
    // rolled back leaves the choice as it was.
    BoosterPress pressBooster(int k, goods::Goods& goods,
                              const std::function<void(bool chosen)>& storeChoice);
    // A booster bought on the spot from its offer is chosen at once (the stock stays as it was).
    bool chooseBought(int k);
    // Play: the boosters for the target level; their choices are used up.
    BoostersTaken takeBoosters();

  private:
    common::MapEntry entry_;
    int currentLevel_ = 1;
    bool retryBack_ = false;
    int targetLevel_ = 0;
    bool targetOpen_ = false;
    bool boostersLocked_ = true;
    std::array<bool, kPreLevelBoosters> chosen_{};
};

}  // namespace levelmap
