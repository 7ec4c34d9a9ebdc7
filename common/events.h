#pragma once
// The events the screens and dialogs tell each other, posted and heard through
// engine::EventChannel. Each carries the name the scenario runner's "events" reports it by; that
// name is part of the runner's contract and appears nowhere else.

#include <string_view>

namespace events {

// --- coins, boosters, lives -------------------------------------------------------------------------

// The coin balance changed by a payment: every coin display shows the stored balance at once.
struct ShowCoinBalance {
    static constexpr std::string_view kName = "showmoney";
};
// Coins were won or credited: every coin display counts up to the stored balance.
struct CountToCoinBalance {
    static constexpr std::string_view kName = "easeshowmoney";
};
// The booster counts in the profile changed: the displays read them again.
struct BoostersChanged {
    static constexpr std::string_view kName = "propflush";
};
// Lives were gained: the map's status bar shows them.
struct LivesChanged {
    static constexpr std::string_view kName = "flushHeart";
};

// --- the store ------------------------------------------------------------------------------------

// Opens the store's coin page over whatever is shown (the scene's store answers it).
struct OpenCoinStore {
    static constexpr std::string_view kName = "showGoldShop";
};
// The coin page closed on the map on a closing that offers the starter pack: the map shows it.
struct OfferStarterPack {
    static constexpr std::string_view kName = "showStarterPackLayer";
};
// A booster bought in the table's quick purchase is used at once.
struct UseShuffle {
    static constexpr std::string_view kName = "useshuffleprop";
};
struct UseJoker {
    static constexpr std::string_view kName = "usejokerprop";
};

// --- the level map's pop-ups ------------------------------------------------------------------------

// A pop-up that stood in for the entry level's target panel has closed (the rating prompt, the
// watch gift): the map opens the panel.
struct PopUpClosed {
    static constexpr std::string_view kName = "theEndOfEva";
};
// The star chest's dialog has closed after showing its rewards: the map credits them.
struct ChestRewardsShown {
    static constexpr std::string_view kName = "showTargetLayer";
};
// The continue button of the star chest's information: the map opens the current level's panel.
struct ChestInformationClosed {
    static constexpr std::string_view kName = "showMaxTargetLayer";
};

// --- achievements -----------------------------------------------------------------------------------

// `count` achievement rewards wait to be collected: the badges show it; or none waits and they go.
struct AchievementRewardsWaiting {
    static constexpr std::string_view kName = "hascompleteachievement";
    int count = 0;
};
struct NoAchievementRewardsWaiting {
    static constexpr std::string_view kName = "clearcompleteachievement";
};

// --- the piggy bank -----------------------------------------------------------------------------------

// The piggy bank's dialog has closed.
struct PiggyBankClosed {
    static constexpr std::string_view kName = "close_piggy_bank";
};
// A won level's deposit filled the bank past one of its marks (half full, full): the table opens it.
struct PiggyBankFillReached {
    static constexpr std::string_view kName = "showPiggyBankFull";
};
// The bank was bought and still holds its coins: the success panel shows them.
struct PiggyBankBought {
    static constexpr std::string_view kName = "showPiggyBankBuySuccess";
};
// The bank's coins were collected: its dialog shows it emptied.
struct PiggyBankEmptied {
    static constexpr std::string_view kName = "updatePiggyBankState";
};

// --- the table and the texts --------------------------------------------------------------------------

// The level is over (the table cleared, or the player gave up): the table opens the result dialog.
struct ShowLevelResult {
    static constexpr std::string_view kName = "showClearLayer";
};
// The player chose another language: every text shown is loaded again.
struct LanguageChanged {
    static constexpr std::string_view kName = "languageChange";
};

}  // namespace events
