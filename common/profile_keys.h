#pragma once
// Every key of the player profile, with its type and the default every read of it passes. This is the
// one list: a feature names the key by its constant here, so a default is written down once and a
// misspelt key does not compile. Values are read and written through common/profile.h.
//
// Keys marked "kept" are written but read by nothing yet: older profiles carry them too, and a coming
// feature will read them (docs/profile.md says which and why).
//
// The goods' keys (coins, boosters, lives, the chest, the piggy bank, the pending purchases) belong to
// the goods model, which alone writes them (goods/keys.h, scripts/check-goods-writes.py); they are
// named here from its list, so that a test or a tool can read them like any other key.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "goods/keys.h"

namespace common {

template <class T>
struct ProfileKey {
    std::string_view name;
    T defaultValue{};
};

// A key whose name is made at run time (a level number, a file name); it converts to a ProfileKey
// that borrows its name, so it must outlive the call it is passed to (a temporary does).
template <class T>
struct FormedKey {
    std::string name;
    T defaultValue{};

    operator ProfileKey<T>() const { return {name, defaultValue}; }
};

// A key named by formatting one number into `format` ("lv%dsn"), in decimal without leading zeros.
template <class T>
struct ProfileKeyPattern {
    // Checked at compile time: the format holds exactly one "%d" and no other conversion, so that
    // formatting can never read past its one argument.
    consteval ProfileKeyPattern(const char* format, T defaultValue = T{})
        : format(format), defaultValue(defaultValue) {
        int conversions = 0;
        for (const char* c = format; *c; ++c) {
            if (*c != '%') continue;
            if (c[1] != 'd') patternNeedsExactlyOneDecimal();
            ++conversions;
            ++c;
        }
        if (conversions != 1) patternNeedsExactlyOneDecimal();
    }

    FormedKey<T> at(int number) const;

    const char* format;
    T defaultValue;

  private:
    static void patternNeedsExactlyOneDecimal() {}  // not constexpr: calling it stops the compile
};

// A time key whose default is the moment of the read: an offer that has not started yet counts as
// starting now. Read and written as 64-bit seconds, like every TimeKey.
struct NowDefaultKey {
    std::string_view name;
};

using IntKey = ProfileKey<int>;
// A moment in 64-bit Unix seconds (common/base/clock.h). The store keeps the whole integer, so the
// 32-bit values of older builds read unchanged.
using TimeKey = ProfileKey<std::int64_t>;
using BoolKey = ProfileKey<bool>;
using FloatKey = ProfileKey<float>;
using IntKeyPattern = ProfileKeyPattern<int>;
using BoolKeyPattern = ProfileKeyPattern<bool>;

namespace key {

// Application, audio and appearance
inline constexpr BoolKey kIsExist{"isExist", false};
inline constexpr IntKey kVersion{"version", 7};
inline constexpr TimeKey kStartTime{"start_time", 0};   // kept: the first launch
inline constexpr IntKey kEnterTimes{"enter_times", 0};  // kept: the launches so far
inline constexpr IntKey kLanguage{"language", -1};
inline constexpr BoolKey kMusic{"music", false};
inline constexpr BoolKey kSound{"sound", false};
inline constexpr FloatKey kMusicVal{"musicval", 1.0f};
inline constexpr FloatKey kSoundVal{"soundval", 1.0f};
inline constexpr IntKey kCardBackType{"cardbacktype", 1};
inline constexpr BoolKey kHaveCardBack1{"havecardback1"};  // kept: the card backs owned
inline constexpr BoolKey kHaveCardBack2{"havecardback2"};  // kept
inline constexpr BoolKey kHaveCardBack3{"havecardback3"};  // kept
inline constexpr BoolKey kNoAds{"noads", false};

// Coins and boosters (the goods model's)
inline constexpr IntKey kGold{goods::keys::kCoins.name, goods::keys::kCoins.defaultValue};
inline constexpr IntKey kShuffleProp{goods::keys::kShuffles.name, goods::keys::kShuffles.defaultValue};
inline constexpr IntKey kJokerProp{goods::keys::kJokers.name, goods::keys::kJokers.defaultValue};
inline constexpr IntKey kFireworksProp{goods::keys::kFireworks.name, goods::keys::kFireworks.defaultValue};
inline constexpr IntKey kUndoProp{goods::keys::kUndos.name, goods::keys::kUndos.defaultValue};
inline constexpr IntKeyPattern kBoosterNum{goods::keys::kPreLevelBoosterFormat, 0};  // k = 0..2: booster k+1
inline constexpr BoolKeyPattern kBoost{"boost%d", false};                            // booster k = 1..3 armed
inline constexpr BoolKey kShowFireWorks{"bShowFireWorks", false};

// Level progress
inline constexpr IntKeyPattern kLevelStars{"lv%dsn", 0};     // level 1..220
inline constexpr IntKeyPattern kLevelTimes{"lv%dtimes", 0};  // level 1..220
inline constexpr IntKey kCurPage{"curpage", 0};
inline constexpr BoolKey kRetryBack{"retry_back", false};
inline constexpr IntKey kWinStreak{"swintimes", 0};
inline constexpr IntKey kFailedTimes{"failedTimes", 0};

// The star chest and the lives (the goods model's)
inline constexpr IntKey kCollectedStarIndex{goods::keys::kStarsCollectedBelow.name,
                                            goods::keys::kStarsCollectedBelow.defaultValue};
inline constexpr IntKey kBoxStarNum{goods::keys::kChestStars.name, goods::keys::kChestStars.defaultValue};
inline constexpr IntKey kBoxOpenTimes{goods::keys::kChestsOpened.name,
                                      goods::keys::kChestsOpened.defaultValue};
inline constexpr IntKey kLastHeart{goods::keys::kLives.name, goods::keys::kLives.defaultValue};
// Both are moments that mean something only once written: never written, the lives were never set
// (five) and no unlimited period ever started (goods/keys.h).
inline constexpr TimeKey kLastHeartTime{goods::keys::kLivesSetAt.name};
inline constexpr TimeKey kUnlimit{goods::keys::kUnlimitedLivesFrom.name};

// Tutorial and tips
inline constexpr BoolKey kGuide1{"guide1", false};
inline constexpr BoolKey kGuide3{"guide3", false};
inline constexpr BoolKey kGuide6{"guide6", false};
inline constexpr BoolKey kGuide7{"guide7", false};
inline constexpr BoolKey kNotShowTip{"notshowtip", false};

// Daily bonus and gifts
inline constexpr IntKey kDailyCount{"daily_count", 0};
// When the day "daily_count" was collected. Never collected: the key is absent, or it holds 0 with a
// "daily_count" of 0, as older builds left it (they used 0 for "never"). A collection at moment 0
// stores 0 with its day of 1 or more, so it is not taken for "never" (common/reward_profile.h).
inline constexpr TimeKey kDailyTime{"daily_time", 0};
inline constexpr BoolKey kDailyCollected{"bDailyCollected", false};
inline constexpr BoolKey kDailyWatched{"dailyWatched", false};
// The daily bonus's video was asked for and not paid yet: a video reported after a restart pays it.
inline constexpr BoolKey kDailyVideoRequested{"dailyVideoRequested", false};
inline constexpr IntKey kFreeCoinsDay{"FreeCoinsDay", 1};
inline constexpr BoolKey kWatchGift{"bWatchGift", false};
inline constexpr BoolKey kWatchFreeGift{"bWatchFreeGift", false};
inline constexpr IntKey kShareCoin{"share_coin", 0};

// Offers, store and piggy bank
inline constexpr TimeKey kFirstShow{"first_show", 0};  // 0 until the starter pack was first offered
inline constexpr TimeKey kLastPackTime{"lastPackTime", 0};
// Pack 1 has no number in its key; see starterPackBought().
inline constexpr IntKey kStarterPack1Bought{"game_starter_pack_bought", 0};
inline constexpr IntKeyPattern kLaterStarterPackBought{"game_starter_pack%d_bought", 0};  // 2..5
inline constexpr BoolKey kFirstPurchase{"bFirstPurchase", false};
inline constexpr IntKey kGameBoughtItem{goods::keys::kSingleSlotPurchase.name,
                                        goods::keys::kSingleSlotPurchase.defaultValue};  // the goods model's
inline constexpr IntKey kShowCloseTime{"showCloseTime", 1};
inline constexpr IntKey kPiggyBankCoins{goods::keys::kPiggyBankCoins.name,
                                        goods::keys::kPiggyBankCoins.defaultValue};  // the goods model's
inline constexpr BoolKey kPiggyBankShownOnce{"biggyBankOpen", false};  // the dialog was shown once
inline constexpr BoolKey kPiggyBankOffered{"bBiggyBankOpen", false};   // offered from the map
inline constexpr IntKey kPiggyBankShowTimes{"showBiggyBankTimes", 1};
inline constexpr BoolKey kPiggyBankFullFirst{"piggy_bank_full_first", false};
inline constexpr BoolKey kPiggyBankFullShown{"piggy_bank_full_showen", false};
inline constexpr BoolKey kPackOfJokersRunning{"bShowPackOfJoler", false};
inline constexpr BoolKey kPackOfJokersPopupDue{"bShowPackOfJolerLayer", false};
inline constexpr NowDefaultKey kPackOfJokersStartTime{"pack_of_joler_old_time"};
inline constexpr IntKey kFailedTimesIndex{"failedTimesIndex", 0};
inline constexpr BoolKey kRocketGiftRunning{"bShowRocketGift", false};
inline constexpr BoolKey kRocketGiftPopupDue{"bShowRocketGiftLayer", false};
inline constexpr BoolKey kRocketGiftFirstPopupShown{"bFirstShowRocketGiftLayer", false};
inline constexpr NowDefaultKey kRocketGiftStartTime{"rocket_gift_old_time"};
inline constexpr IntKey kRocketGiftFailedTimes{"rocketGiftFailedTimes", 0};
inline constexpr BoolKey kShowExtraCoins{"bShowExtraCoins", false};
inline constexpr BoolKey kShowExtraCoinsLayer{"bShowExtraCoinsLayer", false};
inline constexpr NowDefaultKey kExtraCoinsOldTime{"extra_coins_old_time"};

// Rating, achievements and promotion
inline constexpr BoolKey kRateClick{"rateclick", false};
inline constexpr BoolKey kRate4{"rate4", false};
inline constexpr BoolKey kRate8{"rate8", false};
inline constexpr BoolKey kRate12{"rate12", false};
inline constexpr IntKeyPattern kAchievementStatus{"achievementstatus%d", 0};  // achievement 1..25
// Same-colour matches over the whole profile; the colour-match achievements count them.
inline constexpr IntKey kColorMatches{"colormatches", 0};
inline constexpr BoolKey kShowAsd{"bShowAsd", false};
inline constexpr IntKey kInMapLevelTimes{"inMapLevelTimes", 0};
inline constexpr IntKey kShowNewGameTimes{"bShowNewGameTimes", 0};
inline constexpr IntKey kDownloadImgIndex{"download_img_index", 0};

// Keys made from other things than a number.
FormedKey<int> starterPackBought(int pack);                          // pack 1..5
FormedKey<int> newGameTouchTimes(std::string_view imageFileStem);    // taps on a promoted game
FormedKey<bool> promotedGameOpened(std::string_view imageFileName);  // opened from the list

}  // namespace key
}  // namespace common
