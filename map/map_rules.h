#pragma once
// The map's few decisions that need no scene: which page a map opens on, when a touch on a level
// button was a drag, how the coin counter steps towards a new balance, what the map does on being
// entered and which pop-up follows, the stars' flight into the star chest and the chest's rewards.

#include <array>
#include <vector>

#include "common/video_gifts.h"
#include "engine/core/math.h"

namespace levelmap {

inline constexpr int kPageCount = 11;
inline constexpr int kLevelsPerPage = 21;
inline constexpr int kLevelsPerRow = 7;
// A level button whose page moved farther than this under the finger was dragged, not tapped.
inline constexpr float kTapSlop = 50;

// The page (0..10) that holds the level.
constexpr int pageOfLevel(int level) {
    if (level < 1) return 0;
    const int page = (level - 1) / kLevelsPerPage;
    return page < kPageCount ? page : kPageCount - 1;
}

// What a map's creation brings to the choice of its first page.
struct MapEntry {
    int entryLevel = 0;
    bool afterWinClose = false;
    bool retryBack = false;  // the player came back through Retry
    int storedPage = 0;      // "curpage"
    int currentLevel = 1;
};

// After a win (Next, or the close) the map opens where the level just won lies, so that its stars
// can be seen flying; otherwise, and after Retry, the player finds the page they last looked at.
int startPage(const MapEntry& entry);

// Whether a level button that was at `began` when the touch began and is at `ended` when it ends was
// carried away with its page.
bool wasDragged(engine::Vec2 began, engine::Vec2 ended);

// --- entering the map ----------------------------------------------------------------------------

// What the map knows, once built, about how it was entered and what may pop up over it.
struct EntryFacts {
    int entryLevel = 0;
    bool fromStartup = false;
    bool afterWinClose = false;
    int lives = 5;
    bool retryBack = false;      // "retry_back"
    int chestStars = 0;          // the stars the win put into the chest, to fly there
    bool rateClicked = false;    // "rateclick": the player answered the rating prompt
    bool rate4 = false;          // asked after level 2 ("rate4"), 8 ("rate8"), 12 ("rate12")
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
    kBuyLives,      // heading for a level without a life: the buy-lives dialog
    kStarFlight,    // a win gave the chest stars: they fly into it, then the pop-ups
    kPopups,        // straight to the pop-ups (after Retry, or a win that gave the chest nothing)
};
EntryStart entryStart(const EntryFacts& facts);

enum class PopupKind {
    kRating,
    kBuyLives,
    kPiggyBank,
    kPackOfJokers,
    kRocketGift,
    kTargetPanel
};

struct EntryPopup {
    PopupKind kind;
    float delay = 0;             // seconds after the decision
    int ratingLevel = 0;         // kRating: the milestone (2, 8 or 12) it marks as asked
    bool piggyBankFull = false;  // kPiggyBank: its coins can be bought
};

// The pop-ups that follow an entry, in the order they are scheduled: at most one, except that on
// closing a won level the rating prompt may come before another. Each of them hands back to the
// entry level's target panel when it closes.
std::vector<EntryPopup> entryPopups(const EntryFacts& facts);

// The piggy bank pops up once level 6 is passed, and again each time its coins pass the next 300;
// it pops up full once its coins can be bought (goods::kPiggyBankBuyableFrom).
inline constexpr int kPiggyBankStep = 300;

// --- the stars' flight into the chest --------------------------------------------------------------

// One star of the level just won: it pops out of the centre of its level button into its place on
// the button, and a copy of it ("starAni_<star>") then flies into the chest.
struct StarFlight {
    int star;          // 1..3: the button's first, second or third star
    float popDelay;    // seconds after entry
    int chestIndex;    // 1.. in the order the copies reach the chest
    float chestDelay;  // seconds after entry
};
// The last star first: three stars pop at 1.0, 1.3 and 1.6 s and reach the chest from 2.2 s on.
std::vector<StarFlight> starFlights(int stars);

// --- the star chest ---------------------------------------------------------------------------------

// A chest opens with goods::kStarsPerChest stars (goods/chest.h); three taps reveal its rewards.
inline constexpr int kChestTaps = 3;
inline constexpr int kChestRewardRows = 43;

// What a chest holds: coins, a booster, coins, in the reward codes the video gifts pay in too.
using Reward = gifts::Reward;
// The three rewards of the chest opened after `openedBefore` others; an empty chest past the list.
std::array<Reward, kChestTaps> chestRewards(int openedBefore);

}  // namespace levelmap
